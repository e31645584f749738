// The full-state snapshot: a match set up differently takes the host's whole shared state from it
// (the same state hash), and what does not hold together is refused or left out before it
// reaches the match.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/field_info.h"
#include "board/panel.h"
#include "engine/byte_order.h"
#include "match/match_state_hash.h"
#include "match/state/field_npc.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/snapshot_board_block.h"
#include "online/snapshot_panel_state.h"
#include "online/snapshot_player_block.h"
#include "online/state_snapshot.h"
#include "rules/field_effects.h"
#include "tests/support/match_fixture.h"

namespace {

// Byte offsets inside one player block: the number of cards in hand is the byte at 11, the hand's
// records follow from 12 in steps of four bytes, and the byte at 317 holds 50 plus the index of
// the member record that took the seat over.
constexpr std::size_t kPlayerBlockHandCount = 11, kPlayerBlockHand = 12, kPlayerBlockTakeover = 317;

// Two descriptions differ in the seed alone: the seats hold units 100 to 103 in both, so whatever
// else differs between the two matches comes from the seed.
testsupport::SMatchDescription Description(uint32_t seed)
{
    testsupport::SMatchDescription d;
    d.seed = seed;
    for (int i = 0; i < 4; ++i)
        d.seats[size_t(i)].unitId = 100 + i;
    return d;
}

// Gives board indexes in ascending order and skips cells that are not panels, so panels[5] is the
// sixth real panel and not board cell 5. Callers take entries up to 10 unchecked, so the field
// needs at least eleven real panels.
std::vector<int> RealPanels()
{
    std::vector<int> panels;
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (g_Board.panels[i].IsPanel())
            panels.push_back(int(i));
    return panels;
}

class StateSnapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SetUpMatch(Description(7));
        // Four blank records are enough for the seats; a test that names a spectator's record (4
        // and up) has to enlarge the list first.
        g_LobbyMembers.assign(4, SLobbyMember());
        g_SessionId = 0x5151;
    }
    void TearDown() override
    {
        g_LobbyMembers.clear();
        testsupport::ClearMatchForTest();
    }

    // A match some chapters in: effects, board events, a lighter pile, moved and hurt players
    // with other hands, and panels with a trap, a bomb, a kind change and a card object.
    void PlaySomeChapters()
    {
        // Both ids come from decks in play because applying a snapshot drops cards it does not
        // know; an invented id would be lost on the way and the hashes could not agree.
        const int32_t card = g_Players[0].deck[0], other = g_Players[1].deck[1];
        g_FieldEffects.push_back({card, 3, 1, -1, 0});
        g_ActiveBoardEvents.push_back({6, 2});
        // The pile must hold at least five cards here, since the unsigned size would wrap around
        // below zero.
        g_DrawPile.resize(g_DrawPile.size() - 5);
        g_ChapterCounter = 6;
        g_MatchState.tallies.bossAppeared[0] = g_MatchState.tallies.bossAppeared[1] = 1;
        g_MatchState.tallies.lostStarsTotal = 14;
        const std::vector<int> panels = RealPanels();
        CInGamePlayer& p = g_Players[1];
        p.panel = p.nextPanel = panels[5];
        p.stars = p.shownStars = 37;
        p.level = 2;
        p.wins = 3;
        // Two different cards with opposite values in their other two fields, so a mix-up of the
        // records or of those fields changes the hand.
        p.hand = {{card, 1, 0}, {other, 0, 1}};
        p.statusEffects.push_back({other, 2, 0, 3, 1});
        p.hp = p.maxHp - 1;
        p.cardsUsed = 4;
        p.koMark = 1;
        // 50 plus the member record's index: 52 names record 2, which exists in the list of four.
        p.takeoverMember = 52;
        p.usedKind5Cards = {card};
        p.eventVariables.Add(2); // the crossover event's players met (its battles ask the list)
        p.eventVariables.Add(0);
        g_Players[2].autoPlay = 1;
        g_Players[3].hand.clear();
        // The trap, the bomb, the kind change and the card object each get a panel of their own
        // (entries 3, 8, 9 and 10), apart from the one player 1 stands on (entry 5).
        CPanel& trap = g_Board.panels[size_t(panels[3])];
        trap.card.cardId = card;
        trap.card.owner = 2;
        trap.card.age = 1;
        g_Board.panels[size_t(panels[8])].bomb.present = 1;
        g_Board.panels[size_t(panels[8])].bomb.countdown = 3;
        g_Board.panels[size_t(panels[9])].PushKindChange(Board_MakeKindChange(6, 2, false));
        g_Board.panels[size_t(panels[10])].AddObject(
            CPanelCardObject(uint16_t(other), int8_t(3), uint8_t(0), panels[10], g_Board.panels[size_t(panels[10])].GetPosition()));
        // The field may have no neutral unit, and then this part of the state is left as it was
        // set up.
        if (!g_FieldNpcs.empty()) {
            g_FieldNpcs[0].hp = 1;
            g_FieldNpcs[0].stars = 9;
        }
    }
};

