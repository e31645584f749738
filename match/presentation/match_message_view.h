// The match's message bubble as the match asks for it: a game message (a line of the game's
// message table, or with id 312 a text of its own) shown at a screen point for a number of updates, possibly
// over a player's unit, and the bubble's remaining time. matchview/message_bubble.h shows it.
#pragma once

#include <cstdint>
#include <string>

class IMatchMessageView {
public:
    virtual ~IMatchMessageView() = default;
    // Shows message `id` unless a message is showing and `force` is clear; duration in updates, 0
    // or less until replaced. While following a player the bubble stands over its unit, `lift`
    // higher.
    virtual void ShowGameMessage(int32_t id, float x, float y, int32_t duration, bool force, int32_t followedPlayer,
                                 float lift, const std::string& customText) = 0;
    // The message closes after n more updates.
    virtual void SetMessageDuration(int32_t n) = 0;

    // The announcement of field event `eventId` (the event's name between the game's prefix and
    // suffix lines), shown like a game message.
    virtual void ShowFieldEventMessage(int32_t eventId, float x, float y, int32_t duration, bool force) = 0;
    // The bubble goes at once.
    virtual void HideMessage() = 0;
};

// The installed message view, or the null one (which records each call).
IMatchMessageView& Match_MessageView();
// nullptr puts the null one back.
void Match_InstallMessageView(IMatchMessageView* view);
