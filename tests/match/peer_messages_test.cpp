// What a peer of an online match sends for its player is checked before it is used: a die face,
// a panel, a route, a target, a hand index, a choice byte or a card id out of range is refused
// and logged, and the prompt keeps waiting for a valid message.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/debug_log.h"
#include "match/action_choice.h"
#include "match/board_prompts.h"
#include "match/chapter_start.h"
#include "match/state/game_messages.h"
#include "match/hud_input.h"
#include "match/routes.h"
#include "match/state/online_session.h"
#include "match/battle_challenge_prompt.h"
#include "match/turn_prompts.h"
#include "online/steam/steam_services.h"
#include "tests/support/coop_unlocks.h"
#include "rules/dice_roll.h"
#include "tests/match/board_sketch.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

// The hosted session and every message sent here carry this same id.
constexpr uint16_t kSession = 0x2A2A;

// Each test opens a prompt or phase for player 1, lets the peer send a packet on its channel, and
// calls the update function, which reads the packet. A refusal shows in two places: the state does
// not advance, and the log names the offending value.
class PeerMessages : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // The log goes to a directory named after the running test, so tests do not read each
        // other's lines.
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        // Emptied first, because a line left by an earlier run would satisfy the searches in
        // Log().
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        peer = std::make_unique<testsupport::CMessagePeer>(611, "Peer");
        // The session needs the peer's id, so the peer has to be created before it.
        testsupport::HostSessionWithPeer(kSession, peer->Id());
        P(1).controllerKind = kControllerRemoteHuman; // player 1 plays on the peer's machine
    }
    void TearDown() override
    {
        // The peer goes first, then the lobby, host index and log path. These are globals that
        // outlive the fixture object, so they are put back by hand before the base class tears
        // down.
        peer.reset();
        g_LobbyMembers.clear();
        g_HostMemberIndex = -1;
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    // The peer sends a message of its player 1 on the channel.
    void Send(int channel, const SGamePacket& message) { ASSERT_TRUE(peer->Send(g_LobbyMembers[0].steamId, message, 1, channel, kSession, 0)); }
    // Reads the whole file again at every call, so it also holds the lines written since the last
    // one.
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(PeerMessages, DiceFacesOutOfRangeAreRefusedAndTheTotalIsRecomputed)
{
    // The roll opens in state 100, waiting for the peer's faces; 200 means that a message was
    // taken.
    Rule_StartDiceRoll(1, kRollMove);
    SGamePacket roll = Match_MakeGameMessage(kDiceRollMessageKind);
    // Byte 8 holds the first die's face and byte 18 the total the sender claims.
    roll[8] = 9; // no die shows 9
    roll[18] = 200;
    Send(kDiceRollChannel, roll);
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.state, 100) << "still waiting";
    EXPECT_NE(Log().find("Dice roll of player 1 refused"), std::string::npos) << Log();

    // Only the face changes. Byte 18 still says 200, so a total of 4 can only come from adding up
    // the faces here.
    roll[8] = 4; // a face it can show, with a total byte that lies
    Send(kDiceRollChannel, roll);
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.state, 200);
    EXPECT_EQ(g_DiceRoll.total, 4) << "the total is this machine's sum, not the byte sent";

    // Under status 3006 (a movement roll) or 2538 a die shows 1..3 only; a forced face still counts.
    struct SCase {
        int32_t status, kind;
        uint8_t face;
        bool taken;
    };
    // Status 3006 refuses a 4 on a movement roll but lets a 5 through on a star gain, while 2538
    // also limits the star loss roll. The face 3 checks the upper limit itself.
    for (const SCase& c : {SCase{3006, kRollMove, 4, false}, SCase{3006, kRollMove, 3, true},
                           SCase{3006, kRollStarGain, 5, true}, SCase{2538, kRollStarLoss, 4, false},
                           SCase{2538, kRollRevival, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.status << " kind " << c.kind << " face " << int(c.face));
        // Assigned, not appended, so a status from the previous case cannot limit this one.
        P(1).statusEffects = {matchtest::Effect(c.status)};
        // A refused case leaves its roll open and a taken one leaves it in state 200; starting
        // again brings both back to 100.
        Rule_StartDiceRoll(1, c.kind);
        roll[8] = c.face;
        Send(kDiceRollChannel, roll);
        Rule_UpdateDiceRoll();
        EXPECT_EQ(g_DiceRoll.state, c.taken ? 200 : 100);
    }
    // Both statuses together: 3006 alone would refuse anything above 3, yet the face that 2537
    // forces is accepted and counted, although it is higher than a plain die shows.
    P(1).statusEffects = {matchtest::Effect(3006), matchtest::Effect(2537)};
    Rule_StartDiceRoll(1, kRollMove);
    roll[8] = 7; // the forced face of 2537
    Send(kDiceRollChannel, roll);
    Rule_UpdateDiceRoll();
    EXPECT_EQ(g_DiceRoll.total, 7);
}

