/*
 * Runs four timed card effects: a card flying to a player, all hands going back to the draw pile,
 * gifts to several players, and cards tossed into the pile. Each has one global record that its
 * start function resets and fills, its update function steps through numbered states, and its draw
 * function, where there is one, only reads. Time is counted in update calls, and the piles, hands
 * and stars are changed by the start and update functions at fixed points. Hand return and card
 * toss also pass a random result through View_ExchangeHostChoice, so their Fill and Read functions
 * must agree on the message layout.
 */
#include "matchview/card_flight_sequences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/random.h"
#include "match/state/match_achievements.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/recent_cards.h"
#include "matchview/board_camera_sweep.h"
#include "matchview/board_models.h"
#include "engine/draw_random.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "matchview/effect_sequence_helpers.h"
#include "match/state/match_camera.h"
#include "matchview/message_popups.h"
#include "match/turn_prompts.h"
#include "platform/d3dx/d3dx_shader.h"
#include "match/state/card_entry_packing.h"
#include "rules/card_use_rules.h"
#include "match/state/status_effect.h"
#include "rules/status_effects.h"
#include "shell/board_piece_textures.h"
#include "shell/game_utils.h"
#include "match/state/match_state.h"
#include "shell/base/plain_shuffle.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

// There is one record per effect, so starting an effect that is still running replaces it and
// drops whatever it had left to do.
SCardDeliveryRecord g_CardDelivery;
SEffectSequenceRecord g_HandReturn;
SCardGiftsRecord g_CardGifts;
SBombCardTossRecord g_BombCardToss;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRebitIcon = 2; // the marker picture among the status icons

// Height is left out on purpose of the arrival test: a card counts as arrived by its place over
// the board.
float Distance2D(const SVector3& a, const SVector3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// sx alone sets the width, so a negative value mirrors the model; sy is used for both other axes.
void DrawFacing(CModel* model, const SVector3& at, float sx, float sy = 1.0f)
{
    SBoardModelDraw how = View_FacingCamera(1.0f);
    how.scale[0] = sx;
    how.scale[1] = sy;
    how.scale[2] = sy;
    View_DrawBoardModel(model, at, how);
}

// ---- 57 ----

void FillHandReturn(SGamePacket& m)
{
    // Shuffling comes before the cut below, so which cards are dropped from an overfull pile is
    // random and not simply the ones added last.
    Game_ShuffleInts(g_DrawPile);
    if (g_DrawPile.size() > size_t(kReturnedPileCapacity)) {
        // Only this many ids fit: the pile is cut here too, so that every machine keeps the same.
        Eng_DebugLog("  Hand return: the draw pile holds %zu cards, only %d are sent and kept\n", g_DrawPile.size(),
                     kReturnedPileCapacity);
        g_DrawPile.resize(size_t(kReturnedPileCapacity));
    }
    Rule_ShowResearchPreview(-1);
    // The count lies at offset 8 and the ids follow from 10, two bytes each, so the third card is
    // at 14. ReadHandReturn uses the same offsets.
    Match_PutMessageShort(m, 8, int16_t(g_DrawPile.size()));
    for (size_t i = 0; i < g_DrawPile.size(); ++i)
        Match_PutMessageShort(m, 10 + 2 * int(i), int16_t(g_DrawPile[i]));
}

void ReadHandReturn(const SGamePacket& m)
{
    // The cast to unsigned undoes the signed 16-bit storage: a card id of 40000 is stored as
    // -25536 and read back as 40000.
    const int n = uint16_t(Match_GetMessageShort(m, 8));
    if (n > kReturnedPileCapacity) {
        fx::LogRefused("Hand return", "count", n);
        g_HandReturn.active = 0;
        return;
    }
    // The new pile is built aside and replaces g_DrawPile only once each id has been found in the
    // card table. A refused message ends the effect and leaves the pile as it was.
    std::vector<int32_t> pile;
    for (int i = 0; i < n; ++i) {
        const int32_t card = uint16_t(Match_GetMessageShort(m, 10 + 2 * i));
        if (!Db_FindCard(card)) {
            fx::LogRefused("Hand return", "card", card);
            g_HandReturn.active = 0;
            return;
        }
        pile.push_back(card);
    }
    g_DrawPile = pile;
    Rule_ShowResearchPreview(-1);
}

// ---- 60 ----

void FillBombCardToss(SGamePacket& m)
{
    // Only the positions are chosen here; the cards go into the pile in state 200 of the update.
    SBombCardTossRecord& r = g_BombCardToss;
    r.insertAt.clear();
    const int size = int(g_DrawPile.size());
    Match_PutMessageByte(m, 8, uint8_t(kBombCardTossItems));
    for (int i = 0; i < kBombCardTossItems; ++i) {
        // The upper bound grows with i because item i goes into a pile that has already taken i
        // cards: with 10 cards in the pile the first bound is 10 and the next 11.
        r.insertAt.push_back(Eng_RandomInt(0, size + i));
        Match_PutMessageShort(m, 10 + 2 * i, int16_t(r.insertAt.back()));
    }
}

void ReadBombCardToss(const SGamePacket& m)
{
    SBombCardTossRecord& r = g_BombCardToss;
    const int n = Match_GetMessageByte(m, 8);
    // The count has to match exactly, since one position is needed for each tossed card.
    if (n != kBombCardTossItems) {
        fx::LogRefused("Card toss", "count", n);
        r.active = 0;
        return;
    }
    r.insertAt.clear();
    const int size = int(g_DrawPile.size());
    for (int i = 0; i < n; ++i) {
        const int at = Match_GetMessageShort(m, 10 + 2 * i);
        // Checked against the local pile plus the cards inserted before this one. A position equal
        // to that size is valid and means the end of the pile.
        if (at < 0 || at > size + i) {
            fx::LogRefused("Card toss", "position", at);
            r.active = 0;
            return;
        }
        r.insertAt.push_back(at);
    }
}

} // namespace

