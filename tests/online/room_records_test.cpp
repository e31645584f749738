// The records the host sends the room's members: the room settings, the game setup (and room
// packet 20) and the player slots. Their bytes at the layouts' offsets, a round trip of each,
// the repairs a member makes of what it reads, and the bounds on what it may take at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/room_match_setup_stub.h"
#include "online/chat.h"
#include "online/game_setup_block.h"
#include "online/player_slot_block.h"
#include "online/record_bytes.h"
#include "online/room_settings_block.h"
#include "online/session_members.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"

namespace {

// The little-endian bytes of v over n bytes.
std::vector<uint8_t> Le(uint64_t v, int n)
{
    // The lowest byte comes first, so Le(0xFFFE, 2) gives FE FF, which is how a 16-bit -2 stands
    // in a block. With n at most 8 the shift stays below the 64 bits of v.
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

// One expected range: the offset in the block and the bytes that must stand there.
struct SGolden {
    std::size_t at;
    std::vector<uint8_t> bytes;
};

// Every golden range holds its bytes; every byte outside them is 0.
template <std::size_t N>
void ExpectGolden(const std::array<uint8_t, N>& block, const std::vector<SGolden>& golden)
{
    // Remembers which offsets a range has named, so that the second pass can demand 0 of all the
    // others. A value written to a wrong place fails twice: where it is missing and where it
    // turned up.
    std::vector<bool> covered(N, false);
    for (const SGolden& g : golden) {
        // Leaves the function before a range that is too long could be read past the block. ASSERT
        // returns without a value, which is why this function must be void.
        ASSERT_LE(g.at + g.bytes.size(), N);
        for (std::size_t k = 0; k < g.bytes.size(); ++k) {
            EXPECT_EQ(block[g.at + k], g.bytes[k]) << "offset " << g.at + k;
            covered[g.at + k] = true;
        }
    }
    for (std::size_t k = 0; k < N; ++k) {
        if (!covered[k]) {
            EXPECT_EQ(block[k], 0) << "offset " << k << " is padding";
        }
    }
}

SUnitLook Look(int a, int b, int c, int d, int e)
{
    return Match_InitUnitLook(a, b, c, d, e);
}

// The expected bytes come from the packing function itself, so the block tests check where a look
// stands and not how it is packed.
std::vector<uint8_t> PackedLook(const SUnitLook& l)
{
    const SPackedUnitLook p = Match_PackUnitLook(l);
    return std::vector<uint8_t>(p.begin(), p.end());
}

// Values that pass through writer and reader unchanged. Most differ from 0, because a 0 in the
// wrong place could not be told from padding.
SRoomSettings SampleSettings()
{
    SRoomSettings s;
    s.receiverSlot = 55;
    s.field = -1;
    s.eventsOn = 1;
    s.events[0] = 3;
    s.events[1] = -2;
    s.events[2] = 7;
    s.playerCount = 4;
    s.speedFactor = 6;
    s.isPrivate = 1;
    s.gameSpeed = 4;
    s.hostIndex = 0;
    s.inMatchJoin = 1;
    // Two different bytes, so a swapped byte order would show: EF must come before BE.
    s.sessionId = 0xBEEF;
    s.fields[0] = {1, 255, 12, 1};
    // The last of the 49 entries. It starts at 26 + 6 * 48 = 314 and ends right where the field
    // events begin, at 320.
    s.fields[48] = {0, 255, 48, 0};
    s.fieldEvents[0] = {1, 9, 0, 1};
    s.gameMode = 3;
    s.bossType = 2;
    s.bossLevel = 1;
    return s;
}

// The seed shifts unit, deck, look, position and home slot, so two entries with different seeds
// cannot be exchanged unnoticed.
SGameSetupEntry SampleEntry(int seed)
{
    SGameSetupEntry e;
    e.exists = 1;
    e.unitId = 100 + seed;
    for (int k = 0; k < 10; ++k)
        e.deck[k] = 200 + 10 * seed + k;
    e.looks[0] = Look(1, 2, 3, 4, 5 + seed);
    e.looks[1] = Look(0, -1, -1, 0, 12);
    e.diceSkin = 7;
    e.homeMark = 23;
    e.team = 1;
    e.coopRole = -1;
    e.coopLevel = 25;
    for (int k = 0; k < 5; ++k)
        e.counters[k] = k + 90;
    e.roleHyper = 1;
    e.favouriteCandy = 2;
    e.petId = 8003;
    e.displayPosition = 3 - seed;
    e.homeSlot = seed;
    return e;
}

TEST(RoomRecords, RoomSettingsBytesStandWhereTheLayoutPutsThem)
{
    const SRoomSettings s = SampleSettings();
    const SRoomSettingsBlock b = Net_WriteRoomSettings(s);
    // Negative values appear as their 16-bit patterns: field -1 is FFFF and event -2 is FFFE. The
    // gaps at 5, 16, 17 and 23 are not listed and must therefore be 0.
    std::vector<SGolden> golden = {
        {0, Le(55, 2)},   {2, Le(0xFFFF, 2)}, {4, {1}},          {6, Le(3, 2)},  {8, Le(0xFFFE, 2)},
        {10, Le(7, 2)},   {12, Le(4, 2)},     {14, {6}},         {15, {1}},      {18, Le(4, 2)},
        {20, Le(0, 2)},   {22, {1}},          {24, {0xEF, 0xBE}}, {446, {3}},    {447, {2}},
        {448, {1}},
    };
    // Field entries: flag, 255, the index, checked; an entry past the list is 255, 255, zeros.
    golden.push_back({26, {1, 255, 12, 0, 1}});
    // Entries the sample leaves alone start with 255, 255; their other four bytes are unlisted and
    // so must be 0.
    for (std::size_t n = 1; n < 48; ++n)
        golden.push_back({26 + 6 * n, {255, 255}});
    golden.push_back({26 + 6 * 48, {0, 255, 48, 0, 0}});
    // Field-event entries: flag, the event id, two zero bytes, checked.
    golden.push_back({320, {1, 9, 0, 0, 1}});
    // 21 entries of six bytes: 320 + 126 = 446, the offset of the game mode.
    for (std::size_t n = 1; n < 21; ++n)
        golden.push_back({320 + 6 * n, {255, 255}});
    ExpectGolden(b, golden);

    SRoomSettings back;
    ASSERT_TRUE(Net_ReadRoomSettings(b.data(), b.size(), back));
    EXPECT_EQ(back, s);
    // One byte less than the block is refused, even though the struct was filled by a good read
    // before.
    EXPECT_FALSE(Net_ReadRoomSettings(b.data(), b.size() - 1, back));
}

TEST(RoomRecords, GameSetupBytesStandWhereTheLayoutPutsThem)
{
    SGameSetupPacket p;
    p.setup.gameMode = 4;
    p.setup.players[0] = SampleEntry(0);
    p.setup.players[1] = SampleEntry(1);
    p.setup.field = 21;
    p.setup.events[0] = 1;
    p.setup.events[1] = 2;
    p.setup.events[2] = -1;
    p.setup.randomField = 1;
    p.setup.roomEvents[0] = -2;
    p.setup.roomEvents[1] = 2;
    p.setup.roomEvents[2] = 5;
    // A reversed pile, 47 down to 0, so that an order written as plain indices would fail.
    for (std::size_t k = 0; k < 48; ++k)
        p.drawPileOrder[k] = uint8_t(47 - k);
    p.npcVariant = -3;
    const SGameSetupPayload b = Net_WriteGameSetupPacket(p);

    std::vector<SGolden> golden = {{0, {4}}, {282, Le(21, 2)}, {284, Le(1, 2)}, {286, Le(2, 2)}, {288, Le(0xFFFF, 2)},
                                   {290, {1}}, {292, Le(0xFFFE, 2)}, {294, Le(2, 2)}, {296, Le(5, 2)},
                                   {354, Le(0xFFFD, 2)}};
    // Entries stand 70 bytes apart from offset 2, and four of them end at 282, where the field
    // stands. The last two do not exist and are not listed, so all their bytes must be 0.
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = 2 + 70 * std::size_t(i);
        const SGameSetupEntry& e = p.setup.players[i];
        golden.push_back({at, {1}});
        golden.push_back({at + 2, Le(uint64_t(e.unitId), 2)});
        for (std::size_t k = 0; k < 10; ++k)
            golden.push_back({at + 4 + 2 * k, Le(uint64_t(e.deck[k]), 2)});
        golden.push_back({at + 24, PackedLook(e.looks[0])});
        golden.push_back({at + 34, PackedLook(e.looks[1])});
        // Dice skin, home mark, team and role take one byte each; the role -1 is sent as 255.
        golden.push_back({at + 44, {7, 23, 1, 255}});
        golden.push_back({at + 48, Le(25, 2)});
        for (std::size_t k = 0; k < 5; ++k)
            golden.push_back({at + 50 + 2 * k, Le(90 + k, 2)});
        golden.push_back({at + 60, {1, 2}});
        golden.push_back({at + 62, Le(8003, 2)});
        golden.push_back({at + 64, Le(uint64_t(3 - i), 2)});
        golden.push_back({at + 66, Le(uint64_t(i), 2)});
    }
    // Just the 48 cards in use; the bytes between them and the variant at 354 must be 0.
    std::vector<uint8_t> order(p.drawPileOrder.begin(), p.drawPileOrder.begin() + 48);
    golden.push_back({298, order});
    ExpectGolden(b, golden);

    SGameSetupPacket back;
    ASSERT_TRUE(Net_ReadGameSetupPacket(b.data(), b.size(), back));
    EXPECT_EQ(back, p);
    SGameSetup block;
    // The setup block is the front part of the packet, so its own reader can take it from the same
    // bytes. The packet reader must refuse that length, as order and variant are missing.
    ASSERT_TRUE(Net_ReadGameSetup(b.data(), kGameSetupBytes, block));
    EXPECT_EQ(block, p.setup);
    EXPECT_FALSE(Net_ReadGameSetupPacket(b.data(), kGameSetupBytes, back));
}

TEST(RoomRecords, PlayerSlotBytesStandWhereTheLayoutPutsThem)
{
    SPlayerSlots s;
    s.kind = 2;
    s.countdown = 41;
    for (int i = 0; i < 4; ++i) {
        s.players[i].controllerKind = i == 3 ? 4 : 2;
        // Each seat gets its own run of codes, 0x10 to 0x19 for the first and 0x40 to 0x49 for the
        // last, so a name in the wrong seat or shifted by a byte is noticed.
        for (int k = 0; k < 10; ++k)
            s.players[i].nameCode[k] = uint8_t(0x10 * (i + 1) + k);
        s.players[i].roomStatus = i;
        s.players[i].petId = i == 0 ? -1 : 280 + i;
    }
    s.members[0].steamId = 0x0110000100000042ull;
    // Below any real level, yet it must come back as -5: reading a block keeps what was sent, and
    // the repair to 0 belongs to applying it.
    s.members[0].level = -5;
    s.members[0].games = 65535;
    s.members[0].wins = 12;
    s.members[0].state = 1;
    s.members[0].unitId = 20018;
    s.members[0].looks[0] = Look(2, 1, 4, 1, 0);
    s.members[0].petId = 8000;
    // Copies ten bytes without the closing zero, since the name field has a fixed length.
    std::memcpy(s.members[0].nameCode, "ABCDEFGHIJ", 10);
    s.members[7].state = -1;
    const SPlayerSlotsBlock b = Net_WritePlayerSlots(s);

    // Kind and countdown are one byte each. The seats follow from 4 in steps of 16 and end at 68;
    // the members begin at 72, so the four bytes between must be 0.
    std::vector<SGolden> golden = {{0, {2, 41}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = 4 + 16 * i;
        golden.push_back({at, {uint8_t(s.players[i].controllerKind)}});
        golden.push_back({at + 1, std::vector<uint8_t>(s.players[i].nameCode, s.players[i].nameCode + 10)});
        golden.push_back({at + 11, {uint8_t(i)}});
        golden.push_back({at + 12, Le(uint64_t(uint32_t(s.players[i].petId)), 4)});
    }
    golden.push_back({72, std::vector<uint8_t>(s.members[0].nameCode, s.members[0].nameCode + 10)});
    golden.push_back({72 + 16, Le(0x0110000100000042ull, 8)});
    golden.push_back({72 + 24, Le(0xFFFB, 2)});
    golden.push_back({72 + 26, Le(65535, 2)});
    golden.push_back({72 + 28, Le(12, 2)});
    golden.push_back({72 + 30, {1}});
    golden.push_back({72 + 32, Le(20018, 2)});
    golden.push_back({72 + 34, PackedLook(s.members[0].looks[0])});
    golden.push_back({72 + 44, PackedLook(s.members[0].looks[1])});
    golden.push_back({72 + 56, Le(8000, 4)});
    // Members left at their defaults are not all zeros: the packed looks and the pet -1, four
    // bytes of FF, must be listed. Member 7 also has the state -1, sent as FF.
    for (std::size_t m = 1; m < 8; ++m) {
        const std::size_t at = 72 + 64 * m;
        golden.push_back({at + 30, {m == 7 ? uint8_t(0xFF) : uint8_t(0)}});
        golden.push_back({at + 34, PackedLook(SUnitLook())});
        golden.push_back({at + 44, PackedLook(SUnitLook())});
        golden.push_back({at + 56, Le(0xFFFFFFFF, 4)});
    }
    ExpectGolden(b, golden);

    SPlayerSlots back;
    ASSERT_TRUE(Net_ReadPlayerSlots(b.data(), b.size(), back));
    EXPECT_EQ(back, s);
    // 72 + 8 * 64 = 584 bytes make the block, so 583 is one too few.
    EXPECT_FALSE(Net_ReadPlayerSlots(b.data(), 583, back));
}

TEST(RoomRecords, TheRecordReaderAndWriterStayWithinTheirBytes)
{
    uint8_t bytes[4] = {1, 2, 3, 4};
    CRecordReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.I16(2), 0x0403);
    EXPECT_TRUE(r.Ok());
    // Eight bytes are asked for where four exist: the reader gives 0 and nothing of the part it
    // has.
    EXPECT_EQ(r.U64(0), 0u);
    EXPECT_EQ(r.I16(3), 0);
    // The largest offset there is. Adding the length to it would wrap round to a small number, so
    // a bounds check written as a sum would let it pass.
    EXPECT_EQ(r.U8(size_t(-1)), 0);
    EXPECT_FALSE(r.Ok());
    CRecordWriter w(bytes, sizeof bytes);
    // Would cover bytes 1 to 4, one past the end. Byte 3 must still be 4 afterwards, which shows
    // that the part that would fit is not written either.
    w.I32(1, -1);
    w.U8(4, 9);
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
}

} // namespace