TEST_F(PeerMessages, ADestinationOrRouteMustBeOneOfThisMove)
{
    // Panels are numbered row by row, so the hole in the middle is panel 4. Two paths of four
    // steps lead from panel 0 to panel 8, one through 1, 2 and 5, the other through 3, 6 and 7.
    matchtest::MakeBoard({"ooo", "o.o", "ooo"});
    matchtest::LinkPath({0, 1, 2, 5, 8});
    matchtest::LinkPath({0, 3, 6, 7, 8});
    g_CurrentPlayer = 1;
    P(1).turnSlot = 1;
    P(1).panel = P(1).nextPanel = 0;
    P(1).stepsLeft = 4;
    Match_ComputeReachablePanels(0, 4);
    // As the roll phase leaves them, then the first step's pruning: the routes end with the panel
    // the unit stands on.
    g_RouteList.erase(g_RouteList.begin());
    // Routes are stored from the destination back to the unit, as in the plan {8, 5, 2, 1} below,
    // so the end of the vector is the unit's side.
    for (MatchRoute& r : g_RouteList)
        r.push_back(-1);
    Match_PruneRoutesAfterStep(0);
    // The two panels offered are the first steps of the two paths.
    Match_OpenDestinationPrompt(1, {3, 1});

    // This kind names a single panel, as a 32-bit word at byte 8. 99999 is far outside the
    // nine-panel sketch.
    SGamePacket panel = Match_MakeGameMessage(kDestinationChosenKind);
    Match_PutMessageWord(panel, 8, 99999);
    Send(kDestinationPromptChannel, panel);
    Match_UpdateDestinationPrompt();
    EXPECT_EQ(g_DestinationPrompt.state, 100);
    EXPECT_NE(Log().find("Destination of player 1 refused"), std::string::npos);

    // A route message holds the player at byte 12, the number of panels at 14 and the panels
    // themselves from 16 on, two bytes each.
    SGamePacket route = Match_MakeGameMessage(kRouteChosenKind);
    Match_PutMessageShort(route, 12, 1);
    // The count has to be checked before the panels are read: 400 of them would take 800 bytes
    // from byte 16.
    Match_PutMessageShort(route, 14, 400); // more panels than a packet holds
    Send(kDestinationPromptChannel, route);
    Match_UpdateDestinationPrompt();
    Match_PutMessageShort(route, 14, 3);
    // Sends panels 4, 5 and 6. The count now fits a packet, but the list matches neither path, so
    // it is refused by comparison with g_RouteList.
    for (int i = 0; i < 3; ++i)
        Match_PutMessageShort(route, 16 + 2 * i, int16_t(4 + i)); // not a route of the move
    Send(kDestinationPromptChannel, route);
    Match_UpdateDestinationPrompt();
    Match_PutMessageShort(route, 12, 2); // another player's route: ignored
    Send(kDestinationPromptChannel, route);
    Match_UpdateDestinationPrompt();
    EXPECT_EQ(g_DestinationPrompt.state, 100);
    EXPECT_NE(Log().find("Route of player 1 refused: 400 panels"), std::string::npos);
    EXPECT_NE(Log().find("not a route of this move"), std::string::npos);

    // The outer path, destination first, with one panel for each of the four steps left. Its last
    // entry is the panel next to the unit, which is why nextPanel becomes 1.
    const int16_t plan[4] = {8, 5, 2, 1};
    Match_PutMessageShort(route, 12, 1);
    Match_PutMessageShort(route, 14, 4);
    for (int i = 0; i < 4; ++i)
        Match_PutMessageShort(route, 16 + 2 * i, plan[i]);
    Send(kDestinationPromptChannel, route);
    Match_UpdateDestinationPrompt();
    EXPECT_EQ(g_DestinationPrompt.state, 200);
    EXPECT_EQ(P(1).nextPanel, 1);
    EXPECT_EQ(P(1).movePlan, (std::vector<int32_t>{8, 5, 2, 1}));
}

