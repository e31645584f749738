/*
 * Runs the effect sequences through one table: an event starts its kind, and later calls ask by
 * kind number whether the sequence is active, update it and draw it. These lookups go through
 * kKindIndex, built once from kKinds, while the blocking test walks the table itself. A count of
 * starts per kind is kept beside this. View_ExchangeHostChoice serves sequences whose outcome the
 * host decides: the host makes the choice and sends it, the others poll for it.
 */
#include "matchview/effect_sequences.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/debug_log.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "matchview/coop_boss_sequences.h"
#include "matchview/field_event_sequences.h"
#include "matchview/trap_laying_sequences.h"
#include "matchview/candy_exchange.h"
#include "matchview/card_flight_sequences.h"
#include "matchview/player_strike_sequences.h"
#include "matchview/board_camera_sweep.h"
#include "matchview/board_event_modules.h"
#include "matchview/panel_scatter_sequences.h"
#include "matchview/present_and_chest_sequences.h"
#include "matchview/flower_bloom.h"
#include "matchview/hyper_card_gifts.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_state.h"

namespace {

float FloatOf(int32_t word)
{
    float f = 0.0f;
    std::memcpy(&f, &word, sizeof f);
    return f;
}

// The receivers of kind 59 lie in the first ten bytes of the parameter words: five 16-bit indices.
void ReadReceivers(const SPlayerEvent& e, int16_t receivers[5])
{
    uint8_t bytes[12];
    // Unpacked low byte first by shifts, so the result does not hang on the machine's byte order.
    // Receiver 4 comes from bytes 8 and 9, the low half of param[2]; the upper half is ignored.
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 4; ++b)
            bytes[w * 4 + b] = uint8_t(uint32_t(e.param[w]) >> (8 * b));
    for (int i = 0; i < 5; ++i)
        receivers[i] = int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

// The positions are read once, when the event starts the sweep. The target leads the list, so with
// four players five points are passed.
void StartSweep(const SPlayerEvent& e)
{
    const SVector3 target = Board_Vector(FloatOf(e.param[3]), FloatOf(e.param[4]), FloatOf(e.param[5]));
    std::vector<SVector3> points{target};
    for (size_t i = 0; i < g_Players.size(); ++i)
        points.push_back(Match_GetPlayerBoardPos(int(i)));
    View_StartBoardCameraSweep(e.param[0], uint8_t(e.param[1] & 0xFF), FloatOf(e.param[2]), points, target);
}

void StartGifts(const SPlayerEvent& e)
{
    int16_t receivers[5];
    ReadReceivers(e, receivers);
    int32_t cards[5];
    uint8_t flags[5];
    for (int i = 0; i < 5; ++i) {
        cards[i] = e.param[3 + i];
        flags[i] = e.flags[i];
    }
    View_StartCardGifts(e.player, receivers, cards, flags);
}

void StartCoopAnnouncement(const SPlayerEvent& e)
{
    View_StartCoopAnnouncement(e.param[0], e.param[1], e.player, e.param[4], e.param[3], e.param[2]);
}

#define NO_ARGS(fn) [](const SPlayerEvent&) { fn(); }
#define PLAYER(fn) [](const SPlayerEvent& e) { fn(e.player); }
#define ACTIVE(record) nullptr, &record.active

void UpdateAnnouncementsEveryUpdate()
{
    View_UpdateCoopAnnouncements(true);
}

// A null draw column means that the kind has no look of its own, which View_DrawEffectSequence
// checks for. Kinds 29 and 31 share g_ChestPlacement and so test as active together. Rows 71 and
// 72 pass a constant where others pass an event word.
const SEffectSequenceKind kKinds[] = {
    // kind, start, update, draw, active (a test or the record's flag), blocks
    {22, NO_ARGS(View_StartHandShuffleEvent), View_UpdateHandShuffleEvent, nullptr, ACTIVE(g_HandShuffleEvent), true},
    {23, NO_ARGS(View_StartTimedBoardEvent10), View_UpdateTimedBoardEvent10, nullptr, ACTIVE(g_TimedBoardEvent10), true},
    {24, NO_ARGS(View_StartTimedBoardEvent11), View_UpdateTimedBoardEvent11, nullptr, ACTIVE(g_TimedBoardEvent11), true},
    {25, NO_ARGS(View_StartHomeShuffle), View_UpdateHomeShuffle, nullptr, ACTIVE(g_HomeShuffleEvent), true},
    {26, NO_ARGS(View_StartBombDrop), View_UpdateBombDrop, nullptr, ACTIVE(g_BombDropEvent), true},
    {27, NO_ARGS(View_StartBombExplosions), View_UpdateBombExplosions, nullptr, ACTIVE(g_BombExplosionEvent), true},
    {28, NO_ARGS(View_StartCardObjectScatter), View_UpdateCardObjectScatter, nullptr, ACTIVE(g_CardScatterEvent), true},
    {29, [](const SPlayerEvent&) { View_StartChestPlacement(-1); }, View_UpdateChestPlacement, nullptr, ACTIVE(g_ChestPlacement), true},
    {30, [](const SPlayerEvent& e) { View_StartChestOpening(e.player, e.param[0]); }, View_UpdateChestOpening, View_DrawChestOpening, ACTIVE(g_ChestOpening), true},
    {31, [](const SPlayerEvent&) { View_StartChestPlacement(ChestResultsBonus); }, View_UpdateChestPlacement, nullptr, ACTIVE(g_ChestPlacement), true},
    {32, NO_ARGS(View_StartAmpEvent), View_UpdateAmpEvent, nullptr, ACTIVE(g_AmpEvent), true},
    {33, NO_ARGS(View_StartChocolateFrenzy), View_UpdateChocolateFrenzy, nullptr, ACTIVE(g_ChocolateFrenzy), true},
    {34, PLAYER(View_StartChocolateStore), View_UpdateChocolateStore, nullptr, ACTIVE(g_ChocolateStore), true},
    {35, NO_ARGS(View_StartPlaygroundPanels), View_UpdatePlaygroundPanels, nullptr, ACTIVE(g_PlaygroundPanels), true},
    {37, NO_ARGS(View_StartTerrorEvent), View_UpdateTerrorEvent, nullptr, ACTIVE(g_TerrorEvent), false},
    {38, StartCoopAnnouncement, UpdateAnnouncementsEveryUpdate, nullptr, View_AnyCoopAnnouncement, nullptr, false},
    {39, NO_ARGS(Evt_StartCandyHandout), Evt_UpdateCandyHandout, nullptr, ACTIVE(g_CandyHandout), false},
    {40, [](const SPlayerEvent& e) { Evt_StartCandyExchange(e.player, e.param[0]); }, Evt_UpdateCandyExchange, View_DrawCandyExchange, ACTIVE(g_CandyExchange), false},
    {50, PLAYER(View_StartTrapCardScatter), View_UpdateTrapCardScatter, nullptr, ACTIVE(g_TrapCardScatter), false},
    {51, PLAYER(View_StartPanelKindSpread), View_UpdatePanelKindSpread, nullptr, ACTIVE(g_PanelKindSpread), false},
    {52, StartSweep, View_UpdateBoardCameraSweep, nullptr, ACTIVE(g_BoardCameraSweep), false},
    {53, PLAYER(View_StartBombOrbit), View_UpdateBombOrbit, View_DrawBombOrbit, ACTIVE(g_BombOrbit), false},
    {54, PLAYER(View_StartPanelCountdownBlast), View_UpdatePanelCountdownBlast, nullptr, ACTIVE(g_PanelCountdownBlast), true},
    {55, PLAYER(View_StartShockRing), View_UpdateShockRing, nullptr, ACTIVE(g_ShockRing), false},
    {56, [](const SPlayerEvent& e) { View_StartCardDelivery(e.player, e.param[0], e.param[1]); }, View_UpdateCardDelivery, View_DrawCardDelivery, ACTIVE(g_CardDelivery), false},
    {57, PLAYER(View_StartHandReturn), View_UpdateHandReturn, nullptr, ACTIVE(g_HandReturn), false},
    {58, [](const SPlayerEvent& e) { View_QueueJumpAttack(e.player, e.param[0]); }, View_UpdateJumpAttacks, nullptr, ACTIVE(g_JumpAttacks), false},
    {59, StartGifts, View_UpdateCardGifts, View_DrawCardGifts, ACTIVE(g_CardGifts), false},
    {60, PLAYER(View_StartBombCardToss), View_UpdateBombCardToss, View_DrawBombCardToss, ACTIVE(g_BombCardToss), false},
    {61, PLAYER(View_StartScalpelStrike), View_UpdateScalpelStrike, View_DrawScalpels, ACTIVE(g_ScalpelStrike), false},
    {62, [](const SPlayerEvent& e) { View_StartHairWall(e.player, e.param[0]); }, View_UpdateHairWall, View_DrawHairWall, ACTIVE(g_HairWall), false},
    {63, PLAYER(View_StartHairWallBreak), View_UpdateHairWallBreak, View_DrawHairWallBreak, ACTIVE(g_HairWallBreak), false},
    {64, PLAYER(View_StartTrapSpree), View_UpdateTrapSpree, nullptr, ACTIVE(g_TrapSpree), false},
    {65, PLAYER(View_StartRevengeStrike), View_UpdateRevengeStrike, nullptr, ACTIVE(g_RevengeStrike), false},
    {66, PLAYER(View_StartFlowerBloom), View_UpdateFlowerBloom, nullptr, ACTIVE(g_FlowerBloom), false},
    {67, PLAYER(View_StartFlyingPirates), View_UpdateFlyingPirates, nullptr, ACTIVE(g_FlyingPirates), false},
    {68, [](const SPlayerEvent& e) { View_StartChristsmasher(e.player, uint8_t(e.param[0] & 0xFF), e.param[1]); }, View_UpdateChristsmasher, [] { View_DrawChristsmasher(0); }, ACTIVE(g_Christsmasher), false},
    {69, [](const SPlayerEvent& e) { View_StartCookingTime(e.player, uint8_t(e.param[0] & 0xFF)); }, View_UpdateCookingTime, View_DrawCookingTime, ACTIVE(g_CookingTime), false},
    {70, [](const SPlayerEvent& e) { View_StartWonderRover(e.player, e.param[0]); }, View_UpdateWonderRover, View_DrawWonderRover, ACTIVE(g_WonderRover), false},
    {71, [](const SPlayerEvent& e) { View_StartCoopBossStrike(e.player, 3); }, View_UpdateCoopBossStrike, nullptr, ACTIVE(g_CoopBossStrike), false},
    {72, [](const SPlayerEvent& e) { View_StartMinionBattles(e.player, 2); }, View_UpdateMinionBattles, nullptr, ACTIVE(g_MinionBattles), false},
    {73, [](const SPlayerEvent& e) { View_StartBossTrapDrop(e.player, e.extra); }, View_UpdateBossTrapDrop, nullptr, ACTIVE(g_BossTrapDrop), false},
    {kGiftSequenceKind, PLAYER(View_StartGiftSequence), View_UpdateGiftSequence, View_DrawGiftSequence, ACTIVE(g_PresentSequence), false},
};

#undef NO_ARGS
#undef PLAYER
#undef ACTIVE

// The scene asks for every kind each update: the table's first entry of each kind by number.
std::vector<const SEffectSequenceKind*> IndexKinds()
{
    // Starting from 0 leaves at least one slot in the index. The extra slot below makes the
    // highest kind itself a valid position: a highest kind of 73 needs 74 slots.
    int32_t highest = 0;
    for (const SEffectSequenceKind& k : kKinds)
        highest = std::max(highest, k.kind);
    std::vector<const SEffectSequenceKind*> index(size_t(highest) + 1, nullptr);
    // Numbers without a row stay null. The first row wins if a kind occurs twice, and a negative
    // kind is left out since it cannot be a position.
    for (const SEffectSequenceKind& k : kKinds)
        if (k.kind >= 0 && !index[size_t(k.kind)])
            index[size_t(k.kind)] = &k;
    return index;
}
// Must stay below kKinds: objects at file scope in one source file are initialised from top to
// bottom, and the index points into that table.
const std::vector<const SEffectSequenceKind*> kKindIndex = IndexKinds();

} // namespace