SVector3 View_GetDeckPosition()
{
    return View_Point(g_Board.specialX, g_Board.specialY, 0.0f);
}

// A source of -1 takes the card from the draw pile, with slot as the index into it; otherwise
// source is a player and slot an index into that hand. The record is cleared before the arguments
// are checked, so a refused request also ends a delivery in progress.
void View_StartCardDelivery(int source, int32_t slot, int target)
{
    SCardDeliveryRecord& r = g_CardDelivery;
    r = SCardDeliveryRecord();
    const bool fromPile = source == -1;
    const bool slotOk = fromPile ? slot >= 0 && size_t(slot) < g_DrawPile.size()
                                 : fx::IsValidPlayer(source) && slot >= 0 &&
                                       size_t(slot) < g_Players[size_t(source)].hand.size();
    if (!slotOk || !fx::IsValidPlayer(target)) {
        Eng_DebugLog("  Card delivery skipped: source %d, slot %d, target %d\n", source, slot, target);
        return;
    }
    r.active = 1;
    r.state = 100;
    r.player = source;
    r.source = int16_t(source);
    r.slot = int16_t(slot);
    r.target = int16_t(target);
    // The id is stored now because the card stays in its pile or hand during the opening wait, and
    // the slot may hold another card by then.
    r.cardId = fromPile ? g_DrawPile[size_t(slot)] : g_Players[size_t(source)].hand[size_t(slot)].cardId;
    r.returnFlag = 1;
    r.start = fromPile ? View_GetDeckPosition() : fx::UnitPos(source, true);
    View_MoveCameraTo(r.start, 0.6f, 0.05f);
    r.targetPos = fx::UnitPos(target, false);
    // The card aims at a point 20 above the unit.
    r.targetPos.z += 20.0f;
}