TEST_F(PeerMessages, TargetsHandIndicesAndChoiceBytesOutOfRangeAreRefused)
{
    Match_OpenTargetPrompt(1);
    // Player 2 exists but may not be chosen, so the loop covers both reasons for refusal: 77 is no
    // player at all, 2 is one that is not selectable.
    g_TargetPlayerPrompt.selectable[2] = 0;
    SGamePacket target = Match_MakeGameMessage(kTargetChosenKind);
    for (uint8_t bad : {uint8_t(77), uint8_t(2)}) {
        target[8] = bad;
        Send(kTargetPromptChannel, target);
        Match_UpdateTargetPrompt();
        EXPECT_EQ(g_TargetPlayerPrompt.state, 100) << int(bad);
    }
    // The prompt is still open after two refusals and takes the first valid answer.
    target[8] = 3;
    Send(kTargetPromptChannel, target);
    Match_UpdateTargetPrompt();
    EXPECT_EQ(g_TargetPlayerPrompt.target, 3);

    // With two cards the valid indices are 0 and 1, so 2 is the first one past the end.
    P(1).hand = {SHandCard{150, 0, 1}, SHandCard{151, 0, 1}};
    View_StartHandDiscard(1);
    SGamePacket discard = Match_MakeGameMessage(kHandDiscardMessageKind);
    Match_PutMessageWord(discard, 8, 2);
    Send(kHandDiscardChannel, discard);
    View_UpdateHandDiscard();
    EXPECT_EQ(g_HandDiscardPrompt.state, 100);
    Match_PutMessageWord(discard, 8, 1);
    Send(kHandDiscardChannel, discard);
    View_UpdateHandDiscard();
    EXPECT_EQ(g_HandDiscardPrompt.chosen, 1);

    View_StartHomeStopPrompt(1);
    SGamePacket home = Match_MakeGameMessage(kHomeStopMessageKind);
    // The answer byte 3 is not one of the prompt's choices, so the state stays at 100.
    home[8] = 3;
    Send(kHomeStopChannel, home);
    View_UpdateHomeStopPrompt();
    EXPECT_EQ(g_HomeStopPrompt.state, 100);

    View_StartBattleChallenge(1, 2);
    SGamePacket choice = Match_MakeGameMessage(kBattleChallengeMessageKind);
    choice[8] = 7;
    Send(kBattleChallengeChannel, choice);
    View_UpdateBattleChallenge();
    // The challenge must stay both open and undecided; a refused byte may not count as either
    // answer.
    EXPECT_EQ(g_BattleChallengePrompt.active, 1);
    EXPECT_EQ(g_BattleChallengePrompt.decided, 0);

    // Read once at the end, since the refusals of all four prompts are in the same file. Each line
    // names the player, and most also the value that was refused.
    const std::string log = Log();
    for (const char* line : {"Target of player 1 refused: player 77", "Target of player 1 refused: player 2",
                             "Hand discard of player 1 refused: index 2 of 2 cards", "Home-stop answer of player 1 refused",
                             "Battle challenge answer of player 1 refused: 7"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(PeerMessages, ATurnMessageMustNameAUsableCardAtItsIndex)
{
    g_CurrentPlayer = 1;
    P(1).turnSlot = 1;
    P(0).turnSlot = 0;
    // Phase 200 is where the turn message is read; a card that is taken moves the match to 500.
    g_MatchPhase = 200;
    P(1).hand = {SHandCard{150, 0, 1}};
    // Kind 8 plays a card from the hand: the word at byte 8 is the hand index, the one at 16 the
    // card id expected there.
    SGamePacket play = Match_MakeGameMessage(8);
    Match_PutMessageWord(play, 8, 5);
    Send(kTurnMessageChannel, play);
    Match_UpdateTurnActionPhase();
    // Index 0 exists, but the card there is 150, not 151. Going by the index alone would play a
    // card the peer did not mean.
    Match_PutMessageWord(play, 8, 0);
    Match_PutMessageWord(play, 16, 151); // the peer's hand differs from this machine's
    Send(kTurnMessageChannel, play);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 200);
    EXPECT_EQ(P(1).hand.size(), 1u);
    EXPECT_NE(Log().find("hand index 5"), std::string::npos);
    EXPECT_NE(Log().find("hand index 0, card 151"), std::string::npos);

    // The card at the index must pass the card-use rule: 155 costs 10 stars, from level 1.
    P(1).hand = {SHandCard{155, 0, 1}};
    // Index and id will both match this time, so the single star missing is the only ground for
    // refusal.
    P(1).level = 1;
    P(1).stars = 9;
    Match_PutMessageWord(play, 16, 155);
    Send(kTurnMessageChannel, play);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 200);
    EXPECT_EQ(P(1).stars, 9);
    EXPECT_NE(Log().find("card 155 cannot be used now"), std::string::npos);
    // The same packet is sent again and only this machine's star count has changed, so the
    // decision rests on local state. Taking the card pays its cost at once: 10 - 10 leaves 0.
    P(1).stars = 10;
    Send(kTurnMessageChannel, play);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_EQ(P(1).stars, 0);
}

TEST_F(PeerMessages, AWarpMovePanelMustBeAWarpPanel)
{
    // Panels 1 and 3 are warps, 0 and 2 are not.
    matchtest::MakeBoard({"oWoW"});
    P(1).panel = P(1).nextPanel = 1;
    Match_StartWarpMoveSequence(1, 1, 1);
    // Puts the sequence straight into the state that waits for the peer's panel, without playing
    // the steps before it.
    g_WarpMove.state = 200;
    g_WarpMove.counter = 50;
    SGamePacket warp = Match_MakeGameMessage(5);
    // One value below the board, one on the board that is no warp, and one past its end.
    for (int32_t bad : {-5, 2, 1000}) {
        Match_PutMessageWord(warp, 8, bad);
        Send(kWarpMoveChannel, warp);
        Match_UpdateWarpMoveSequence();
        EXPECT_EQ(g_WarpMove.state, 200) << bad;
    }
    Match_PutMessageWord(warp, 8, 3);
    Send(kWarpMoveChannel, warp);
    Match_UpdateWarpMoveSequence();
    EXPECT_EQ(g_WarpMove.state, 300);
    EXPECT_EQ(P(1).panel, 3);
}

TEST_F(PeerMessages, AClientTakesOnlyKnownCardsAndEventsFromTheChapterStart)
{
    // The roles are swapped: the peer becomes the host as member 0 and this machine a client as
    // member 1, so the packets below go to member 1's id.
    g_IsMatchHost = 0;
    g_HostSteamId = peer->Id();
    g_LobbyMembers[0].steamId = peer->Id();
    g_LobbyMembers[1].steamId = Net_GetSteamServices()->GetUserId();
    g_MatchPhase = 100;
    g_ChapterCounter = 2;
    // A marker pile: if it is still there, the refused message changed nothing.
    g_DiscardPile = {999};
    // The cards are 16-bit ids from byte 8 on, and the forced board event sits 112 bytes after
    // their start.
    SGamePacket start = Match_MakeGameMessage(kChapterStartMessageKind);
    Match_PutMessageShort(start, 8, 150);
    Match_PutMessageShort(start, 10, 12345); // no such card
    Match_PutMessageShort(start, 12, 151);
    // An unknown event refuses the whole message, valid cards included, whereas an unknown card is
    // only left out, as the second send shows.
    Match_PutMessageShort(start, 8 + 112, 99); // no such board event
    ASSERT_TRUE(peer->Send(g_LobbyMembers[1].steamId, start, 0, kChapterStartChannel, kSession, 0));
    Match_UpdateChapterStartPhase();
    EXPECT_EQ(g_MatchState.tallies.chapterSynchronised, 0);
    EXPECT_EQ(g_DiscardPile, std::vector<int32_t>{999});
    // -1 stands for no forced event and is accepted. The pile then becomes 150, 151: card 12345 is
    // skipped and the order of the others kept.
    Match_PutMessageShort(start, 8 + 112, -1);
    ASSERT_TRUE(peer->Send(g_LobbyMembers[1].steamId, start, 0, kChapterStartChannel, kSession, 1));
    Match_UpdateChapterStartPhase();
    EXPECT_EQ(g_MatchState.tallies.chapterSynchronised, 1);
    EXPECT_EQ(g_DiscardPile, (std::vector<int32_t>{150, 151}));
    EXPECT_NE(Log().find("forced board event 99"), std::string::npos);
    EXPECT_NE(Log().find("unknown card 12345"), std::string::npos);
}

TEST_F(PeerMessages, ACoopTurnActionIsTakenOnlyWhenItsConditionsHoldHere)
{
    g_GameMode = GameModeCoopBoss;
    g_CurrentPlayer = 1;
    P(0).turnSlot = 0;
    P(1).turnSlot = 1;
    g_MatchPhase = 200;
    P(1).hp = 5;
    SGamePacket action = Match_MakeGameMessage(49);
    // The hp of 5 must not change here, because a refused action may not charge its cost.
    Send(kTurnMessageChannel, action); // the action of card 2651 without its unlock
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 200);
    EXPECT_EQ(P(1).hp, 5);
    // The packet stays the same; with unlock 8 in place it is taken and costs 2 hp, from 5 to 3.
    testsupport::GrantCoopUnlocks(1, {8});
    Send(kTurnMessageChannel, action);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_EQ(P(1).hp, 3);

    // An ability still cooling down is refused; at 0 it is taken and cools down again.
    g_MatchPhase = 200;
    // The phase is back at 200 and the unlock for this ability is granted, so the cooldown of 3 is
    // the only thing left to refuse it.
    testsupport::GrantCoopUnlocks(1, {6});
    P(1).abilityCooldowns[0] = 3;
    SGamePacket ability = Match_MakeGameMessage(67);
    Send(kTurnMessageChannel, ability);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 200);
    P(1).abilityCooldowns[0] = 0;
    Send(kTurnMessageChannel, ability);
    Match_UpdateTurnActionPhase();
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_EQ(P(1).abilityCooldowns[0], 10);
    testsupport::GrantCoopUnlocks(1, {});
    // The log gives action numbers, not message kinds: message 49 is action 36, and message 67 is
    // action 39.
    EXPECT_NE(Log().find("Turn message of player 1 refused: action 36 not usable"), std::string::npos);
    EXPECT_NE(Log().find("Turn message of player 1 refused: action 39 not usable"), std::string::npos);
}

