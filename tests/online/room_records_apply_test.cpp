// A member applies what the host sends of the room: the room settings and the game setup with
// the repairs of values a peer may have sent wrong and the refusal of those that would write
// out of bounds, and the player slots with the chat lines, sounds and countdown they start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "online/chat.h"
#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "online/steam/session_packets.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"
#include "text/text_format.h"

namespace {

// The low byte of an id gives the member its name in Slots, so the four must differ there: kA ends
// in 0x0A and becomes "M10", kB "M11", kC "M12".
constexpr uint64_t kHost = 0x0110000100000101ull, kA = 0x0110000100000A0Aull, kB = 0x0110000100000B0Bull,
                   kC = 0x0110000100000C0Cull;

// Writes exactly ten codes whatever the length of the text: a longer name is cut, a shorter one is
// filled up with kNameCodePad. The caller's buffer must hold ten bytes.
void EncodeName(const std::string& text, uint8_t* code)
{
    for (std::size_t i = 0; i < 10; ++i)
        code[i] = i < text.size() ? uint8_t(Text_CharToNameCode(text[i])) : uint8_t(kNameCodePad);
}

// The functions under test write to process-wide globals, so the fixture sets the ones it relies
// on before each test and puts them back after it. The helpers send their structs through the real
// block writers, which makes each test cover the path from bytes to globals.
class RoomRecordsApply : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // Eight free records: 0 to 3 belong to the seats and 4 to 7 to spectators. A spectator's
        // local slot is 50 plus its record, so record 4 is slot 54.
        g_LobbyMembers.assign(8, SLobbyMember());
        g_ChatSystemLines.clear();
        // A fixed clock value, so the time stamped on the host's record can be compared exactly.
        g_FrameTickCount = 50000;
        m_Own = Net_GetLocalSteamId();
    }
    void TearDown() override
    {
        g_LobbyMembers.clear();
        g_ChatSystemLines.clear();
        // Applying room settings makes this machine a member and clears the flag; it is set again
        // so that the next test does not start as a member.
        g_IsMatchHost = 1;
        MatchTest::TearDown();
    }
    // A packet that passes unrepaired; each test then changes just the values it is about. The
    // session 900 differs from what the globals hold beforehand, so taking it can be seen.
    static SRoomSettings Settings()
    {
        SRoomSettings s;
        s.receiverSlot = 2;
        s.field = 5;
        s.playerCount = 4;
        s.speedFactor = 4;
        s.gameSpeed = 3;
        s.hostIndex = 0;
        s.sessionId = 900;
        return s;
    }
    // With first true the packet counts as the join reply, which also sets the local slot and the
    // join flag; otherwise it is a later update.
    static ERoomSettingsApply Apply(const SRoomSettings& s, bool first, SRoomSettings* applied = nullptr)
    {
        const SRoomSettingsBlock b = Net_WriteRoomSettings(s);
        return Net_ApplyRoomSettings(b.data(), b.size(), first, applied);
    }
    // A block of the room as it stands: connected members as given, players of kind 2.
    static SPlayerSlots Slots(const std::vector<std::pair<int, uint64_t>>& members)
    {
        // Members not listed keep their defaults, id 0 and state 0. Leaving somebody out of the
        // list is therefore how a test makes that member leave.
        SPlayerSlots s;
        for (int i = 0; i < 4; ++i)
            s.players[i].controllerKind = 2;
        for (const auto& [record, id] : members) {
            SSlotMemberEntry& e = s.members[record];
            e.steamId = id;
            // State 1 is a member in a seat, state 2 a spectator; the record number decides which,
            // as in the room itself.
            e.state = record < 4 ? 1 : 2;
            e.unitId = 100;
            const std::string name = "M" + std::to_string(id & 0xFF);
            EncodeName(name, e.nameCode);
        }
        return s;
    }
    // The defaults are the common case: the member is looking at a room page, where sounds are
    // given, and no match is under way.
    SSlotApplyOutcome ApplySlots(const SPlayerSlots& s, bool first, bool onMemberPage = true, bool underWay = false)
    {
        const SPlayerSlotsBlock b = Net_WritePlayerSlots(s);
        return Net_ApplyPlayerSlots(b.data(), b.size(), first, onMemberPage, underWay);
    }
    uint64_t m_Own = 0;
};