// Null until something sets it. View_ExchangeHostChoice calls it on a long wait, with the channel
// and the awaited message type.
void (*g_HostChoiceResyncHook)(int32_t, int32_t) = nullptr;

namespace {

std::map<int32_t, int32_t> s_Starts;

} // namespace

// Uses find and not operator[], so that asking about a kind that has not started adds no entry to
// the map.
int32_t View_CountEffectSequenceStarts(int32_t kind)
{
    const auto it = s_Starts.find(kind);
    return it == s_Starts.end() ? 0 : it->second;
}

void View_ClearEffectSequenceStarts()
{
    s_Starts.clear();
}

// Null for a negative number, for one past the index and for one without a row, so callers must
// test the result. The sign is checked before the cast to size_t, which would turn -1 into a huge
// number.
const SEffectSequenceKind* View_FindEffectSequence(int32_t kind)
{
    return kind >= 0 && size_t(kind) < kKindIndex.size() ? kKindIndex[size_t(kind)] : nullptr;
}

// True means that the kind was found and its start was called, not that the sequence is running: a
// start may leave it inactive.
bool View_StartEffectSequence(const SPlayerEvent& event)
{
    // The gift kind is refused although it has a row, so its start is not reached this way; the
    // row still serves the active test, the update and the drawing.
    const SEffectSequenceKind* k = event.kind == kGiftSequenceKind ? nullptr : View_FindEffectSequence(event.kind);
    if (!k)
        return false;
    k->start(event);
    // Tested after the start, so a start that left its sequence inactive is not counted.
    if (k->IsActive())
        ++s_Starts[event.kind];
    return true;
}

