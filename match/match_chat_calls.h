// What the match asks of the online chat (online/chat.h): its layout and opening at the match's
// start, its update while the match runs online (and closing it otherwise), whether a line is
// being typed and clearing it, whether the pointer is over the shown chat's text and scrolling it,
// and the system lines the match adds. The start-up installs the chat's calls
// (Game_InstallMatchServices, shell/startup/match_services.h); until then there is no chat: it
// has no lines, nobody types, the pointer is never over it and the calls do nothing.
#pragma once

#include <string>

struct SInputState;

struct SMatchChatCalls {
    void (*relayout)(int layout) = nullptr;
    int (*countLines)() = nullptr;
    void (*open)(int mode) = nullptr;
    void (*update)(int layout, bool inputDisabled) = nullptr;
    void (*close)() = nullptr;
    bool (*isTyping)() = nullptr;
    void (*clearInput)() = nullptr;
    bool (*isPointerOverText)(const SInputState& input) = nullptr;
    void (*scrollToNewest)() = nullptr;
    void (*scrollByWheel)(int delta, int layout) = nullptr;
    void (*addSystemMessage)(const std::string& key) = nullptr;
};

void Match_SetChatCalls(const SMatchChatCalls& calls);
void Match_RelayoutChat(int layout);
int Match_CountChatLines();
void Match_OpenChat(int mode);
void Match_UpdateChat(int layout, bool inputDisabled);
void Match_CloseChat();
bool Match_IsChatTyping();
void Match_ClearChatInput();
// The chat is shown and the pointer of the input is over its text.
bool Match_IsPointerOverChatText(const SInputState& input);
void Match_ScrollChatToNewest();
void Match_ScrollChatByWheel(int delta, int layout);
void Match_AddSystemChatMessage(const std::string& key);
