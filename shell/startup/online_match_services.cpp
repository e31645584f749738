/*
 * Gives the match its chat and its online session by filling two tables with the online layer's
 * functions and handing them over. Most entries are plain function addresses; the lambdas look up
 * the chat record and the transport object when they run, so neither is read during installation.
 * The function that applies a resume snapshot comes from the caller and is passed on as it is.
 */
#include "shell/startup/layer_match_services.h"

#include "match/match_chat_calls.h"
#include "match/online_match_calls.h"
#include "online/chat.h"
#include "online/match_host_change.h"
#include "online/match_members.h"
#include "online/match_upkeep_protocol.h"
#include "online/resume_snapshot.h"
#include "online/steam/steam_network.h"

void Game_InstallOnlineMatchServices(void (*applyResumeSnapshot)())
{
    SMatchChatCalls chat;
    chat.relayout = &Net_RelayoutChat;
    chat.countLines = &Net_CountChatLines;
    chat.open = &Net_OpenChat;
    chat.update = &Net_UpdateChat;
    chat.close = &Net_CloseChat;
    chat.isTyping = [] { return g_Chat.typing; };
    chat.clearInput = &Net_ClearChatInput;
    chat.isPointerOverText = [](const SInputState& input) {
        // A hidden chat answers false before its rectangle is tested, so a pointer at that spot
        // counts as outside the text.
        return !g_Chat.hidden && Net_IsMouseInChatRect(input, ChatRectText);
    };
    chat.scrollToNewest = &Net_ScrollChatToNewest;
    chat.scrollByWheel = &Net_ScrollChatByWheel;
    chat.addSystemMessage = [](const std::string& key) { Net_AddSystemChatMessage(key); };
    Match_SetChatCalls(chat);

    SOnlineMatchCalls online;
    // The transport object's lobby block hears the lobby's member changes.
    online.watchLobbyMembers = [] {
        // The transport may be null when this runs; then no callback is registered, and the call
        // has to be repeated once a transport exists.
        if (g_SteamNetwork)
            g_SteamNetwork->lobby.SetMemberCountCallback(Net_OnLobbyMembersChanged);
    };
    online.applyResumeSnapshot = applyResumeSnapshot;
    online.applySeatTakeover = &Net_ApplySeatTakeover;
    online.localMember = &Net_GetLocalMember;
    online.memberRecordOfSlot = &Net_MemberRecordOfSlot;
    online.pollMembersAndSeats = &Net_PollMatchMembersAndSeats;
    online.syncLobbyOwner = &Net_SyncMatchLobbyOwner;
    online.readHostLoadConfirmations = &Net_ReadHostLoadConfirmations;
    online.readClientLoadNotes = &Net_ReadClientLoadNotes;
    online.announceSeatTakeover = &Net_AnnounceSeatTakeover;
    online.sendSeatAnswer = &Net_SendSeatAnswerToMembers;
    online.sendSeatRefusal = &Net_SendSeatRefusal;
    online.sendSnapshotsToJoiningMembers = &Net_SendSnapshotsToJoiningMembers;
    online.updateHeartbeat = &Net_UpdateMatchHeartbeat;
    Match_SetOnlineMatchCalls(online);
}
