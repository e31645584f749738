// The card shuffle's message (kind 45): the bytes of a plan and of a pick, a plan through the
// packet and back, and what a peer's message may carry for a row on this machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame_events/card_shuffle_message.h"

namespace {

TEST(CardShuffleMessage, APlanTravelsWhole)
{
    const CardShufflePlan plan = Minigame_PlanShuffle(uint16_t(777), 5);
    SCardShuffleMessage out;
    out.type = CARD_SHUFFLE_PLAN;
    out.plan = Evt_CardShufflePlanEntries(plan);
    ASSERT_EQ(int(out.plan.size()), Minigame_CountShuffleMoves(plan));
    SGamePacket packet{};
    packet.fill(0xAB);
    Evt_EncodeCardShuffleMessage(out, packet.data());

    // Kind 45, type 1, card 0xFF and picked 0 in a plan; card 0's first move is the first entry.
    EXPECT_EQ(packet[0], 45);
    EXPECT_EQ(packet[1] | packet[2] | packet[3], 0);
    EXPECT_EQ(packet[8], 1);
    EXPECT_EQ(packet[9], 0xFF);
    EXPECT_EQ(packet[10], 0);
    const SCardShuffleMove& first = plan[0].front();
    EXPECT_EQ(packet[12] | (packet[13] << 8), int(first.startTime));
    EXPECT_EQ(packet[14], 0);
    EXPECT_EQ(packet[15], first.slot);
    EXPECT_EQ(packet[16] | (packet[17] << 8), int(first.duration));
    // Every unused entry is marked by card -1; nothing is written past the entries.
    for (size_t i = out.plan.size(); i < 70; ++i)
        EXPECT_EQ(packet[12 + 6 * i + 2], 0xFF) << "entry " << i;
    for (int i = 432; i < 592; ++i)
        ASSERT_EQ(packet[size_t(i)], 0) << "byte " << i;

    SCardShuffleMessage in;
    ASSERT_TRUE(Evt_DecodeCardShuffleMessage(packet.data(), in));
    ASSERT_TRUE(Evt_ValidateCardShuffleMessage(in, 5));
    EXPECT_EQ(in.type, CARD_SHUFFLE_PLAN);
    const CardShufflePlan back = Evt_CardShufflePlanFromEntries(in.plan, 5);
    ASSERT_EQ(back.size(), plan.size());
    for (size_t c = 0; c < plan.size(); ++c) {
        ASSERT_EQ(back[c].size(), plan[c].size()) << "card " << c;
        for (size_t k = 0; k < plan[c].size(); ++k) {
            EXPECT_EQ(back[c][k].startTime, plan[c][k].startTime);
            EXPECT_EQ(back[c][k].slot, plan[c][k].slot);
            EXPECT_EQ(back[c][k].duration, plan[c][k].duration);
        }
    }
}

TEST(CardShuffleMessage, APickAndAPointer)
{
    for (const auto& [card, picked] : std::vector<std::pair<int8_t, uint8_t>>{{3, 1}, {-1, 0}}) {
        SCardShuffleMessage out;
        out.card = card;
        out.picked = picked;
        SGamePacket packet{};
        Evt_EncodeCardShuffleMessage(out, packet.data());
        EXPECT_EQ(packet[8], 0);
        EXPECT_EQ(int8_t(packet[9]), card);
        EXPECT_EQ(packet[10], picked);
        SCardShuffleMessage in;
        ASSERT_TRUE(Evt_DecodeCardShuffleMessage(packet.data(), in));
        EXPECT_EQ(in.card, card);
        EXPECT_EQ(in.picked, picked);
        EXPECT_TRUE(in.plan.empty());
    }
    // Another kind is not this message.
    SGamePacket other{};
    other[0] = 46;
    SCardShuffleMessage in;
    EXPECT_FALSE(Evt_DecodeCardShuffleMessage(other.data(), in));
}

// A peer's plan for a row of 4: entries naming a card or a slot outside the row are dropped, a
// duration of 0 becomes 1 ms; the first negative card ends the plan.
TEST(CardShuffleMessage, APeersPlanKeepsToTheRow)
{
    SCardShuffleMessage out;
    out.type = CARD_SHUFFLE_PLAN;
    out.plan = {{10, 0, 1, 300}, {20, 4, 1, 300}, {30, 1, 4, 300}, {40, 1, -2, 300},
                {50, 2, 3, 0},   {60, 3, 0, 65535}, {70, -1, 0, 300}, {80, 0, 2, 300}};
    SGamePacket packet{};
    Evt_EncodeCardShuffleMessage(out, packet.data());
    SCardShuffleMessage in;
    ASSERT_TRUE(Evt_DecodeCardShuffleMessage(packet.data(), in));
    ASSERT_TRUE(Evt_ValidateCardShuffleMessage(in, 4));
    ASSERT_EQ(in.plan.size(), 3u);
    EXPECT_EQ(in.plan[0].startMs, 10);
    EXPECT_EQ(in.plan[1].startMs, 50);
    EXPECT_EQ(in.plan[1].durationMs, 1);
    EXPECT_EQ(in.plan[2].startMs, 60);
    EXPECT_EQ(in.plan[2].durationMs, 65535);
}

// A peer's pointer or pick for a row of 5.
TEST(CardShuffleMessage, APeersPointerAndPickKeepToTheRow)
{
    struct SCase {
        uint8_t type;
        int8_t card;
        uint8_t picked;
        bool accepted;
    };
    const SCase cases[] = {
        {0, 0, 0, true},   {0, 4, 1, true},  {0, -1, 0, true},  // a card, the last card, none
        {0, 5, 0, false},  {0, 5, 1, false}, {0, -1, 1, false}, // past the row; a pick of none
        {0, -7, 0, false}, {0, 127, 1, false},                  // any other index
        {2, 1, 1, false},                                       // an unknown type
    };
    for (const SCase& c : cases) {
        SCardShuffleMessage m;
        m.type = c.type;
        m.card = c.card;
        m.picked = c.picked;
        SGamePacket packet{};
        Evt_EncodeCardShuffleMessage(m, packet.data());
        SCardShuffleMessage in;
        ASSERT_TRUE(Evt_DecodeCardShuffleMessage(packet.data(), in));
        EXPECT_EQ(Evt_ValidateCardShuffleMessage(in, 5), c.accepted)
            << "type " << int(c.type) << " card " << int(c.card) << " picked " << int(c.picked);
    }
}

} // namespace