TEST_F(PeerMessages, TheChapterStartCarriesADiscardPileBeyondFortyEightCards)
{
    // The host's message, read back by a client.
    g_MatchPhase = 100;
    g_ChapterCounter = 2;
    std::vector<int32_t> pile;
    for (int i = 0; i < 60; ++i)
        pile.push_back(i % 2 ? 151 : 150);
    // The cards alternate between 150 and 151, so a distinct last card shows at once if the end of
    // the pile is cut off.
    pile.back() = 152;
    g_DiscardPile = pile;
    g_MatchSeedKnown = 1; // no seed message after it
    Match_UpdateChapterStartPhase();
    ASSERT_EQ(g_LastSentGameMessage.channel, kChapterStartChannel);
    // Copied out before the globals are turned round for the client's half of the test.
    const SGamePacket start = g_LastSentGameMessage.packet;

    // Clears what the host's half left in the tallies, so the synchronised flag checked below is
    // the client's own. The discard pile is emptied for the same reason: it can then only be
    // refilled from the packet.
    g_MatchState.tallies = SMatchTallies();
    g_IsMatchHost = 0;
    g_HostSteamId = peer->Id();
    g_LobbyMembers[0].steamId = peer->Id();
    g_LobbyMembers[1].steamId = Net_GetSteamServices()->GetUserId();
    g_DiscardPile.clear();
    ASSERT_TRUE(peer->Send(g_LobbyMembers[1].steamId, start, 0, kChapterStartChannel, kSession, 0));
    Match_UpdateChapterStartPhase();
    EXPECT_EQ(g_MatchState.tallies.chapterSynchronised, 1);
    EXPECT_EQ(g_DiscardPile, pile);
}

} // namespace