TEST_F(RoomRecordsApply, RoomSettingsRepairsWhatAPeerMaySendWrong)
{
    // Each row sends five values and names the five that must come out. The speed is repaired
    // before the factor is drawn from it: speed 9 becomes 4, and factor 0 then becomes 6, the
    // factor of speed 4. A valid factor stays even when the speed was wrong, as in "speed 0".
    struct Case {
        const char* what;
        int16_t field, gameSpeed;
        uint8_t factor, mode;
        int16_t players;
        int16_t wantField, wantSpeed;
        uint8_t wantFactor, wantMode;
        int16_t wantPlayers;
    } cases[] = {
        {"as sent", 5, 3, 4, 2, 3, 5, 3, 4, 2, 3},
        {"field 49", 49, 3, 4, 0, 4, 0, 3, 4, 0, 4},
        {"random field kept", -1, 3, 4, 0, 4, -1, 3, 4, 0, 4},
        {"field -2", -2, 3, 4, 0, 4, 0, 3, 4, 0, 4},
        {"speed 0", 5, 0, 6, 0, 4, 5, 4, 6, 0, 4},
        {"factor 5: the room speed's", 5, 2, 5, 0, 4, 5, 2, 3, 0, 4},
        {"factor 0 and speed 9", 5, 9, 0, 0, 4, 5, 4, 6, 0, 4},
        {"game mode 6", 5, 3, 4, 6, 4, 5, 3, 4, 0, 4},
        {"no players", 5, 3, 4, 0, 0, 5, 3, 4, 0, 1},
        {"seven players", 5, 3, 4, 0, 7, 5, 3, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SRoomSettings s = Settings();
        s.field = c.field;
        s.gameSpeed = c.gameSpeed;
        s.speedFactor = c.factor;
        s.gameMode = c.mode;
        s.playerCount = c.players;
        SRoomSettings applied;
        // A wrong value does not cost the packet: each row must be applied, with the repaired
        // values in its place.
        ASSERT_EQ(Apply(s, true, &applied), ERoomSettingsApply::Applied);
        EXPECT_EQ(applied.field, c.wantField);
        // The repaired value has to reach both the struct handed back and the global, or the two
        // would disagree about the room.
        EXPECT_EQ(g_MatchFieldNumber, c.wantField);
        EXPECT_EQ(applied.gameSpeed, c.wantSpeed);
        EXPECT_EQ(applied.speedFactor, c.wantFactor);
        EXPECT_EQ(g_GameMode, c.wantMode);
        EXPECT_EQ(g_RoomPlayerCount, c.wantPlayers);
    }
}

TEST_F(RoomRecordsApply, RoomSettingsTakeTheSessionAndOnlyTheJoinReplySetsTheLocalSlot)
{
    SRoomSettings s = Settings();
    // Slot 55 is the spectator of record 5, a valid receiver although no seat has that number.
    s.receiverSlot = 55;
    s.inMatchJoin = 1;
    s.isPrivate = 1;
    s.eventsOn = 1;
    s.events[0] = 3;
    s.events[1] = -2;
    // One value of each sort: 3 is an event of the table, -2 means a random one and is kept, and
    // 99 lies outside the table and becomes 0.
    s.events[2] = 99;
    // Starts as host on purpose, so that the 0 expected below must come from applying the packet.
    g_IsMatchHost = 1;
    ASSERT_EQ(Apply(s, true), ERoomSettingsApply::Applied);
    EXPECT_EQ(g_LocalPlayer, 55);
    EXPECT_EQ(g_InMatchJoin, 1);
    EXPECT_EQ(g_IsMatchHost, 0);
    EXPECT_EQ(g_SessionId, 900);
    EXPECT_EQ(g_RoomIsPrivate, 1);
    EXPECT_EQ(g_HostMemberIndex, 0);
    // The packet counts as a sign of life from the host, so the record it names gets the current
    // tick.
    EXPECT_EQ(g_LobbyMembers[0].lastHeardTime, 50000u);
    EXPECT_EQ(g_RoomBoardEvents.first, 3);
    EXPECT_EQ(g_RoomBoardEvents.second, -2); // the random event stays
    EXPECT_EQ(g_RoomBoardEvents.third, 0);
    // A later packet keeps the slot and the join flag, and sets the local seat's status.
    s.receiverSlot = -1;
    // The opposite of what the join reply said, to show that a later packet leaves the flag alone.
    s.inMatchJoin = 0;
    g_LocalPlayer = 2;
    // Any status but 1 would do here; it makes the change to 1 visible.
    g_Players[2].seatState = 4;
    ASSERT_EQ(Apply(s, false), ERoomSettingsApply::Applied);
    EXPECT_EQ(g_LocalPlayer, 2);
    EXPECT_EQ(g_InMatchJoin, 1);
    EXPECT_EQ(g_Players[2].seatState, 1);
}

TEST_F(RoomRecordsApply, RoomSettingsNamingNoRecordAreRefusedWhole)
{
    // The host must be one of the four seat records and that record must exist: 4 fails even with
    // eight records, and 3 fails with three but passes with four. The receiver is checked in the
    // join reply alone, where -1, 4, 53 and 58 name no record; the last row sends 58 in a later
    // packet and is applied.
    struct Case {
        int16_t receiver, host;
        std::size_t members;
        bool first;
        ERoomSettingsApply want;
    } cases[] = {
        {2, 4, 8, true, ERoomSettingsApply::BadHostIndex},    {2, -1, 8, false, ERoomSettingsApply::BadHostIndex},
        {2, 3, 3, false, ERoomSettingsApply::BadHostIndex},   {2, 3, 4, false, ERoomSettingsApply::Applied},
        {4, 0, 8, true, ERoomSettingsApply::BadReceiverSlot}, {53, 0, 8, true, ERoomSettingsApply::BadReceiverSlot},
        {58, 0, 8, true, ERoomSettingsApply::BadReceiverSlot}, {-1, 0, 8, true, ERoomSettingsApply::BadReceiverSlot},
        {57, 0, 8, true, ERoomSettingsApply::Applied},         {58, 0, 8, false, ERoomSettingsApply::Applied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receiver) + " " + std::to_string(c.host) + " " + std::to_string(c.members));
        g_LobbyMembers.assign(c.members, SLobbyMember());
        // Neither 1 nor slot 0 is sent in a refused row, so a packet that was taken in part before
        // its refusal would show in these globals.
        g_SessionId = 1;
        g_LocalPlayer = 0;
        SRoomSettings s = Settings();
        s.receiverSlot = c.receiver;
        s.hostIndex = c.host;
        EXPECT_EQ(Apply(s, c.first), c.want);
        if (c.want != ERoomSettingsApply::Applied) {
            EXPECT_EQ(g_SessionId, 1); // nothing taken
            EXPECT_EQ(g_LocalPlayer, 0);
        }
    }
    const SRoomSettingsBlock b = Net_WriteRoomSettings(Settings());
    // The last value stands at offset 448, so 449 bytes would hold them all. They are still too
    // few, because the block counts with its full length.
    EXPECT_EQ(Net_ApplyRoomSettings(b.data(), 449, true, nullptr), ERoomSettingsApply::Short);
}

