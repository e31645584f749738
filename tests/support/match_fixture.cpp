/*
 * Turns a plain match description into the global state the match setup reads, then runs that
 * setup. SetUpMatch builds the database tables, clears the last match, seeds the generators, fills
 * the player records and room values, and calls Match_SetupNewMatch last. Because all of it lives
 * in globals, a process holds one match at a time, and setting up another discards the first.
 */
#include "tests/support/match_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/random.h"
#include "match/core_hooks.h"
#include "match/state/match_globals.h"
#include "match/match_setup.h"
#include "match/state/room_match_setup_stub.h"
#include "rules/starting_decks.h"
#include "shell/game_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/scene_switch.h"
#include "text/text_format.h"

namespace testsupport {

namespace {

// Outlives ClearMatchForTest, which calls it again on each clearing; null leaves just the core's
// hooks.
void (*s_InstallMatchServices)() = nullptr;

// Advances the caller's generator, so two calls in a row give separate draws from one seed.
std::vector<int32_t> DrawOrderOfFour(SMersenneTwister& rng)
{
    std::vector<int32_t> order = {0, 1, 2, 3};
    Eng_ShuffleWith(rng, order);
    return order;
}

// Fills the full fixed length: longer names are cut, and the rest of a shorter name, like any
// character without a positive code, becomes padding.
void EncodeName(const std::string& text, uint8_t* name)
{
    for (int i = 0; i < kNameCodeLength; ++i) {
        const int code = size_t(i) < text.size() ? Text_CharToNameCode(text[size_t(i)]) : -1;
        name[i] = code > 0 ? uint8_t(code) : kNameCodePad;
    }
}

// Cells past the end of `kinds` or `arrows` get 0, so either may be short or empty. The grid
// replaces the whole field list, which makes it entry 0.
void InstallGrid(const SMatchGrid& grid)
{
    SFieldInfo entry;
    entry.width = grid.width;
    entry.height = grid.height;
    entry.panels.assign(size_t(grid.width * grid.height), CPanel());
    for (size_t i = 0; i < entry.panels.size(); ++i) {
        entry.panels[i].SetBaseKind(i < grid.kinds.size() ? grid.kinds[i] : 0);
        entry.panels[i].arrows = i < grid.arrows.size() ? grid.arrows[i] : 0;
    }
    entry.loadError = FieldLoadOk;
    entry.nameText.text = "Test ring";
    g_FieldList.assign(1, entry);
}

} // namespace

void SetMatchServicesInstaller(void (*install)())
{
    s_InstallMatchServices = install;
}

SMatchGrid RingGrid()
{
    SMatchGrid grid;
    grid.width = grid.height = 7;
    grid.kinds.assign(49, 0);
    grid.arrows.assign(49, 0);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            if (x == 1 || x == 5 || y == 1 || y == 5)
                grid.kinds[size_t(x + 7 * y)] = 1;
    // Cells 8, 12, 40 and 36. They overwrite the ring's kind 1 set just before, leaving 12 cells
    // of kind 1 and 4 of kind 2.
    for (int corner : {1 + 7 * 1, 5 + 7 * 1, 5 + 7 * 5, 1 + 7 * 5})
        grid.kinds[size_t(corner)] = 2;
    return grid;
}

void BuildDatabaseOnce()
{
    static bool built = false;
    if (built)
        return;
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    built = true;
}

// Starts a generator of its own from the seed, so the result does not depend on earlier draws. A
// negative n gives an empty order; indices are stored in bytes, so n must not exceed 256.
std::vector<uint8_t> DrawCardOrder(uint32_t seed, int n)
{
    SMersenneTwister rng(seed);
    std::vector<uint8_t> order(size_t(std::max(n, 0)));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint8_t(i);
    Eng_ShuffleWith(rng, order);
    return order;
}

void ClearMatchForTest()
{
    g_Players.clear();
    g_FieldNpcs.clear();
    g_ActiveFieldNpcs.clear();
    g_FieldList.clear();
    g_Board = SFieldInfo();
    g_GameMode = GameModeStandard;
    g_LocalPlayer = 0;
    g_MatchFieldNumber = -1;
    g_ResumeMatch = 0;
    g_RoomBoardEvents.on = 0;
    g_RoomBoardEvents.first = g_RoomBoardEvents.second = g_RoomBoardEvents.third = 0;
    g_RoomNpcVariant = 0;
    std::fill(std::begin(g_MatchCardOrder), std::end(g_MatchCardOrder), uint8_t(0));
    g_DrawPile.clear();
    g_DiscardPile.clear();
    g_OnlineSession = false;
    g_IsCampaignStage = 0;
    // The turn flow answers the rules' and the records' hooks, as the match's start sets them, and
    // the services above the core its queries, as far as the test program installs them.
    Match_InstallCoreHooks();
    if (s_InstallMatchServices)
        s_InstallMatchServices();
}

void SetUpMatch(const SMatchDescription& d)
{
    BuildDatabaseOnce();
    // An official field comes from the caller's field list, which the clearing must not take.
    std::vector<SFieldInfo> officialFields;
    // Swapped out here and back in after the clearing. For a grid match both lists are empty by
    // then, and InstallGrid fills the list later.
    if (d.fieldNumber >= 0)
        officialFields.swap(g_FieldList);
    ClearMatchForTest();
    g_FieldList.swap(officialFields);
    g_Random.Seed(d.seed);
    // The starting decks built below draw from this generator, so it has to be seeded before the
    // seats are filled.
    std::srand(d.seed);
    SMersenneTwister rng(d.seed);
    g_GameMode = d.gameMode;

    Game_CreatePlayerRecords(int(d.seats.size()));
    const std::vector<int32_t> turns = d.turnSlots.empty() ? DrawOrderOfFour(rng) : d.turnSlots;
    // Drawn second from the same generator. If the turn order is given but this one is not, the
    // homes get the first shuffle, the one the turns would have had.
    const std::vector<int32_t> homes = d.homeSlots.empty() ? DrawOrderOfFour(rng) : d.homeSlots;
    for (size_t i = 0; i < d.seats.size(); ++i) {
        const SMatchSeat& seat = d.seats[i];
        CInGamePlayer& p = g_Players[i];
        p.controllerKind = seat.controllerKind;
        p.unitId = seat.unitId;
        p.looks[0] = seat.looks[0];
        p.looks[1] = seat.looks[1];
        p.teamId = seat.teamId;
        p.coopRole = seat.coopRole;
        EncodeName(seat.name, p.encodedName);
        if (seat.deck.empty()) {
            // The co-op role counts only in mode 3; other modes pass -1.
            Rule_BuildStartingDeck(seat.unitId, p.deck, 10, d.gameMode == 3 ? seat.coopRole : -1);
        } else {
            // A given deck is brought to ten cards: one of three is filled up with seven of card
            // 150, and cards past the tenth are ignored.
            for (size_t k = 0; k < 10; ++k)
                p.deck[k] = k < seat.deck.size() ? seat.deck[k] : 150;
        }
        // A seat beyond the end of an order falls back to its own index for the turn and to 4 for
        // the home.
        p.turnSlot = i < turns.size() ? turns[i] : int32_t(i);
        p.homeSlot = i < homes.size() ? homes[i] : 4;
        // With several such seats the last one wins; with none the local player stays 0 from the
        // clearing.
        if (seat.controllerKind == 1)
            g_LocalPlayer = int32_t(i);
    }

    if (d.fieldNumber >= 0) {
        g_MatchFieldNumber = d.fieldNumber;
    } else {
        InstallGrid(d.grid.width > 0 ? d.grid : RingGrid());
        g_MatchFieldNumber = 0;
    }
    g_RoomBoardEvents.on = d.boardEventsOn ? 1 : 0;
    g_RoomBoardEvents.first = d.boardEvents[0];
    g_RoomBoardEvents.second = d.boardEvents[1];
    g_RoomBoardEvents.third = d.boardEvents[2];
    g_RoomNpcVariant = d.npcVariant;
    const int poolSize = d.gameMode == 1 ? 54 : 48;
    const std::vector<uint8_t> order = d.cardOrder.empty() ? DrawCardOrder(d.seed, poolSize) : d.cardOrder;
    // The copy has no bounds check, so a given order must fit g_MatchCardOrder. Places after a
    // shorter order keep the zeros from the clearing.
    std::copy(order.begin(), order.end(), g_MatchCardOrder);
    g_ResumeMatch = d.resume ? 1 : 0;

    g_Game.sceneId = SCENE_MATCH;
    g_Game.sceneInit = 1;
    // Has to come last, since it works from the globals filled above.
    Match_SetupNewMatch();
}

} // namespace testsupport