bool View_IsEffectSequenceActive(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    return k && k->IsActive();
}

// True says that the update ran, even if that same update ended the sequence.
bool View_RunEffectSequence(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    if (!k || !k->IsActive())
        return false;
    k->update();
    return true;
}

void View_DrawEffectSequence(int32_t kind)
{
    const SEffectSequenceKind* k = View_FindEffectSequence(kind);
    if (k && k->draw && k->IsActive())
        k->draw();
}

bool View_IsAnyBlockingSequenceActive()
{
    for (const SEffectSequenceKind& k : kKinds)
        if (k.blocksDispatch && k.IsActive())
            return true;
    return false;
}

void View_ResetEffectSequences()
{
    View_ResetFieldEventSequences();
    View_ResetTrapLayingSequences();
    View_ResetCardFlightSequences();
    View_ResetPlayerStrikeSequences();
    View_ResetBoardCameraSweep();
    View_ResetPanelScatterSequences();
    View_ResetCoopBossSequences();
    View_ResetPresentAndChestSequences();
    View_ResetBoardEventModules();
    View_ResetCandyExchange();
    View_ResetHyperCardStrikes();
    View_ResetFlowerBloom();
    View_ResetHyperCardGifts();
}

// Adds about one for every 12 panels above 32, rounded to the nearest, and caps at max. With base
// 3 and max 6, 56 panels give 24 / 36 * 3 + 0.5 = 2.5, cut to 2, so 5; 80 panels give 4.5, cut to
// 4, and the sum of 7 is capped to 6.
int View_ScalePanelCount(int base, int max, int count)
{
    // trunc cuts toward zero: 20 panels give -0.5, cut to a zero that adds nothing, while 8 panels
    // give -1.5, cut to -1, and base is returned below.
    const double extra = std::trunc((double(count - 32) / 36.0) * 3.0 + 0.5);
    if (extra < 0.0)
        return base;
    const double n = double(base) + extra;
    return n > double(max) ? max : int(n);
}

