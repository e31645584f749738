/*
 * Records what the match rules ask the presentation to show in the shared g_MatchFeedback log.
 * Popups and pickups collect in lists, while the last message, field event and confetti number are
 * overwritten by the next request. A pickup stays in the log until View_UpdatePickupSprites
 * credits its owner; clearing the list before that update drops it without a credit.
 */
#include "matchview/match_feedback_stub.h"

#include <algorithm>

#include "match/match_globals.h"
#include "match/player_queries.h"

SMatchFeedbackLog g_MatchFeedback;

void View_AddMessagePopup(int32_t kind, int32_t value, int32_t player, float x, float y, float z, int32_t mode,
                          int32_t lifetime, bool)
{
    g_MatchFeedback.popups.push_back({kind, value, player, Board_Vector(x, y, z), mode, lifetime});
}

void View_SpawnPickupSprite(int32_t motion, int32_t owner, float screenX, float screenY, int32_t itemType)
{
    g_MatchFeedback.pickups.push_back({motion, owner, screenX, screenY, itemType});
    ++g_MatchFeedback.pickupsSpawned;
}

void View_UpdatePickupSprites()
{
    for (const SPickupSprite& s : g_MatchFeedback.pickups) {
        // The owner is checked before it is used as an index. A pickup skipped here is still
        // removed by the clear after the loop.
        if (s.motion != 100 || !Match_IsValidPlayerIndex(s.owner))
            continue;
        CInGamePlayer& p = g_Players[size_t(s.owner)];
        // The cap also pulls a shown count down: with 9 shown and 5 real stars, min(10, 5) leaves
        // 5.
        if (s.itemType == 0)
            p.shownStars = std::min(p.shownStars + 1, p.stars);
        else if (s.itemType <= 6)
            p.chipsShown = std::min(p.chipsShown + 1, p.chipsCarried);
        else
            p.shownSnow = std::min(p.shownSnow + 1, p.snow);
    }
    g_MatchFeedback.pickups.clear();
}

void View_ClearPickupSprites()
{
    g_MatchFeedback.pickups.clear();
    ++g_MatchFeedback.clears;
}

// Counts the clear only; starConfetti keeps the number last asked for.
void View_ClearStarConfetti() { ++g_MatchFeedback.clears; }

void View_ClearMessagePopups()
{
    g_MatchFeedback.popups.clear();
    ++g_MatchFeedback.clears;
}

void View_HideMessageBubble() { g_MatchFeedback.bubbleDuration = -1; }

void View_ShowGameMessage(int32_t messageId, int32_t x, int32_t y, int32_t duration, bool, int32_t player)
{
    g_MatchFeedback.lastMessage = {messageId, x, y, duration, player};
    ++g_MatchFeedback.messagesShown;
}

void View_SetMessageBubbleDuration(int32_t frames) { g_MatchFeedback.bubbleDuration = frames; }

void View_ShowFieldEventMessage(int32_t eventId, int32_t, int32_t, int32_t, bool)
{
    g_MatchFeedback.lastFieldEvent = eventId;
    ++g_MatchFeedback.fieldEventBanners;
}

void View_SpawnStarConfetti(int32_t n)
{
    g_MatchFeedback.starConfetti = n;
}