// The snapshot and the panel message are taken as bytes and the host's hash as a number before the
// match is replaced, so nothing compared later still points into the first match. The full state
// needs both: the board block and four player blocks from the snapshot, then the parsed panel
// lists.
TEST_F(StateSnapshot, AMatchSetUpOtherwiseTakesTheHostsSharedState)
{
    PlaySomeChapters();
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    const std::vector<uint8_t> panels = Net_BuildPanelState();
    const uint64_t host = Match_ComputeSharedStateHash();
    EXPECT_EQ(Match_GetLeU16(snapshot.bytes), 0x5151);

    // Another seed: other decks, homes and pile.
    testsupport::SetUpMatch(Description(8));
    g_LobbyMembers.assign(4, SLobbyMember());
    // Without this difference the final comparison would also pass if applying did nothing.
    ASSERT_NE(Match_ComputeSharedStateHash(), host);
    SPanelStateLists lists;
    ASSERT_TRUE(Net_ParsePanelState(panels.data(), panels.size(), lists));
    ASSERT_TRUE(Net_ApplyBoardBlock(snapshot.BoardBlock()));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Net_ApplyPlayerBlock(snapshot.PlayerBlock(i), i));
    Net_ApplyPanelState(lists);
    EXPECT_EQ(Match_ComputeSharedStateHash(), host);
    // Read directly from the players, these checks hold whether or not the shared hash covers the
    // field.
    EXPECT_EQ(g_Players[1].takeoverMember, 52) << "spectator record 2";
    EXPECT_EQ(g_Players[1].shownStars, 37);
    EXPECT_EQ(g_Players[2].autoPlay, 1);
    const CPlayerEventVariables_VBK2019& met = g_Players[1].eventVariables;
    EXPECT_EQ(met.values.size(), 2u);
    EXPECT_TRUE(met.Contains(0) && met.Contains(2) && !met.Contains(1));
    // Player 0 met nobody, so an empty list here shows that player 1's entries did not spill into
    // another seat's.
    EXPECT_TRUE(g_Players[0].eventVariables.values.empty());
}

// The player slots of an in-match join at 8 (a seat taken over shows its taking member) and the
// game set-up the players started with at 592, each readable where the byte map puts it.
TEST_F(StateSnapshot, ThePlayerSlotsAndTheGameSetUpTravelAtTheirOffsets)
{
    // Eight records, because the takeover value 55 names record 5, which a list of four would not
    // have.
    g_LobbyMembers.assign(8, SLobbyMember());
    g_LobbyMembers[1].steamId = 0x0110000100000701ull;
    g_LobbyMembers[1].state = 1;
    g_LobbyMembers[5].steamId = 0x0110000100000705ull;
    g_LobbyMembers[5].state = 2;
    g_LobbyMembers[5].level = 33;
    g_Players[1].takeoverMember = 55;
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    SPlayerSlots slots;
    // The parts lie end to end: the slots take 584 bytes from 8 and so end at 592, and the set-up
    // takes 298 bytes from there and ends at 890, where the board block starts. A change to the
    // size of one part moves everything after it.
    ASSERT_TRUE(Net_ReadPlayerSlots(snapshot.bytes + 8, 584, slots));
    EXPECT_EQ(slots.kind, 5);
    EXPECT_EQ(slots.members[1].steamId, g_LobbyMembers[5].steamId) << "seat 1's entry is its taking member's";
    EXPECT_EQ(slots.members[1].level, 33);
    // The taking member appears twice: in the entry of the seat it plays and still in its own
    // entry.
    EXPECT_EQ(slots.members[5].steamId, g_LobbyMembers[5].steamId);
    SGameSetup setup;
    ASSERT_TRUE(Net_ReadGameSetup(snapshot.bytes + 592, 298, setup));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(setup.players[i].unitId, g_Players[size_t(i)].unitId) << i;
        EXPECT_EQ(setup.players[i].deck[9], g_Players[size_t(i)].deck[9]) << i;
    }
    EXPECT_EQ(setup.field, g_MatchFieldNumber);
    EXPECT_EQ(Match_GetLeU16(snapshot.bytes), 0x5151);
    EXPECT_EQ(Match_GetLeU16(snapshot.bytes + 890 + 1026), g_ChapterCounter) << "the board block follows at 890";
}