TEST_F(RoomRecordsApply, GameSetupEntriesAreRepairedToWhatTheTablesHold)
{
    // Nearly every value lies just outside its range, and a few good ones stand between them to
    // show that a repair leaves its neighbours alone.
    SGameSetupEntry sent;
    sent.exists = 1;
    sent.unitId = 99999;
    for (int32_t& c : sent.deck)
        c = 101;
    // One unknown card among nine good ones: the fallback card replaces this one and the rest of
    // the deck stays.
    sent.deck[3] = 9999;
    sent.looks[0] = Match_InitUnitLook(0, -1, 25, 0, 0);
    sent.diceSkin = 60;
    sent.homeMark = 24;
    sent.team = -1; // no team: the byte carries it signed
    sent.coopRole = 7;
    sent.coopLevel = 0;
    // The counters are held to 0 to 99, each for itself: -1 becomes 0, 100 becomes 99 and 50
    // stays.
    sent.counters[0] = -1;
    sent.counters[1] = 100;
    sent.counters[2] = 50;
    sent.favouriteCandy = 4;
    sent.petId = 287;
    sent.displayPosition = 4;
    SGameSetup setup;
    setup.players[0].exists = 1; // the list ends at the first entry that does not exist
    setup.players[1] = sent;
    setup.field = 49;
    // The same -2 goes into both event lists, because they are treated differently: here it
    // becomes 0, while the room's list keeps it.
    setup.events[0] = -2;
    setup.roomEvents[0] = -2;
    const SGameSetupBlock b = Net_WriteGameSetup(setup);
    SGameSetup applied;
    ASSERT_TRUE(Net_ApplyGameSetup(b.data(), b.size(), &applied));
    // This reference is read again after the second apply below, so g_Players must not be resized
    // in between.
    const CInGamePlayer& p = g_Players[1];
    EXPECT_EQ(p.unitId, 100);
    EXPECT_EQ(p.looks[0].hat, -1);
    EXPECT_EQ(p.diceSkin, 0);
    EXPECT_EQ(p.homeMark, 0);
    EXPECT_EQ(p.deck[3], kFallbackDeckCard);
    EXPECT_EQ(p.deck[0], 101);
    EXPECT_EQ(p.teamId, -1);
    EXPECT_EQ(p.coopRole, -1);
    EXPECT_EQ(p.coopLevel, 1);
    EXPECT_EQ(std::vector<int32_t>(p.abilityCooldowns, p.abilityCooldowns + 3), (std::vector<int32_t>{0, 99, 50}));
    EXPECT_EQ(applied.players[1].favouriteCandy, -1);
    EXPECT_EQ(p.petId, -1);
    EXPECT_EQ(p.turnSlot, 1); // its own seat
    EXPECT_EQ(g_MatchFieldNumber, 0);
    EXPECT_EQ(g_RoomBoardEvents.first, 0); // the match's events are drawn already
    EXPECT_EQ(applied.roomEvents[0], -2);  // the room's may still say "random"

    // In the co-op mode a role out of range is the first role; pets and levels in range stay.
    setup.gameMode = 3;
    // The role is still the 7 sent before, which gave -1 outside this mode. Level 40 is cut to 25,
    // the upper end, as 0 was raised to 1 above.
    setup.players[1].petId = 8005;
    setup.players[1].coopLevel = 40;
    const SGameSetupBlock coop = Net_WriteGameSetup(setup);
    // The struct handed back is optional; a caller interested in the globals alone passes null.
    ASSERT_TRUE(Net_ApplyGameSetup(coop.data(), coop.size(), nullptr));
    EXPECT_EQ(p.coopRole, 0);
    EXPECT_EQ(p.coopLevel, 25);
    EXPECT_EQ(p.petId, 8005);
    EXPECT_EQ(g_GameMode, 3);
    EXPECT_FALSE(Net_ApplyGameSetup(coop.data(), coop.size() - 1, nullptr));
}

