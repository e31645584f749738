// The minigame launch message: its bytes, and what a receiver makes of values it cannot use.
#include <gtest/gtest.h>

#include "board/field_info.h"
#include "ingame_events/minigame_launch_message.h"
#include "tests/match/match_test_support.h"

namespace {

// The match fixture is needed because decoding looks beyond the packet: the destination is checked
// against the board's panels and the card against the card database.
class LaunchMessage : public matchtest::MatchTest {};

// 761 is 0x02F9, so its two low bytes differ and are both non-zero, which makes a wrong byte order
// visible.
constexpr int32_t kHyperCard = 761;

TEST_F(LaunchMessage, RoundTripAndByteLayout)
{
    ASSERT_TRUE(Db_HasCard(kHyperCard));
    const SMinigameLaunchMessage sent{3, 0xBEEF, -1, 12, kHyperCard};
    SGamePacket packet{};
    // Filled with a non-zero pattern so that the zeros expected at offsets 1, 15 and 18 to 20 must
    // have been written by the encoder.
    packet.fill(0xCC);
    Evt_EncodeMinigameLaunch(sent, packet);
    struct SByte {
        int offset;
        uint8_t value;
    };
    // Values are stored low byte first: seed 0xBEEF gives 0xEF at 10 and 0xBE at 11, and card 761
    // gives 0xF9 at 16 and 0x02 at 17. Opponent -1 becomes 0xFF at 12.
    for (const SByte& b : {SByte{0, 44}, SByte{1, 0}, SByte{8, 3}, SByte{10, 0xEF}, SByte{11, 0xBE}, SByte{12, 0xFF},
                           SByte{14, 12}, SByte{15, 0}, SByte{16, kHyperCard & 0xFF}, SByte{17, kHyperCard >> 8},
                           SByte{18, 0}, SByte{19, 0}, SByte{20, 0}})
        EXPECT_EQ(packet[size_t(b.offset)], b.value) << "offset " << b.offset;
    SMinigameLaunchMessage got;
    ASSERT_EQ(Evt_DecodeMinigameLaunch(packet, got), MinigameLaunchAccepted);
    EXPECT_EQ(got.game, 3);
    EXPECT_EQ(got.seed, 0xBEEF);
    EXPECT_EQ(got.opponent, -1);
    EXPECT_EQ(got.destination, 12);
    EXPECT_EQ(got.hyperCard, kHyperCard);
}

TEST_F(LaunchMessage, ValuesAReceiverCannotUseBecomeNone)
{
    // Makes index 7 lie on the board without being a panel, which the "destination no panel" case
    // depends on.
    g_Board.panels[7].SetBaseKind(0); // not a panel
    struct SCase {
        const char* what;
        int32_t game, opponent, destination, card;
        EMinigameLaunchDecode result;
        int32_t opponentRead, destinationRead, cardRead;
    };
    // A bad game refuses the whole message, while a bad opponent, destination or card is only
    // replaced, by -1, -1 and 0, and the message still counts.
    const SCase cases[] = {
        {"all good", 2, 3, 24, kHyperCard, MinigameLaunchAccepted, 3, 24, kHyperCard},
        {"game above 3", 4, 0, 1, kHyperCard, MinigameLaunchBadGame, 0, 0, 0},
        {"game 255", 255, 0, 1, kHyperCard, MinigameLaunchBadGame, 0, 0, 0},
        {"opponent 4", 0, 4, 1, kHyperCard, MinigameLaunchAccepted, -1, 1, kHyperCard},
        {"opponent -2", 0, -2, 1, kHyperCard, MinigameLaunchAccepted, -1, 1, kHyperCard},
        {"destination off the board", 0, 0, 25, kHyperCard, MinigameLaunchAccepted, 0, -1, kHyperCard},
        {"destination negative", 0, 0, -7, kHyperCard, MinigameLaunchAccepted, 0, -1, kHyperCard},
        {"destination no panel", 0, 0, 7, kHyperCard, MinigameLaunchAccepted, 0, -1, kHyperCard},
        {"no such card", 0, 0, 1, 987654, MinigameLaunchAccepted, 0, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SGamePacket packet{};
        Evt_EncodeMinigameLaunch({c.game, 7, c.opponent, c.destination, c.card}, packet);
        SMinigameLaunchMessage got;
        // The fields start at 0 so that a -1 read back must come from the decoder and not from a
        // default.
        got.opponent = got.destination = got.hyperCard = 0;
        ASSERT_EQ(Evt_DecodeMinigameLaunch(packet, got), c.result);
        // After a refusal the other fields mean nothing, so the zeros in those rows are
        // placeholders and are not compared.
        if (c.result != MinigameLaunchAccepted)
            continue;
        EXPECT_EQ(got.opponent, c.opponentRead);
        EXPECT_EQ(got.destination, c.destinationRead);
        EXPECT_EQ(got.hyperCard, c.cardRead);
    }
    // Kind 45 instead of the launch's 44 must be reported as another message, not as a launch with
    // bad values.
    SGamePacket other = Match_MakeGameMessage(45);
    SMinigameLaunchMessage got;
    EXPECT_EQ(Evt_DecodeMinigameLaunch(other, got), MinigameLaunchOtherKind);
}

} // namespace
