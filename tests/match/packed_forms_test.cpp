// The byte forms of looks, neutral units, hand cards and status effects, against bytes written
// out by hand from their layouts.
#include <gtest/gtest.h>

#include <vector>

#include "match/state/card_entry_packing.h"
#include "match/state/field_npc.h"
#include "match/state/status_effect.h"
#include "database/unit_look.h"
#include "tests/match/match_test_support.h"

namespace {

// Copies a packed form of whatever size into a vector, so one helper serves the status effect, the
// look and the neutral unit, and EXPECT_EQ can compare it with a literal of the expected bytes.
template <size_t N>
std::vector<uint8_t> Bytes(const std::array<uint8_t, N>& a)
{
    return std::vector<uint8_t>(a.begin(), a.end());
}

TEST(PackedForms, StatusEffectBytes)
{
    // The id takes two bytes, low byte first (1003 is 0x03EB), and the other four fields one byte
    // each, in declaration order.
    EXPECT_EQ(Bytes(Rule_PackStatusEffect({1003, 99, 2, 5, 3})),
              (std::vector<uint8_t>{0xEB, 0x03, 0x63, 0x02, 0x05, 0x03}));
    // The fifth byte of an empty effect is 0xFF, which unpacks to -1 rather than 0.
    EXPECT_EQ(Bytes(Rule_InitPackedStatusEffect()), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0xFF, 0x00}));
    // Widths truncate; the id comes back zero-extended, the bytes sign-extended.
    const SStatusEffect wide{70003, 300, -1, -2, 200};
    // 70003 is 0x11173 and keeps 0x1173, which is 4467; 300 is 0x12C and keeps 0x2C, which is 44;
    // 200 is 0xC8 and reads back as -56.
    EXPECT_EQ(Bytes(Rule_PackStatusEffect(wide)), (std::vector<uint8_t>{0x73, 0x11, 0x2C, 0xFF, 0xFE, 0xC8}));
    EXPECT_EQ(Rule_UnpackStatusEffect(Rule_PackStatusEffect(wide)), (SStatusEffect{4467, 44, -1, -2, -56}));
}

TEST(PackedForms, UnitLookBytes)
{
    // Five 16-bit words, low byte first: 258 is 0x0102, and 70000 is 0x11170, of which 0x1170
    // (4464) survives as the pose.
    const SUnitLook look = Match_InitUnitLook(3, -1, 258, 2, 70000);
    EXPECT_EQ(Bytes(Match_PackUnitLook(look)),
              (std::vector<uint8_t>{0x03, 0x00, 0xFF, 0xFF, 0x02, 0x01, 0x02, 0x00, 0x70, 0x11}));
    const SUnitLook back = Match_UnpackUnitLook(Match_PackUnitLook(look));
    EXPECT_EQ(back.pose, 4464);
    EXPECT_EQ(back.hairColour, -1);
    EXPECT_EQ(back.hat, 258);
    // The default look is not all zero: hair colour and hat are -1 and the pose is 12.
    EXPECT_EQ(Bytes(Match_InitPackedUnitLook()),
              (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00}));
}

TEST(PackedForms, HandCardBytes)
{
    uint8_t out[kPackedCardEntryBytes];
    // 66539 is 65536 + 1003, so dropping the high half leaves a real-looking id instead of an
    // error.
    Rule_PackCardEntry(Rule_InitCardEntry(66539, 1, 0), out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0xEB, 0x03, 0x01, 0x00}));
    SHandCard back;
    Rule_UnpackCardEntry(out, back);
    EXPECT_EQ(back.cardId, 1003) << "the id is truncated to 16 bits";
    const SHandCard def = Rule_InitDefaultCardEntry();
    EXPECT_EQ(def.cardId, 0);
    EXPECT_EQ(def.flipped, 0);
    EXPECT_EQ(def.toDiscard, 1);
}

class PackedNpc : public matchtest::MatchTest {};

