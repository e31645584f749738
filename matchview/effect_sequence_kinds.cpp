/*
 * Maps event kind numbers to the calls that run each effect sequence and hands that table to the
 * framework. An incoming SPlayerEvent reaches a row's start, which unpacks the raw parameter words
 * into typed arguments; later updates and active tests need no event. Drawing takes a separate
 * path: View_DrawEffectSequence searches a second, shorter table and asks the framework whether
 * the kind is active.
 */
#include "matchview/effect_sequence_kinds.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "match/sequences/effect_sequences.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/match_state.h"
#include "match/sequences/coop_boss_sequences.h"
#include "match/coop_boss_action_calls.h"
#include "match/state/coop_boss_announcement_kinds.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/player_queries.h"
#include "match/state/unit_motions.h"
#include "engine/debug_log.h"
#include "sound/effect_table.h"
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

namespace {

// A float travels in an integer parameter word as its bit pattern: 0x3F800000 comes back as 1.0f.
// A cast would convert the number instead, and reading through a float pointer would break the
// aliasing rules.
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
    // Shifting takes the lowest byte of each word first whatever the machine's byte order, so
    // param[0] = 0x00020001 yields receivers 1 and 2.
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 4; ++b)
            bytes[w * 4 + b] = uint8_t(uint32_t(e.param[w]) >> (8 * b));
    // The cast to int16_t keeps the sign, so the bytes FF FF become -1, not 65535.
    for (int i = 0; i < 5; ++i)
        receivers[i] = int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

// Words 2 to 5 are float bits, words 0 and 1 plain integers. The target is both the first point
// and an argument of its own, so the list of points is not empty even without players.
void StartSweep(const SPlayerEvent& e)
{
    const SVector3 target = Board_Vector(FloatOf(e.param[3]), FloatOf(e.param[4]), FloatOf(e.param[5]));
    std::vector<SVector3> points{target};
    for (size_t i = 0; i < g_Players.size(); ++i)
        points.push_back(Match_GetPlayerBoardPos(int(i)));
    View_StartBoardCameraSweep(e.param[0], uint8_t(e.param[1] & 0xFF), FloatOf(e.param[2]), points, target);
}

// Receivers, cards and flags are parallel arrays: entry i of each belongs together. The receivers
// come from words 0 to 2 and the cards from words 3 to 7.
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

// Filters the event in two stages: a bad mode or boss is dropped with a log line, while a bad
// action under a good mode and boss still gives a visible reaction. Only an event that passes both
// starts an announcement.
void StartCoopAnnouncement(const SPlayerEvent& e)
{
    // The event is checked before it runs: its mode, its boss and its action code.
    const int32_t mode = e.param[0];
    if ((mode != kCoopAnnounceUse && mode != kCoopAnnounceLater && mode != kCoopAnnounceUpgrade) ||
        !Match_IsCoopBossIndex(e.param[4])) {
        Eng_DebugLog("Co-op: a boss event of mode %d for boss %d is dropped.", mode, e.param[4]);
        return;
    }
    // param[2] is checked only in upgrade mode; in the other two modes it is passed on as it came.
    if (!Match_IsKnownCoopBossAction(e.param[1]) ||
        (mode == kCoopAnnounceUpgrade && !Match_IsKnownCoopBossAction(e.param[2]))) {
        Eng_DebugLog("Co-op: boss %d has no action %d; it shrugs.", e.param[4], e.param[1]);
        if (Match_IsValidPlayerIndex(e.player)) {
            Match_SetPlayerMotion(e.player, 2, -1, 1.0f, 1.0f, 1.0f, 1.0f);
            Snd_PlayEffect(19);
        }
        return;
    }
    Eng_DebugLog("Co-op: boss %d, mode %d, action %d\n", e.param[4], mode, e.param[1]);
    // The argument order differs from the event's: param[4], the boss, goes before param[3] and
    // param[2].
    View_StartCoopAnnouncement(e.param[0], e.param[1], e.player, e.param[4], e.param[3], e.param[2]);
}

#define NO_ARGS(fn) [](const SPlayerEvent&) { fn(); }
#define PLAYER(fn) [](const SPlayerEvent& e) { fn(e.player); }
// Fills two columns at once, a null active test and the address of the record's flag. Row 38 is
// written out by hand because it has a test function and no flag.
#define ACTIVE(record) nullptr, &record.active

// The table calls an update without arguments, so this wrapper supplies the fixed true.
void UpdateAnnouncementsEveryUpdate()
{
    View_UpdateCoopAnnouncements(true);
}