// Byte 0 of the board block counts the field-wide effects and their 20 entries of six bytes start
// at 2, so entry 19 has its extra value at 2 + 114 + 4 = 120 and the list ends at 122, where the
// count of board events stands.
TEST_F(StateSnapshot, AnEmptyListStillCarriesItsInitialEntries)
{
    g_FieldEffects.clear();
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    EXPECT_EQ(snapshot.BoardBlock()[0], 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(snapshot.BoardBlock()[2 + 6 * i + 4], 0xFF) << "entry " << i << "'s extra value is -1";
    // An effect is put into the match first, so the empty list afterwards shows that a count of 0
    // clears what was there and that the 20 filler entries are not taken for effects.
    g_FieldEffects.push_back({g_Players[0].deck[0], 1, 0, -1, 0});
    ASSERT_TRUE(Net_ApplyBoardBlock(snapshot.BoardBlock()));
    EXPECT_TRUE(g_FieldEffects.empty()) << "only the count is read";
}

// A board block that does not hold together changes nothing.
TEST_F(StateSnapshot, BoardBlockCountsBeyondTheirListsAreRefusedWhole)
{
    PlaySomeChapters();
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    const uint64_t before = Match_ComputeSharedStateHash();
    // Each count is one past what its list holds (20 effects, 10 events, 20 units, 200 cards), and
    // the last one is negative. The offsets follow from the layout: ten events of two bytes from
    // 123 end at 143, the count of neutral units.
    const std::vector<std::function<void(uint8_t*)>> faults = {
        [](uint8_t* b) { b[0] = 21; },                    // field-wide effects
        [](uint8_t* b) { b[122] = 11; },                  // board events
        [](uint8_t* b) { b[143] = 21; },                  // neutral units
        [](uint8_t* b) { Match_PutLe16(b + 624, 201); }, // draw pile
        [](uint8_t* b) { Match_PutLe16(b + 624, -1); },
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        SStateSnapshot bad = snapshot;
        faults[i](bad.BoardBlock());
        // Moves the match away from the snapshot before the hash is taken. If the two were still
        // equal, a block applied in part would leave the same hash and pass unnoticed.
        g_DrawPile.push_back(1);
        const uint64_t now = Match_ComputeSharedStateHash();
        EXPECT_FALSE(Net_ApplyBoardBlock(bad.BoardBlock())) << "fault " << i;
        EXPECT_EQ(Match_ComputeSharedStateHash(), now) << "fault " << i;
    }
    (void)before;
}

// Unlike a count that is too high, an entry that names nothing does not refuse the block: it is
// dropped and the rest is applied. Of the three pile cards 1, 60002 and a deck card, the first and
// the last remain, in that order.
TEST_F(StateSnapshot, UnknownCardsAndBoardEventsAreLeftOut)
{
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    uint8_t* b = snapshot.BoardBlock();
    b[0] = 1;
    Match_PutLe16(b + 2, 60001); // no such card
    b[122] = 2;
    b[123] = 6, b[124] = 1;
    b[125] = 77, b[126] = 1; // no such board event
    Match_PutLe16(b + 624, 3);
    Match_PutLe16(b + 626, 1); // a hyper card
    Match_PutLe16(b + 628, 60002);
    Match_PutLe16(b + 630, g_Players[0].deck[0]);
    ASSERT_TRUE(Net_ApplyBoardBlock(b));
    EXPECT_TRUE(g_FieldEffects.empty());
    ASSERT_EQ(g_ActiveBoardEvents.size(), 1u);
    EXPECT_EQ(g_ActiveBoardEvents[0].eventId, 6);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{1, g_Players[0].deck[0]}));
}