// State 100 waits, 200 flies and 300 holds before the card takes effect. The counter is raised at
// the end of the call that resets it, so the first update of state 200 or 300 sees frames at 1.
void View_UpdateCardDelivery()
{
    SCardDeliveryRecord& r = g_CardDelivery;
    if (!r.active)
        return;
    if (r.state == 100) {
        if (r.frames > 10) {
            r.state = 200;
            r.frames = 0;
            Snd_PlayEffect(25);
            r.current = r.start;
            if (r.source == -1) {
                if (size_t(r.slot) < g_DrawPile.size())
                    g_DrawPile.erase(g_DrawPile.begin() + r.slot);
                Rule_ShowResearchPreview(r.slot);
                // Taking the last card turns the discard pile into the new draw pile at once, so
                // the pile is left empty only when both were.
                if (g_DrawPile.empty()) {
                    g_DrawPile.insert(g_DrawPile.end(), g_DiscardPile.begin(), g_DiscardPile.end());
                    g_DiscardPile.clear();
                }
            } else {
                std::vector<SHandCard>& hand = g_Players[size_t(r.source)].hand;
                // The hand may have changed since the start: the card is taken only where it still lies.
                if (size_t(r.slot) < hand.size() && hand[size_t(r.slot)].cardId == r.cardId) {
                    // The flag has to be read before erase removes the entry. It later tells
                    // Match_DiscardCard how to treat the card.
                    r.returnFlag = hand[size_t(r.slot)].toDiscard;
                    hand.erase(hand.begin() + r.slot);
                }
                // Matches the rise of up to 10 units drawn during state 100, so a hand card starts
                // its flight from where it was last seen. A card from the pile is not drawn while
                // waiting and starts at board level.
                r.current.z += 10.0f;
            }
            // Starting 0.8 radians off the direct line makes the card swing out and curve in to
            // its target.
            r.heading = std::atan2(r.targetPos.y - r.current.y, r.targetPos.x - r.current.x) + 0.8f;
            r.speed = 0.4f;
            r.nearHeight = 0;
        }
    } else if (r.state == 200) {
        const float towards = std::atan2(r.targetPos.y - r.current.y, r.targetPos.x - r.current.x);
        // The turn grows with time and speed, from about 0.0003 radians on the first flight update
        // to about 0.005 on the hundredth, when the card moves 0.87 units per update instead of
        // 0.08. Without that growth the faster card would turn ever wider.
        Game_TurnAngleTowards(r.heading, towards, (float(r.frames) * 0.000004f + 0.0008f) * r.speed);
        r.current.x += std::cos(r.heading) * 0.2f * r.speed;
        r.current.y += std::sin(r.heading) * 0.2f * r.speed;
        r.speed += 0.04f;
        // The card must first reach the target height exactly or pass it; after that a band of 20
        // either way is accepted. With a target at 50 it climbs to 50, and from then on heights
        // from 30 to 70 need no correction, so it does not bob around the goal.
        const float lo = r.nearHeight ? r.targetPos.z - 20.0f : r.targetPos.z;
        const float hi = r.nearHeight ? r.targetPos.z + 20.0f : r.targetPos.z;
        if (r.current.z < lo) {
            r.current.z += 0.2f * r.speed;
            if (r.current.z >= lo)
                r.nearHeight = 1;
        } else if (r.current.z > hi) {
            r.current.z -= 0.2f * r.speed;
            if (r.current.z <= hi)
                r.nearHeight = 1;
        }
        View_MoveCameraTo(r.current, 0.6f, 0.02f);
        if (Distance2D(r.current, r.targetPos) < 20.0f) {
            fx::Motion(r.target, 4);
            Snd_PlayEffect(10);
            r.state = 300;
            r.frames = 0;
            fx::CameraToPlayer(r.target, 1.0f, 0.02f);
        }
    } else if (r.frames > 150) {
        r.active = 0;
        // The card takes effect only here, after the hold: it is discarded and logged, the match
        // phase moves to 500 and the card use display starts.
        Match_DiscardCard(r.cardId, r.source, 3, r.returnFlag != 0);
        Match_LogUsedCard(r.cardId, r.target);
        g_MatchPhase = 500;
        g_MatchPhaseTimer = 0;
        View_StartCardUseDisplay(r.target, r.cardId, 0);
        CInGamePlayer& t = g_Players[size_t(r.target)];
        const SCardDef* def = Db_FindCard(r.cardId);
        // Unit 20034 gains effect 3008 once per different event card. The list of ids already
        // counted keeps a second copy of the same card from adding another.
        if (t.unitId == 20034 && def && def->kind == CARD_KIND_EVENT &&
            std::find(t.usedKind5Cards.begin(), t.usedKind5Cards.end(), r.cardId) == t.usedKind5Cards.end()) {
            Rule_ApplyStatusEffect(Rule_MakeStatusEffect(3008, 99, r.target, r.target, 1), r.target, true, 999);
            t.usedKind5Cards.push_back(r.cardId);
        }
    }
    ++r.frames;
}