// Kinds 29 and 31 share one record and one update and differ only in the start's argument, so
// either number tests as active while the other's placement runs. The last column is true for 22
// to 35 and for 54. Rows 68 and 69 keep only the low byte of param[0], so 0x0101 arrives as 1.
const SEffectSequenceKind kKinds[] = {
    // kind, start, update, active (a test or the record's flag), blocks
    {22, NO_ARGS(View_StartHandShuffleEvent), View_UpdateHandShuffleEvent, ACTIVE(g_HandShuffleEvent), true},
    {23, NO_ARGS(View_StartTimedBoardEvent10), View_UpdateTimedBoardEvent10, ACTIVE(g_TimedBoardEvent10), true},
    {24, NO_ARGS(View_StartTimedBoardEvent11), View_UpdateTimedBoardEvent11, ACTIVE(g_TimedBoardEvent11), true},
    {25, NO_ARGS(View_StartHomeShuffle), View_UpdateHomeShuffle, ACTIVE(g_HomeShuffleEvent), true},
    {26, NO_ARGS(View_StartBombDrop), View_UpdateBombDrop, ACTIVE(g_BombDropEvent), true},
    {27, NO_ARGS(View_StartBombExplosions), View_UpdateBombExplosions, ACTIVE(g_BombExplosionEvent), true},
    {28, NO_ARGS(View_StartCardObjectScatter), View_UpdateCardObjectScatter, ACTIVE(g_CardScatterEvent), true},
    {29, [](const SPlayerEvent&) { View_StartChestPlacement(-1); }, View_UpdateChestPlacement, ACTIVE(g_ChestPlacement), true},
    {30, [](const SPlayerEvent& e) { View_StartChestOpening(e.player, e.param[0]); }, View_UpdateChestOpening, ACTIVE(g_ChestOpening), true},
    {31, [](const SPlayerEvent&) { View_StartChestPlacement(ChestResultsBonus); }, View_UpdateChestPlacement, ACTIVE(g_ChestPlacement), true},
    {32, NO_ARGS(View_StartAmpEvent), View_UpdateAmpEvent, ACTIVE(g_AmpEvent), true},
    {33, NO_ARGS(View_StartChocolateFrenzy), View_UpdateChocolateFrenzy, ACTIVE(g_ChocolateFrenzy), true},
    {34, PLAYER(View_StartChocolateStore), View_UpdateChocolateStore, ACTIVE(g_ChocolateStore), true},
    {35, NO_ARGS(View_StartPlaygroundPanels), View_UpdatePlaygroundPanels, ACTIVE(g_PlaygroundPanels), true},
    {37, NO_ARGS(View_StartTerrorEvent), View_UpdateTerrorEvent, ACTIVE(g_TerrorEvent), false},
    {38, StartCoopAnnouncement, UpdateAnnouncementsEveryUpdate, View_AnyCoopAnnouncement, nullptr, false},
    {39, NO_ARGS(Evt_StartCandyHandout), Evt_UpdateCandyHandout, ACTIVE(g_CandyHandout), false},
    {40, [](const SPlayerEvent& e) { Evt_StartCandyExchange(e.player, e.param[0]); }, Evt_UpdateCandyExchange, ACTIVE(g_CandyExchange), false},
    {50, PLAYER(View_StartTrapCardScatter), View_UpdateTrapCardScatter, ACTIVE(g_TrapCardScatter), false},
    {51, PLAYER(View_StartPanelKindSpread), View_UpdatePanelKindSpread, ACTIVE(g_PanelKindSpread), false},
    {52, StartSweep, View_UpdateBoardCameraSweep, ACTIVE(g_BoardCameraSweep), false},
    {53, PLAYER(View_StartBombOrbit), View_UpdateBombOrbit, ACTIVE(g_BombOrbit), false},
    {54, PLAYER(View_StartPanelCountdownBlast), View_UpdatePanelCountdownBlast, ACTIVE(g_PanelCountdownBlast), true},
    {55, PLAYER(View_StartShockRing), View_UpdateShockRing, ACTIVE(g_ShockRing), false},
    {56, [](const SPlayerEvent& e) { View_StartCardDelivery(e.player, e.param[0], e.param[1]); }, View_UpdateCardDelivery, ACTIVE(g_CardDelivery), false},
    {57, PLAYER(View_StartHandReturn), View_UpdateHandReturn, ACTIVE(g_HandReturn), false},
    {58, [](const SPlayerEvent& e) { View_QueueJumpAttack(e.player, e.param[0]); }, View_UpdateJumpAttacks, ACTIVE(g_JumpAttacks), false},
    {59, StartGifts, View_UpdateCardGifts, ACTIVE(g_CardGifts), false},
    {60, PLAYER(View_StartBombCardToss), View_UpdateBombCardToss, ACTIVE(g_BombCardToss), false},
    {61, PLAYER(View_StartScalpelStrike), View_UpdateScalpelStrike, ACTIVE(g_ScalpelStrike), false},
    {62, [](const SPlayerEvent& e) { View_StartHairWall(e.player, e.param[0]); }, View_UpdateHairWall, ACTIVE(g_HairWall), false},
    {63, PLAYER(View_StartHairWallBreak), View_UpdateHairWallBreak, ACTIVE(g_HairWallBreak), false},
    {64, PLAYER(View_StartTrapSpree), View_UpdateTrapSpree, ACTIVE(g_TrapSpree), false},
    {65, PLAYER(View_StartRevengeStrike), View_UpdateRevengeStrike, ACTIVE(g_RevengeStrike), false},
    {66, PLAYER(View_StartFlowerBloom), View_UpdateFlowerBloom, ACTIVE(g_FlowerBloom), false},
    {67, PLAYER(View_StartFlyingPirates), View_UpdateFlyingPirates, ACTIVE(g_FlyingPirates), false},
    {68, [](const SPlayerEvent& e) { View_StartChristsmasher(e.player, uint8_t(e.param[0] & 0xFF), e.param[1]); }, View_UpdateChristsmasher, ACTIVE(g_Christsmasher), false},
    {69, [](const SPlayerEvent& e) { View_StartCookingTime(e.player, uint8_t(e.param[0] & 0xFF)); }, View_UpdateCookingTime, ACTIVE(g_CookingTime), false},
    {70, [](const SPlayerEvent& e) { View_StartWonderRover(e.player, e.param[0]); }, View_UpdateWonderRover, ACTIVE(g_WonderRover), false},
    {71, [](const SPlayerEvent& e) { View_StartCoopBossStrike(e.player, 3); }, View_UpdateCoopBossStrike, ACTIVE(g_CoopBossStrike), false},
    {72, [](const SPlayerEvent& e) { View_StartMinionBattles(e.player, 2); }, View_UpdateMinionBattles, ACTIVE(g_MinionBattles), false},
    {73, [](const SPlayerEvent& e) { View_StartBossTrapDrop(e.player, e.extra); }, View_UpdateBossTrapDrop, ACTIVE(g_BossTrapDrop), false},
    {kGiftSequenceKind, PLAYER(View_StartGiftSequence), View_UpdateGiftSequence, ACTIVE(g_PresentSequence), false},
};

