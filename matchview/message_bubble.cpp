/*
 * Keeps one record, g_MessageBubble, which the show functions fill, the update ages and moves, and
 * the draw puts on screen. A show call without force gives way to a bubble that is still visible.
 * Durations are counted in calls of the update, and closing a bubble just clears its visible flag.
 * While a player is followed, the update works out y afresh, so the y passed in holds until the
 * first update.
 */
#include "matchview/message_bubble.h"

#include <algorithm>

#include "board/field_names.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "frontend/ui/basic_sprite.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/match_camera.h"
#include "match/state/game_message_texts.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

SMessageBubble g_MessageBubble;
CTexture*& g_GameSystemMenuSkin = g_HudMenuSheet;

namespace {

constexpr int kBoxWidth = 340, kBoxHeight = 26;
constexpr float kMinimumMiddle = 250.0f;
constexpr float kTopLimit = 84.0f;

// Restarts the count, so a replaced bubble's age does not shorten the new one. The followed player
// and the lift are not touched here; View_ShowGameMessage sets them after this call.
void Open(const STextObject& text, float x, float y, int32_t duration)
{
    g_MessageBubble.text = text;
    g_MessageBubble.visible = true;
    g_MessageBubble.x = x;
    g_MessageBubble.y = y;
    g_MessageBubble.updatesShown = 0;
    g_MessageBubble.end = duration;
}

void DrawPiece(float sx, float sy, float sw, float x, float y, float w, float scaleX)
{
    CBasicSprite piece;
    piece.SetTexture(g_GameSystemMenuSkin);
    piece.SetSourceRect(sx, sy, sw, 56.0f);
    piece.SetSize(w, 56.0f, 0.0f);
    piece.SetScale(scaleX, 1.0f, 1.0f);
    piece.SetPosition(x, y);
    piece.SetColor(0xFFFFFFFFu);
    piece.SetBlendMode(1);
    piece.Draw();
}

} // namespace

int32_t Game_GetUnitBubbleHeight(int32_t unitId)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    return unit ? unit->portraitTop : 20;
}

int32_t Game_GetUnitFlashSize(int32_t unitId)
{
    const SUnitDef* unit = Db_FindUnit(unitId);
    return unit ? unit->portraitBottom - unit->portraitTop : 256;
}

void View_ShowGameMessage(int32_t id, float x, float y, int32_t duration, bool force, int32_t followedPlayer,
                          float lift, const std::string& customText)
{
    if (!force && g_MessageBubble.visible)
        return;
    STextObject text;
    if (id == kGameMessageCustomText) {
        g_MessageBubble.end = duration;
        if (customText.empty())
            return;
        text = Text_SetTextObject(g_FontSystemMedium, customText, kBoxWidth, kBoxHeight);
    } else {
        if (!g_GameMessageTexts.count(id))
            Eng_DebugLog("Game message %d has no text\n", id);
        text = View_GetGameMessageText(id);
    }
    Open(text, x, y, duration);
    g_MessageBubble.followedPlayer = followedPlayer;
    g_MessageBubble.lift = lift;
    // Less lift means a smaller y, so on screens under 768 high a following bubble sits 14 / s
    // higher.
    if (followedPlayer >= 0 && g_ResolutionHeight < 768)
        g_MessageBubble.lift -= 14.0f;
}

void View_ShowFieldEventMessage(int32_t eventId, float x, float y, int32_t duration, bool force)
{
    if (!force && g_MessageBubble.visible)
        return;
    const std::string line = View_GetGameMessageString(kGameMessageEventPrefix) +
                             Board_GetFieldEventTexts(eventId).name.text +
                             View_GetGameMessageString(kGameMessageEventSuffix);
    Open(Text_SetTextObject(g_FontSystemMedium, line, 999, kBoxHeight), x, y, duration);
}

void View_SetMessageBubbleDuration(int32_t n)
{
    // Counting from 100 keeps n = 0 apart from the "stays" meaning of an end of 0: the end becomes
    // 100 and the next update closes the bubble. With n = 5 the end is 105, reached on the fifth
    // update.
    g_MessageBubble.updatesShown = 100;
    g_MessageBubble.end = n + 100;
}

void View_HideMessageBubble()
{
    g_MessageBubble.visible = false;
}

void View_UpdateMessageBubble()
{
    SMessageBubble& b = g_MessageBubble;
    if (!b.visible)
        return;
    if (const CInGamePlayer* p = b.followedPlayer >= 0 ? Match_GetPlayer(b.followedPlayer) : nullptr) {
        int32_t h = Game_GetUnitBubbleHeight(p->unitId);
        // A smaller h moves the bubble up, so a worn hat gets 20 / s more room.
        if (p->looks[std::clamp(p->activeLook, 0, 1)].hat != -1)
            h -= 20;
        const float s = View_GetCameraScale() + 0.2f;
        // The offsets shrink as s grows. With a screen height of 1080, s = 1, h = 20 and no lift,
        // y is 540 - 70 - 156 = 314. The limit below keeps the box from leaving the top of the
        // screen.
        const float y = float(g_ResolutionHeight / 2) - float(90 - std::min(h, 100)) / s - 156.0f / s + b.lift / s;
        b.y = std::max(y, kTopLimit);
    }
    ++b.updatesShown;
    if (b.end > 0 && b.updatesShown >= b.end)
        b.visible = false;
}

void View_DrawMessageBubble()
{
    SMessageBubble& b = g_MessageBubble;
    if (!b.visible)
        return;
    Text_MeasureWidth(b.text);
    const float width = float(b.text.width);
    const float middle = std::max(width, kMinimumMiddle);
    // The box is 56 high and starts 30 above y, so its middle lies at y - 2, where the text is
    // centred too. A text narrower than 250 keeps a 250 wide middle part.
    View_DrawMessageBox(b.x - middle / 2.0f, b.y - 30.0f, middle, false);
    const SFontRecord* font = Text_GetFont(b.text.fontId);
    int half = font ? (font->lineHeight + 1) / 2 : 0;
    // A line height of 25 gives 13, then 14; a line height of 24 gives 12 and stays.
    half += half % 2; // half the line height, rounded up to an even number
    Text_Draw(b.text, int(b.x - width / 2.0f), int(b.y - 2.0f) - half, 0.0f, 0xFF606060u, false, false);
}

void View_DrawMessageBox(float left, float top, float middleWidth, bool raised)
{
    if (raised)
        top -= 28.0f;
    DrawPiece(2.0f, 147.0f, 40.0f, left - 40.0f, top, 40.0f, 1.0f);
    DrawPiece(51.0f, 147.0f, 10.0f, left, top, middleWidth, 1.0f);
    // The negative scale draws the cap leftwards from its position, so x is the box's outer right
    // edge, 40 past the middle part.
    DrawPiece(2.0f, 147.0f, 40.0f, left + middleWidth + 40.0f, top, 40.0f, -1.0f);
}