// Each fault spoils one field of an otherwise good block for player 2, which must then be refused
// before any of it reaches the player.
TEST_F(StateSnapshot, PlayerBlocksTheMatchCannotHoldAreRefusedWhole)
{
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    struct SFault {
        const char* what;
        std::size_t at;
        int32_t value;
        // Chooses a 16-bit write over a single byte. Panel 500 needs it, as a byte would keep only
        // 244; a small negative such as -5 fits a byte as 251 and is read back as signed.
        bool wide;
    };
    const SFault faults[] = {
        {"panel beyond the board", 0, 500, true},
        {"negative panel", 0, -3, true},
        {"home beyond the board", 8, 300, true},
        {"hand of 21", 11, 21, false},
        {"21 status effects", 112, 21, false},
        {"36 used cards", 234, 36, false},
        {"home slot 4", 326, 4, false},
        {"turn slot 9", 327, 9, false},
        {"negative hit points", 313, -5, false},
        {"negative steps", 328, -100, false},
        {"negative chips banked", 330, -32768, true},
        {"negative chips carried", 332, -1, true},
        {"chips carried past 9999", 332, 10000, true},
    };
    for (const SFault& f : faults) {
        SStateSnapshot bad = snapshot;
        uint8_t* block = bad.PlayerBlock(2);
        if (f.wide)
            Match_PutLe16(block + f.at, f.value);
        else
            block[f.at] = uint8_t(f.value);
        // Set after the snapshot was built, so a block that was applied in part before its refusal
        // would overwrite it with the snapshot's count.
        g_Players[2].stars = 1234;
        EXPECT_FALSE(Net_ApplyPlayerBlock(block, 2)) << f.what;
        EXPECT_EQ(g_Players[2].stars, 1234) << f.what;
    }
    // The block itself is good here; the record number alone causes the refusal.
    EXPECT_FALSE(Net_ApplyPlayerBlock(snapshot.PlayerBlock(0), 4)) << "records 0..3 only";
}

// These values are mended one by one and the block is still accepted: an unknown card leaves the
// hand and the next one moves up to index 0, level 40 becomes 5, and a takeover or a marked panel
// that does not exist becomes -1. A standing panel beyond the board, by contrast, refuses the
// whole block.
TEST_F(StateSnapshot, PlayerBlockEntriesThatNameNothingAreRepairedOrLeftOut)
{
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    uint8_t* block = snapshot.PlayerBlock(1);
    block[kPlayerBlockHandCount] = 2;
    Match_PutLe16(block + kPlayerBlockHand, 60003);
    Match_PutLe16(block + kPlayerBlockHand + 4, g_Players[0].deck[2]);
    block[kPlayerBlockTakeover] = 77; // no spectator 27
    block[2] = 40;                    // level
    // The hit points are held to the maximum that arrives in the same block, so 9 against 5 gives
    // 5.
    block[325] = 5;                   // maximum hit points
    block[313] = 9;                   // hit points
    Match_PutLe16(block + 352, 900);  // marked panel
    ASSERT_TRUE(Net_ApplyPlayerBlock(block, 1));
    const CInGamePlayer& p = g_Players[1];
    ASSERT_EQ(p.hand.size(), 1u);
    EXPECT_EQ(p.hand[0].cardId, g_Players[0].deck[2]);
    EXPECT_EQ(p.takeoverMember, -1);
    EXPECT_EQ(p.level, 5);
    EXPECT_EQ(p.hp, 5);
    EXPECT_EQ(p.markedPanel, -1);
}

// The message starts with its own length in 16 bits, and the first section's length in bytes
// stands at 4. Both must agree with the bytes that are really there.
TEST_F(StateSnapshot, PanelStateMessagesThatDoNotAddUpAreRefused)
{
    PlaySomeChapters();
    const std::vector<uint8_t> good = Net_BuildPanelState();
    SPanelStateLists lists;
    ASSERT_TRUE(Net_ParsePanelState(good.data(), good.size(), lists));
    // The third fault also corrects the stated length to 6, so the length check passes and the
    // missing sections themselves have to be noticed.
    const std::vector<std::function<void(std::vector<uint8_t>&)>> faults = {
        [](std::vector<uint8_t>& m) { m.push_back(0); },                          // longer than it says
        [](std::vector<uint8_t>& m) { Match_PutLe16(m.data(), int32_t(m.size()) + 1); },
        [](std::vector<uint8_t>& m) { m.resize(6); Match_PutLe16(m.data(), 6); }, // sections missing
        [](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + 4, 7); },          // not whole records
        [](std::vector<uint8_t>& m) { Match_PutLe16(m.data() + 4, 0xFFF0); },     // past the end
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        std::vector<uint8_t> bad = good;
        faults[i](bad);
        EXPECT_FALSE(Net_ParsePanelState(bad.data(), bad.size(), lists)) << "fault " << i;
        // The good parse above filled the lists, so the first pass also shows that a refused
        // message clears what they held and leaves no old records to be applied.
        for (const std::vector<uint8_t>& s : lists.sections)
            EXPECT_TRUE(s.empty()) << "fault " << i;
    }
}