#undef NO_ARGS
#undef PLAYER
#undef ACTIVE


} // namespace

namespace {

// The draw is a plain function pointer, so a row can hold a lambda only if it captures nothing, as
// the one for kind 68 does to supply its argument.
struct SEffectSequenceDraw {
    int32_t kind;
    void (*draw)();
};

// The row order does not matter as long as no kind appears twice, since the search stops at the
// first match.
const SEffectSequenceDraw kDraws[] = {
    {30, View_DrawChestOpening},
    {40, View_DrawCandyExchange},
    {53, View_DrawBombOrbit},
    {56, View_DrawCardDelivery},
    {59, View_DrawCardGifts},
    {60, View_DrawBombCardToss},
    {61, View_DrawScalpels},
    {62, View_DrawHairWall},
    {63, View_DrawHairWallBreak},
    {68, [] { View_DrawChristsmasher(0); }},
    {69, View_DrawCookingTime},
    {70, View_DrawWonderRover},
    {kGiftSequenceKind, View_DrawGiftSequence},
};

// Goes to the framework as a callback. A new module with sequence records must be added here for
// its records to be cleared with the rest.
void ResetRecords()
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

} // namespace

// kKinds has static storage, so the pointer stays valid for the whole run, and std::size keeps the
// count in step with the rows.
void View_InstallEffectSequenceKinds()
{
    Match_SetEffectSequenceKinds(kKinds, std::size(kKinds), ResetRecords);
}

void View_DrawEffectSequence(int32_t kind)
{
    for (const SEffectSequenceDraw& d : kDraws)
        if (d.kind == kind) {
            // The row tells whether the kind has a look, the framework whether it is running now;
            // without this test the record of an ended or unstarted sequence would be drawn.
            if (View_IsEffectSequenceActive(kind))
                d.draw();
            return;
        }
}