// True once the choice is known here, false while still waiting. record.ready makes later calls
// return at once, so the choice is made or read a single time per start. Callers must test
// record.active afterwards, because read can refuse a message by clearing it and the result is
// still true.
bool View_ExchangeHostChoice(SEffectSequenceRecord& record, int32_t channel, int32_t messageType,
                             void (*fill)(SGamePacket& message), void (*read)(const SGamePacket& message))
{
    if (record.ready)
        return true;
    // The host does not run read, so fill must also leave the choice where the sequence looks for
    // it, as FillHomeShuffle does with s_HomeRanks.
    if (g_IsMatchHost) {
        SGamePacket message = Match_MakeGameMessage(messageType);
        if (fill)
            fill(message);
        Match_SendGameMessage(record.player, message, channel);
        record.ready = 1;
        return true;
    }
    // One poll per update; anything but the expected type is ignored and polling goes on. There is
    // no time limit (the session's own timeouts cover a lost host), but a long wait is logged once.
    SGamePacket message{};
    const bool received = Match_ReceiveGameMessage(-1, message, channel);
    if (received && Match_GetMessageWord(message, 0) != messageType)
        Eng_DebugLog("  A sequence ignored a message of type %d on channel %d (waiting for type %d)\n",
                     Match_GetMessageWord(message, 0), channel, messageType);
    if (!received || Match_GetMessageWord(message, 0) != messageType) {
        // Equality gives one log line and one hook call per wait, provided that the caller adds
        // one to frames on each update.
        if (record.frames == kHostChoiceWaitLogUpdates) {
            Eng_DebugLog("  A sequence has waited %d updates for the host's choice (type %d, channel %d)\n",
                         kHostChoiceWaitLogUpdates, messageType, channel);
            if (g_HostChoiceResyncHook)
                g_HostChoiceResyncHook(channel, messageType);
        }
        return false;
    }
    if (read)
        read(message);
    // Set whether or not read accepted the message, so a refused choice is not polled for again.
    record.ready = 1;
    return true;
}