TEST_F(RoomRecordsApply, PacketTwentyTakesTheCardOrderOnlyAsAPermutation)
{
    // The member's own order, 0 upward. It differs from all the orders sent, so it is clear
    // afterwards which of the two stands in the global.
    uint8_t local[kMatchCardOrderSize];
    for (int k = 0; k < kMatchCardOrderSize; ++k)
        g_MatchCardOrder[k] = local[k] = uint8_t(k);
    SGameSetupPacket p;
    for (std::size_t i = 0; i < 4; ++i)
        p.setup.players[i] = SGameSetupEntry{};
    // The pile has 48 cards, or 54 in game mode 1, and the order must hold each card once. With 54
    // sent in mode 0 the first 48 places run from 53 down to 6, which includes cards the pile
    // lacks. With 48 sent in mode 1 the unused places are 0, so card 0 comes up repeatedly.
    struct Case {
        const char* what;
        int mode, count;
        bool swapDuplicate;
        bool taken;
    } cases[] = {
        {"48 reversed", 0, 48, false, true},
        {"a card twice", 0, 48, true, false},
        {"54 in the chocolate mode", 1, 54, false, true},
        {"48 in the chocolate mode", 1, 48, false, false},
        {"54 in the standard mode", 0, 54, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An order taken in an earlier row would otherwise stay and be mistaken for this row's
        // result.
        std::copy(local, local + kMatchCardOrderSize, g_MatchCardOrder);
        p.setup.gameMode = uint8_t(c.mode);
        // Clears what a longer row left behind; without it the 48 cards would be followed by
        // remains of the 54.
        p.drawPileOrder.fill(0);
        for (int k = 0; k < c.count; ++k)
            p.drawPileOrder[std::size_t(k)] = uint8_t(c.count - 1 - k);
        // In the reversed 48, place 5 holds 42 and place 6 holds 41. After the copy 41 is there
        // twice and 42 is missing, with all values still in range.
        if (c.swapDuplicate)
            p.drawPileOrder[5] = p.drawPileOrder[6];
        p.npcVariant = 2;
        const SGameSetupPayload b = Net_WriteGameSetupPacket(p);
        // A refused card order does not refuse the packet: the setup and the variant are taken all
        // the same.
        ASSERT_TRUE(Net_ApplyGameSetupPacket(b.data(), b.size(), nullptr));
        // Compares the whole array, so with 48 cards the zeros after them must have been copied
        // too.
        EXPECT_EQ(std::equal(p.drawPileOrder.begin(), p.drawPileOrder.end(), g_MatchCardOrder), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(std::equal(local, local + kMatchCardOrderSize, g_MatchCardOrder));
        }
        EXPECT_EQ(g_RoomNpcVariant, 2);
    }
}

TEST_F(RoomRecordsApply, ASwitchFromSpectatorToSeatIsOnlyASwitch)
{
    g_LocalPlayer = 0;
    // The first apply merely fills the records; the lines it may have written are cleared before
    // the packet under test.
    ApplySlots(Slots({{0, m_Own}, {5, kA}}), true);
    g_ChatSystemLines.clear();
    // kA goes from spectator record 5 to seat 2. Members are compared by id, so this must not be
    // told as one leaving and another joining.
    const SSlotApplyOutcome out = ApplySlots(Slots({{0, m_Own}, {2, kA}}), false);
    ASSERT_EQ(g_ChatSystemLines.size(), 1u);
    // rfind from position 0 tests for a prefix, since the member's name follows the key.
    EXPECT_EQ(g_ChatSystemLines[0].rfind("CHAT_SYSTEM_SPECTATORSWITCHEDTOPLAYER", 0), 0u) << g_ChatSystemLines[0];
    EXPECT_EQ(out.sounds, std::vector<int>{22});
    EXPECT_EQ(g_LobbyMembers[2].steamId, kA);
    EXPECT_EQ(g_LobbyMembers[5].state, 0);
}

TEST_F(RoomRecordsApply, LeavesAndJoinsAreToldEachWithOneSoundForAll)
{
    g_LocalPlayer = 0;
    ApplySlots(Slots({{0, m_Own}, {1, kA}, {4, kB}}), true);
    g_ChatSystemLines.clear();
    // Both others are missing at once, a player and a spectator. Each gets its own line, but
    // sounds 2 and 149 are given once for the two.
    SSlotApplyOutcome out = ApplySlots(Slots({{0, m_Own}}), false);
    ASSERT_EQ(g_ChatSystemLines.size(), 2u);
    for (const std::string& line : g_ChatSystemLines)
        EXPECT_EQ(line.rfind("CHAT_SYSTEM_PLAYERHASLEFTGAME", 0), 0u) << line;
    EXPECT_EQ(out.sounds, (std::vector<int>{2, 149}));
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    // Off the member pages the leaves are told without sounds.
    ApplySlots(Slots({{0, m_Own}, {1, kA}}), false);
    out = ApplySlots(Slots({{0, m_Own}}), false, false);
    EXPECT_TRUE(out.sounds.empty());
    // Two joins: two lines; a voice or sound 150 each, and one sound 10.
    g_ChatSystemLines.clear();
    // Spectators joining in records 4 and 6. The lines follow the record order, so kB comes first,
    // as "M11".
    out = ApplySlots(Slots({{0, m_Own}, {4, kB}, {6, kC}}), false);
    ASSERT_EQ(g_ChatSystemLines.size(), 2u);
    EXPECT_EQ(g_ChatSystemLines[0], "CHAT_SYSTEM_PLAYERJOINEDLOBBY M11");
    // Counted instead of compared as a list, so the order of the sounds is left open.
    EXPECT_EQ(std::count(out.sounds.begin(), out.sounds.end(), 10), 1);
    EXPECT_EQ(std::count(out.sounds.begin(), out.sounds.end(), 150), 2);
}

TEST_F(RoomRecordsApply, TheLocalMemberIsFoundByItsIdAndSeesItsOwnSwitch)
{
    g_LocalPlayer = 1;
    ApplySlots(Slots({{0, kHost}, {1, m_Own}}), true);
    g_ChatSystemLines.clear();
    const SSlotApplyOutcome out = ApplySlots(Slots({{0, kHost}, {4, m_Own}}), false);
    // The local slot follows the own id to record 4, which makes it 50 + 4.
    EXPECT_EQ(g_LocalPlayer, 54);
    EXPECT_EQ(g_ChatSystemLines, std::vector<std::string>{"CHAT_SYSTEM_SWITCHEDTOSPECTATOR"});
    EXPECT_EQ(out.sounds, std::vector<int>{22});
    // Back into seat 3: this machine runs it.
    ApplySlots(Slots({{0, kHost}, {3, m_Own}}), false);
    EXPECT_EQ(g_LocalPlayer, 3);
    // The packet says kind 2 for this seat, as for all the others. The receiver turns its own into
    // 1, the kind of a player run on this machine.
    EXPECT_EQ(g_Players[3].controllerKind, 1);
}

TEST_F(RoomRecordsApply, ControllerKindsStatusesStatesAndCountsAreTakenWithinBounds)
{
    g_LocalPlayer = 0;
    SPlayerSlots s = Slots({{0, m_Own}, {1, kA}});
    // Kinds are seen from the receiver: its own seat stays 1, a 1 on another's seat becomes 2, 3
    // becomes 4, and the unknown 7 becomes 0.
    const int32_t kinds[4] = {1, 1, 3, 7};
    for (int i = 0; i < 4; ++i)
        s.players[i].controllerKind = kinds[i];
    // The status is held to 0 to 5, so 9 ends as 5 and the -3 below as 0.
    s.players[1].roomStatus = 9;
    s.players[2].roomStatus = -3;
    s.members[1].level = -4;
    // The largest value two bytes can carry. It must be read unsigned, or it would turn into -1
    // and end as 0 instead of 9999.
    s.members[1].games = 65535;
    s.members[1].wins = 10000;
    s.members[1].unitId = 31000;
    s.members[1].looks[0] = Match_InitUnitLook(0, -1, 25, 0, 0);
    s.members[1].petId = 287;
    // A state that is neither seat nor spectator frees the record, even though an id comes with
    // it.
    s.members[6].state = 3;
    s.members[6].steamId = kC;
    ApplySlots(s, true);
    EXPECT_EQ(g_Players[0].controllerKind, 1); // the local seat
    EXPECT_EQ(g_Players[1].controllerKind, 2);
    EXPECT_EQ(g_Players[2].controllerKind, 4);
    EXPECT_EQ(g_Players[3].controllerKind, 0);
    EXPECT_EQ(g_Players[1].seatState, 5);
    EXPECT_EQ(g_Players[2].seatState, 0);
    const SLobbyMember& a = g_LobbyMembers[1];
    EXPECT_EQ(a.level, 0);
    EXPECT_EQ(a.onlineGames, 9999);
    EXPECT_EQ(a.onlineWins, 9999);
    EXPECT_EQ(a.unitId, 100);
    EXPECT_EQ(a.looks[0].hat, -1);
    EXPECT_EQ(a.petId, -1);
    EXPECT_EQ(g_LobbyMembers[6].state, 0);
    // A free record keeps unit 0; the fallback unit 100 is for records in use.
    EXPECT_EQ(g_LobbyMembers[6].unitId, 0);
}

TEST_F(RoomRecordsApply, TheDeckPhaseStartsWithTheCountdownLessASecond)
{
    g_LocalPlayer = 0;
    ApplySlots(Slots({{0, m_Own}}), true);
    SPlayerSlots s = Slots({{0, m_Own}});
    s.kind = kSlotsDeckPhase;
    s.countdown = 90;
    SSlotApplyOutcome out = ApplySlots(s, false);
    // The member's countdown ends a second before the host's: (90 - 1) * 1000 ms.
    EXPECT_EQ(out.countdownMs, 89000);
    EXPECT_TRUE(out.deckPhase);
    EXPECT_TRUE(out.matchUnderWay);
    EXPECT_EQ(out.sounds, std::vector<int>{20});
    for (const CInGamePlayer& p : g_Players)
        EXPECT_EQ(p.seatState, 4);
    // A spectator waits; a private room has no countdown.
    g_LocalPlayer = 54;
    s = Slots({{4, m_Own}});
    s.kind = kSlotsDeckPhase;
    // The same kind of packet has another effect on a spectator: it does not enter the deck phase
    // but waits.
    out = ApplySlots(s, false);
    EXPECT_EQ(out.countdownMs, -1);
    EXPECT_TRUE(out.spectatorWaits);
    EXPECT_FALSE(out.deckPhase);
    // The join reply during the deck phase: under way, the seconds left less one.
    s.kind = kSlotsDeckPhaseChanged;
    s.countdown = 30;
    // Applied as the join reply: somebody who comes in during the phase gets what is left of it,
    // (30 - 1) * 1000 ms.
    out = ApplySlots(s, true);
    EXPECT_TRUE(out.matchUnderWay);
    EXPECT_EQ(out.countdownMs, 29000);
    s.kind = kSlotsSilentRemoved;
    // The two calls differ in the last argument alone: a removal leads back to the player page if
    // a match was under way.
    EXPECT_TRUE(ApplySlots(s, false, true, true).resetToPlayerPage);
    EXPECT_FALSE(ApplySlots(s, false, true, false).resetToPlayerPage);
}

TEST_F(RoomRecordsApply, TheHostSendsItsOwnSeatsAsAnotherMachineSeesThem)
{
    g_LobbyMembers[0].steamId = kHost;
    g_LobbyMembers[0].state = 1;
    g_LobbyMembers[0].unitId = 104;
    g_LobbyMembers[0].level = 12;
    g_LobbyMembers[2].steamId = kA; // not connected: sent as a free record
    // The four kinds as the host keeps them. On the way out 1 becomes 2 and 3 becomes 4, since the
    // host's own players are remote to whoever reads the block; 2 and 0 go out unchanged.
    g_Players[0].controllerKind = 1;
    g_Players[1].controllerKind = 3;
    g_Players[2].controllerKind = 2;
    g_Players[3].controllerKind = 0;
    g_Players[2].seatState = 0;
    // Takes the fourth player away, while the block has a fixed four entries; the missing one must
    // be filled with defaults.
    g_Players.resize(3);
    SPlayerSlots s;
    const SPlayerSlotsBlock b = Net_BuildPlayerSlots(kSlotsDeckPhase, 90);
    ASSERT_TRUE(Net_ReadPlayerSlots(b.data(), b.size(), s));
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.countdown, 90);
    EXPECT_EQ(s.players[0].controllerKind, 2);
    EXPECT_EQ(s.players[1].controllerKind, 4);
    EXPECT_EQ(s.players[2].controllerKind, 2);
    EXPECT_EQ(s.players[2].roomStatus, 0);
    EXPECT_EQ(s.players[3].controllerKind, 0); // missing: kind 0, status 1, pet -1
    EXPECT_EQ(s.players[3].roomStatus, 1);
    EXPECT_EQ(s.players[3].petId, -1);
    EXPECT_EQ(s.members[0].steamId, kHost);
    EXPECT_EQ(s.members[0].unitId, 104);
    EXPECT_EQ(s.members[0].level, 12);
    EXPECT_EQ(s.members[2].steamId, 0u);
    EXPECT_EQ(s.members[2].petId, -1);
    // Byte 1 of the block is the countdown; the 90 passed in must not get there for this kind.
    EXPECT_EQ(Net_BuildPlayerSlots(kSlotsRoomChanged, 90)[1], 0); // no countdown outside the deck phase
}

} // namespace