// The list is built by hand and never goes through the parser, so applying it has to check the
// panel index itself. The record for panel 500 comes first: skipping it must move on by exactly
// one record of six bytes for the good one to be found.
TEST_F(StateSnapshot, RecordsOfPanelsTheBoardDoesNotHaveAreSkipped)
{
    const int panel = RealPanels()[2];
    const int32_t card = g_Players[0].deck[0];
    SPanelStateLists lists;
    for (int index : {500, panel}) {
        std::vector<uint8_t>& s = lists.sections[1];
        const size_t at = s.size();
        s.resize(at + 6);
        Match_PutLe16(&s[at], index);
        Match_PutLe16(&s[at + 2], card);
        s[at + 4] = 2;
    }
    Net_ApplyPanelState(lists);
    size_t objects = 0;
    for (const CPanel& p : g_Board.panels)
        objects += p.cardObjects.size();
    EXPECT_EQ(objects, 1u);
    EXPECT_EQ(g_Board.panels[size_t(panel)].cardObjects.size(), 1u);
}

// The castle mode's snow piles as the growth rule leaves them: a full pile prepared for a level it
// never reaches, a pile prepared on a bare panel, one collected after it was prepared, and a
// first pile collected before the next was prepared (its panel still names level 0, bare as the
// prepared one). A member rebuilt from the panel state shows each as the host does.
TEST_F(StateSnapshot, SnowPilesTravelWithTheirNextLevel)
{
    testsupport::SMatchDescription d = Description(7);
    d.gameMode = 5;
    testsupport::SetUpMatch(d);
    const std::vector<int> panels = RealPanels();
    // Looks the panel up in the board at each call, so it also works on the match set up anew
    // further down; the same description gives the same panel indexes.
    const auto pile = [&](size_t k) -> CPanelSnow& { return g_Board.panels[size_t(panels[k])].snow; };
    // A bare panel is level -1, so four rounds of preparing and growing lead over 0, 1 and 2 to 3,
    // the highest level. The further preparation below shows no next level.
    for (int i = 0; i < 4; ++i) { // grown to the top, and prepared once more
        pile(0).PrepareNextLevel();
        pile(0).ChangeLevel(true);
    }
    pile(0).PrepareNextLevel();
    pile(1).PrepareNextLevel(); // prepared, not grown yet
    pile(2).PrepareNextLevel();
    pile(2).ChangeLevel(true);
    pile(2).PrepareNextLevel();
    pile(2).ChangeLevel(false); // collected while the next level showed
    pile(3).PrepareNextLevel();
    pile(3).ChangeLevel(true);
    pile(3).ChangeLevel(false); // collected before the next level was prepared
    const int expectedLevel[] = {3, -1, -1, -1};
    const bool expectedPreview[] = {false, true, false, false};
    for (size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(pile(k).GetLevel(), expectedLevel[k]) << k;
        ASSERT_EQ(pile(k).ShowsNextLevel(), expectedPreview[k]) << k;
    }
    // The pending level alone cannot tell these two apart: both name level 0, yet only pile 1
    // shows it. A member therefore needs to learn from the message whether the next level is
    // showing.
    ASSERT_EQ(pile(1).GetPendingLevel(), pile(3).GetPendingLevel());
    const std::vector<uint8_t> message = Net_BuildPanelState();
    const uint64_t host = Match_ComputeSharedStateHash();

    // The same description and seed this time, so the snow is the only difference and the panel
    // message alone must bring the hashes together.
    testsupport::SetUpMatch(d);
    g_LobbyMembers.assign(4, SLobbyMember());
    SPanelStateLists lists;
    ASSERT_TRUE(Net_ParsePanelState(message.data(), message.size(), lists));
    Net_ApplyPanelState(lists);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pile(k).GetLevel(), expectedLevel[k]);
        EXPECT_EQ(pile(k).ShowsNextLevel(), expectedPreview[k]);
    }
    // The preview's sprite is a pointer into this process's own table, so it has to be found again
    // from the level when the panel state is applied.
    EXPECT_EQ(pile(1).next, &g_SnowPileSprites[0][0]);
    EXPECT_EQ(Match_ComputeSharedStateHash(), host);
    // The prepared bare panel grows the pile it showed.
    pile(1).ChangeLevel(true);
    // Growing turns the sprite that was previewed into the current one. This comes after the hash
    // comparison because it changes the pile.
    EXPECT_EQ(pile(1).current, &g_SnowPileSprites[0][0]);
}

} // namespace
