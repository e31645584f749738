/*
 * Forwards the match's chat requests through one file-local table of function pointers, each
 * tested for null on its own, so a partly filled table works too.
 */
#include "match/match_chat_calls.h"

namespace {

SMatchChatCalls g_MatchChatCalls;

} // namespace

void Match_SetChatCalls(const SMatchChatCalls& calls)
{
    // Copies the whole table, so the caller's may go away afterwards; a pointer left null switches
    // off a call set before.
    g_MatchChatCalls = calls;
}

void Match_RelayoutChat(int layout)
{
    if (g_MatchChatCalls.relayout)
        g_MatchChatCalls.relayout(layout);
}

int Match_CountChatLines()
{
    return g_MatchChatCalls.countLines ? g_MatchChatCalls.countLines() : 0;
}

void Match_OpenChat(int mode)
{
    if (g_MatchChatCalls.open)
        g_MatchChatCalls.open(mode);
}

void Match_UpdateChat(int layout, bool inputDisabled)
{
    if (g_MatchChatCalls.update)
        g_MatchChatCalls.update(layout, inputDisabled);
}

void Match_CloseChat()
{
    // RunServices comes here on each update of an offline match, so the installed function must
    // cope with a chat already closed.
    if (g_MatchChatCalls.close)
        g_MatchChatCalls.close();
}

bool Match_IsChatTyping()
{
    // False lets UpdatePause open the pause menu on Esc instead of clearing a typed line.
    return g_MatchChatCalls.isTyping ? g_MatchChatCalls.isTyping() : false;
}

void Match_ClearChatInput()
{
    if (g_MatchChatCalls.clearInput)
        g_MatchChatCalls.clearInput();
}

bool Match_IsPointerOverChatText(const SInputState& input)
{
    return g_MatchChatCalls.isPointerOverText ? g_MatchChatCalls.isPointerOverText(input) : false;
}

void Match_ScrollChatToNewest()
{
    if (g_MatchChatCalls.scrollToNewest)
        g_MatchChatCalls.scrollToNewest();
}

void Match_ScrollChatByWheel(int delta, int layout)
{
    if (g_MatchChatCalls.scrollByWheel)
        g_MatchChatCalls.scrollByWheel(delta, layout);
}

void Match_AddSystemChatMessage(const std::string& key)
{
    if (g_MatchChatCalls.addSystemMessage)
        g_MatchChatCalls.addSystemMessage(key);
}