void View_DrawCardDelivery()
{
    const SCardDeliveryRecord& r = g_CardDelivery;
    // A card from the draw pile stays hidden until it has left the pile, and nothing is drawn once
    // the card has arrived.
    if (!r.active || (r.state != 100 && r.state != 200) || (r.state == 100 && r.source == -1))
        return;
    CPixelShader* shader = g_ScreenShader;
    if (shader) {
        Eng_SetPixelShader(shader);
        if (ID3DXConstantTable* table = shader->GetConstantTable()) {
            const float colour[4] = {1.0f, 0.68f, 0.0f, 1.0f};
            table->SetFloatArray(Eng_GetDevice(), "mColor", colour, 4);
        }
    }
    if (r.state == 100) {
        // Rises one unit per frame and stops at 10.
        DrawFacing(g_SmallCardModel, View_Point(r.start.x, r.start.y, r.start.z + float(std::min(r.frames, 10))), 1.0f);
    } else {
        // Growth ends at frame 125, where 125 x 0.002 reaches the limit of 0.25.
        const float scale = std::min(1.25f, 1.0f + float(r.frames) * 0.002f);
        DrawFacing(g_SmallCardModel, r.current, scale, scale);
        float s[2] = {0.0f, 0.0f};
        if (g_EffectLinework && Match_ProjectToScreen(r.current, s)) {
            // The glow's half size swings between 136 and 120 over a cycle of 100 frames. Its
            // angle is given in 65536ths of a full turn and picked anew on each draw, which makes
            // it flicker.
            const int half = int(8.0f * std::cos(2.0f * kPi * float(r.frames % 100) / 100.0f) + 128.0f);
            const int angle = int(View_DrawRandomFloat(-kPi, kPi) / (2.0f * kPi) * 65536.0f);
            g_EffectLinework->DrawRectRotated(int(s[0]) - half, int(s[1]) - half, int(s[0]) + half, int(s[1]) + half,
                                              0.0f, 0, 0, 511, 511, angle, 0x80FFFFFFu, BLEND_ALPHA, 0, 0.5f, 0.5f);
        }
    }
    // The shader is unbound again so that models drawn afterwards do not take on the card's
    // colour.
    if (shader)
        Eng_SetPixelShader(nullptr);
}

// Empties every hand at once and pays 5 stars per card, so 4 cards bring 20. Only cards marked
// toDiscard join the draw pile; the others are gone. This comes before the exchange in the update,
// because FillHandReturn shuffles the pile these cards were added to.
void View_StartHandReturn(int player)
{
    SEffectSequenceRecord& r = g_HandReturn;
    r = SEffectSequenceRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    Snd_PlayEffect(22);
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        const int n = int(p.hand.size());
        if (n == 0)
            continue;
        const SVector3 at = fx::UnitPos(int(i), false);
        View_AddMessagePopup(4, n, int(i), at, 1, 200, false);
        for (const SHandCard& c : p.hand) {
            if (c.cardId == 1051 && p.controllerKind == kControllerLocalHuman)
                g_MatchAchievements.card1051Heals = 0;
            if (c.toDiscard)
                g_DrawPile.push_back(c.cardId);
        }
        p.hand.clear();
        // Uses the count taken before the hand was cleared.
        Match_AddStars(int(i), 5 * n, 1, -1, true, true);
        View_AddMessagePopup(12, 5 * n, int(i), at, 1, 200, false);
    }
}

void View_UpdateHandReturn()
{
    SEffectSequenceRecord& r = g_HandReturn;
    if (!r.active)
        return;
    View_ExchangeHostChoice(r, kHandReturnChannel, kHandReturnType, FillHandReturn, ReadHandReturn);
    // ReadHandReturn may have ended the effect during the call above, so the flag is tested a
    // second time.
    if (!r.active)
        return;
    // Both conditions are needed: a late pile keeps the effect open past frame 150, and an early
    // one does not shorten it.
    if (r.ready && r.frames > 150) {
        r.active = 0;
        g_BoardCameraSweep.active = 0;
    }
    ++r.frames;
}