TEST_F(PackedNpc, NeutralUnitBytesAndRoundTrip)
{
    SFieldNpc npc;
    npc.unitId = 10001;
    npc.hp = 7;
    npc.isBoss = 1;
    npc.stars = 5;
    npc.chips = 160;
    npc.snow = -3;
    npc.linkedPlayer = 2;
    npc.active = 0;
    npc.look = Match_InitUnitLook(17, -1, 9, 0, 1);
    // Bytes 0-1 are the unit id (10001 is 0x2711), 2 the hp, 3 the boss flag, 4-11 stars, chips,
    // snow and linked player as 16-bit words, 12 the active flag, 13 zero, and 14-23 the look.
    const std::vector<uint8_t> expected = {0x11, 0x27, 0x07, 0x01, 0x05, 0x00, 0xA0, 0x00, 0xFD, 0xFF, 0x02, 0x00,
                                           0x00, 0x00, 0x11, 0x00, 0xFF, 0xFF, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00};
    EXPECT_EQ(Bytes(Match_PackFieldNpc(npc)), expected);
    SFieldNpc back;
    ASSERT_TRUE(Match_UnpackFieldNpc(Match_PackFieldNpc(npc), back));
    EXPECT_EQ(back.stars, 5);
    EXPECT_EQ(back.chips, 160);
    EXPECT_EQ(back.snow, -3);
    EXPECT_EQ(back.linkedPlayer, 2);
    EXPECT_EQ(back.look, npc.look);

    // The empty record has linked player -1 and active 1. Its look bytes are plain zeros, unlike
    // the default that Match_InitPackedUnitLook gives.
    const std::vector<uint8_t> empty = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(Match_InitPackedFieldNpc()), empty);
}

TEST_F(PackedNpc, ReceivedNeutralUnitsAreCheckedBeforeUse)
{
    SFieldNpc good;
    good.unitId = 10000;
    // A record that differs from a valid one in a single field, so each refusal can come from that
    // field alone.
    const SPackedFieldNpc base = Match_PackFieldNpc(good);
    struct Case {
        const char* what;
        int offset;
        uint8_t value;
    };
    const Case cases[] = {{"unknown unit", 0, 0x39}, {"boss flag 2", 3, 2}, {"active 7", 12, 7},
                          {"linked player 9", 10, 9}};
    for (const Case& c : cases) {
        SPackedFieldNpc bytes = base;
        bytes[size_t(c.offset)] = c.value;
        // The id spans two bytes: 0x39 over the low byte of 10000 alone would give 10041, so the
        // high byte is replaced too.
        if (c.offset == 0)
            bytes[1] = 0x30; // 12345
        SFieldNpc npc;
        // A marker value that shows whether a refused record was partly written.
        npc.unitId = 77;
        EXPECT_FALSE(Match_UnpackFieldNpc(bytes, npc)) << c.what;
        EXPECT_EQ(npc.unitId, 77) << c.what << ": the record is untouched";
    }
}

TEST_F(PackedNpc, ReceivedStatusEffectsAreCheckedBeforeUse)
{
    // The empty effect has card id 0 and must pass, although ids that name no card are refused.
    EXPECT_TRUE(Rule_IsReceivedStatusEffectValid(Rule_UnpackStatusEffect(Rule_InitPackedStatusEffect())));
    EXPECT_TRUE(Rule_IsReceivedStatusEffectValid({1003, 2, 3, -1, 1}));
    EXPECT_FALSE(Rule_IsReceivedStatusEffectValid({4321, 2, 3, -1, 1})) << "no such card";
    EXPECT_FALSE(Rule_IsReceivedStatusEffectValid({1003, 2, 9, -1, 1})) << "no such player";
    // A lookup that inserts missing keys, as operator[] of a standard map does, would leave a
    // record for 4321 behind.
    EXPECT_EQ(g_CardDefs.count(4321), 0u) << "the check adds no card record";
}

} // namespace