// The three arrays run in parallel: receivers[i] gets cards[i] with flags[i], and -1 marks an
// unused place. The first place must be used, since an empty or invalid first receiver cancels the
// whole effect. The giver's stars are paid here, at the throw, not on arrival.
void View_StartCardGifts(int giver, const int16_t receivers[5], const int32_t cards[5], const uint8_t flags[5])
{
    SCardGiftsRecord& r = g_CardGifts;
    r = SCardGiftsRecord();
    r.active = 1;
    r.state = 100;
    r.player = giver;
    for (int i = 0; i < 5; ++i) {
        // A receiver that names no record flies nowhere.
        r.receivers[i] = receivers[i] == -1 || fx::IsValidPlayer(receivers[i]) ? receivers[i] : int16_t(-1);
        r.cards[i] = cards[i];
        r.flags[i] = flags[i];
    }
    if (r.receivers[0] == -1 || !fx::IsValidPlayer(giver)) {
        r.active = 0;
        return;
    }
    r.origin = fx::UnitPos(giver, false);
    float g[2] = {0.0f, 0.0f};
    Match_GetPlayerScreenPos(g_Players[size_t(giver)], g);
    int stars = 0;
    for (int i = 0; i < 5; ++i) {
        if (r.receivers[i] == -1)
            continue;
        SGiftItem& item = r.items[i];
        item.destination = fx::UnitPos(r.receivers[i], false);
        item.startCopy = r.origin;
        item.current = r.origin;
        item.dx = item.destination.x - r.origin.x;
        item.dy = item.destination.y - r.origin.y;
        float q[2] = {0.0f, 0.0f};
        Match_GetPlayerScreenPos(g_Players[size_t(r.receivers[i])], q);
        // Compares screen positions, not board positions, because the camera decides which way is
        // right. The draw function mirrors the marker when this is 1.
        item.facing = g[0] <= q[0] ? 1 : 0;
        // Gives each gift its own arc, from 150 to 549. The top of the flight lies a quarter of
        // that above the base height of 30, so 67.5 for the lowest arc.
        item.arcHeight = 150.0f + float(std::rand() % 400);
        stars += 5 * Rule_GetCardPickWeight(r.cards[i]);
    }
    Match_AddStars(giver, stars, 2, -1, true, true);
    View_AddMessagePopup(12, stars, giver, r.origin, 1, 200, false);
    fx::Motion(giver, 1);
    Snd_PlayEffect(13);
    const CInGamePlayer& p = g_Players[size_t(giver)];
    if (p.unitId == 109 || p.unitId == 20015)
        Snd_PlayCharacterVoice(p.unitId, 47, p.controllerKind, giver, -1, nullptr, -1.0f, false);
    View_MoveCameraTo(r.origin, 0.6f, 0.01f);
}

// The flight takes 300 frames, and the hand-over happens in the single update after it.
void View_UpdateCardGifts()
{
    SCardGiftsRecord& r = g_CardGifts;
    if (!r.active)
        return;
    if (r.state == 100) {
        const float u = float(r.frames) / 300.0f;
        for (int i = 0; i < 5; ++i) {
            if (r.receivers[i] == -1)
                continue;
            SGiftItem& item = r.items[i];
            item.current.x = r.origin.x + item.dx * u;
            item.current.y = r.origin.y + item.dy * u;
            // The bracket is 0 at both ends of the flight and 0.25 halfway, which gives a parabola
            // starting and ending at height 30.
            item.current.z = (0.25f - (u - 0.5f) * (u - 0.5f)) * item.arcHeight + 30.0f;
        }
        fx::CameraToOrigin(2.0f, 0.03f);
        if (r.frames >= 300) {
            r.state = 200;
            r.frames = 0;
        }
    } else {
        Snd_PlayEffect(10);
        for (int i = 0; i < 5; ++i) {
            const int who = r.receivers[i];
            // Skips unused places and restricts the hand-over to player indices 0 to 3.
            if (who < 0 || who >= 4 || !fx::IsValidPlayer(who))
                continue;
            fx::Motion(who, 4);
            // A hand holds at most ten cards (a state snapshot carries no more than twenty): a
            // card that finds the hand full goes to the discard pile instead.
            if (g_Players[size_t(who)].hand.size() >= size_t(kHandCardLimit))
                Match_DiscardCard(r.cards[i], who, 0, true);
            else
                Db_GiveCardToPlayer(who, Rule_InitCardEntry(r.cards[i], r.flags[i], 1), -1);
            if (g_GameMode != GameModeCoopBoss) {
                // Removing first makes the new effect replace the old one. A player who receives
                // two gifts ends with one entry of 137, naming this giver.
                Rule_RemoveStatusEffect(who, 137); // every entry of it
                Rule_ApplyStatusEffect(Rule_MakeStatusEffect(137, 99, r.player, -1, 1), who, false, 999);
            }
            View_AddMessagePopup(3, -1, who, r.items[i].destination, 1, 200, false);
        }
        r.active = 0;
    }
    ++r.frames;
}

// Gifts are visible only during the flight; the marker hangs 18 units above its card.
void View_DrawCardGifts()
{
    const SCardGiftsRecord& r = g_CardGifts;
    if (!r.active || r.state != 100)
        return;
    for (int i = 0; i < 5; ++i) {
        if (r.receivers[i] == -1)
            continue;
        const SGiftItem& item = r.items[i];
        DrawFacing(g_SmallCardModel, item.current, 1.0f);
        DrawFacing(g_StatusIcons[kRebitIcon].model, View_Point(item.current.x, item.current.y, item.current.z + 18.0f),
                   item.facing ? -1.0f : 1.0f);
    }
}

// Scatters the landing points up to 20 units around the deck, so the cards do not fly as one. The
// distances are measured from the player's position, which the update uses as the start of each
// path.
void View_StartBombCardToss(int player)
{
    SBombCardTossRecord& r = g_BombCardToss;
    r = SBombCardTossRecord();
    r.active = 1;
    r.state = 100;
    r.player = player;
    r.origin = fx::UnitPos(player, false);
    const SVector3 deck = View_GetDeckPosition();
    for (STossItem& item : r.items) {
        item.current = View_Point(r.origin.x + Eng_RandomFloat(-10.0f, 10.0f), r.origin.y + Eng_RandomFloat(-10.0f, 10.0f),
                                  r.origin.z + Eng_RandomFloat(-10.0f, 10.0f));
        item.target = View_Point(deck.x + Eng_RandomFloat(-20.0f, 20.0f), deck.y + Eng_RandomFloat(-20.0f, 20.0f),
                                 deck.z + Eng_RandomFloat(-20.0f, 20.0f));
        item.dx = item.target.x - r.origin.x;
        item.dy = item.target.y - r.origin.y;
        item.collected = 0;
    }
    fx::Motion(player, 1);
    Snd_PlayEffect(13);
    View_MoveCameraTo(r.origin, 1.0f, 0.05f);
}

void View_UpdateBombCardToss()
{
    SBombCardTossRecord& r = g_BombCardToss;
    if (!r.active)
        return;
    if (r.state == 100) {
        // Called on each update of the flight, so the positions can arrive while the cards are in
        // the air.
        View_ExchangeHostChoice(r, kBombCardTossChannel, kBombCardTossType, FillBombCardToss, ReadBombCardToss);
        if (!r.active)
            return;
        const float u = float(r.frames) / 300.0f;
        for (STossItem& item : r.items) {
            item.current.x = r.origin.x + item.dx * u;
            item.current.y = r.origin.y + item.dy * u;
            item.current.z = (0.25f - (u - 0.5f) * (u - 0.5f)) * 150.0f + 30.0f;
            // A card vanishes as soon as it is within 20 units of its landing point on both axes.
            // One that travels 400 units along x gets there at 95 percent of the way, frame 285.
            // By frame 300 each card has reached its point, so none is left in view if the effect
            // must wait longer for the positions.
            if (!item.collected && std::fabs(item.current.x - item.target.x) <= 20.0f &&
                std::fabs(item.current.y - item.target.y) <= 20.0f) {
                item.collected = 1;
                Snd_PlayEffect(25);
            }
        }
        // The camera follows the first card only and lets go when the flight time is over.
        if (r.frames < 300)
            View_MoveCameraTo(r.items[0].current, 1.0f, 0.02f);
        if (r.frames >= 300 && r.ready) {
            r.state = 200;
            r.frames = 0;
        }
    } else if (r.state == 200) {
        const int32_t card = Db_GetCoopCardVariant(141, true);
        // Must run in the order the positions were drawn, each counting the cards put in before
        // it. With 3 cards in the pile, positions 0 and 4 are both valid, because the pile holds 4
        // when the second is used.
        for (int32_t at : r.insertAt) {
            // Drawn for the pile as it was; a pile that shrank meanwhile takes the card at its end.
            const size_t where = std::min(size_t(std::max(at, 0)), g_DrawPile.size());
            g_DrawPile.insert(g_DrawPile.begin() + long(where), card);
        }
        Rule_ShowResearchPreview(-1);
        // State 210 only holds the effect open for about 100 more frames.
        r.state = 210;
        r.frames = 0;
    } else if (r.frames > 100) {
        r.active = 0;
    }
    ++r.frames;
}

// Tests the collected flag and not the state, so each card disappears on its own landing.
void View_DrawBombCardToss()
{
    const SBombCardTossRecord& r = g_BombCardToss;
    if (!r.active)
        return;
    for (const STossItem& item : r.items)
        if (!item.collected) {
            SBoardModelDraw how = View_FacingCamera(0.6f);
            View_DrawBoardModel(g_SpyCardModel, item.current, how);
        }
}

// Drops running effects without their remaining steps: a delivered card still in flight has no
// effect, and gifts not yet handed over are lost.
void View_ResetCardFlightSequences()
{
    g_CardDelivery = SCardDeliveryRecord();
    g_HandReturn = SEffectSequenceRecord();
    g_CardGifts = SCardGiftsRecord();
    g_BombCardToss = SBombCardTossRecord();
}
