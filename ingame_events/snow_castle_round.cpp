// The round of the snow-castle event: the deal, readiness and countdown, the 45-second build with
// the builders of every machine, and the tally that gives the snow back and ends the match after
// the fourth round.
#include <algorithm>

#include "engine/debug_log.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_graphics.h"
#include "ingame_events/snow_castle_rules.h"
#include "ingame_events/xmas2018_graphics.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/game_packet.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_queries.h"
#include "match/state/player_records.h"
#include "match/state/player_resources.h"
#include "match/state/player_voices.h"
#include "match/winner_sequence.h"
#include "platform/win32/program_options.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

// When set, Evt_CheckSnowCastleRound also starts a round at chapter 1, as the program option does.
bool g_SnowCastleRoundAfterChapterOne = false;

namespace {

constexpr int32_t kDealKind = 54, kReadyKind = 55, kCountdownKind = 56, kFinishedKind = 57,
                  kScoresKind = 59, kPieceKind = 62, kClockKind = 63;
// Pieces have a channel apart from the end-of-build message, so the two can arrive in either
// order.
constexpr int kRoundChannel = 74, kScoresChannel = 75, kPieceChannel = 76, kClockChannel = 77;

// The tag takes bytes 8 and 9, so payloads start at byte 10. A piece message instead puts its
// whole record at byte 8, and the record's own tag falls in the same place.
SGamePacket MakeMessage(int32_t kind, uint16_t tag)
{
    SGamePacket packet = Match_MakeGameMessage(kind);
    Match_PutMessageShort(packet, 8, int16_t(tag));
    return packet;
}

// One waiting message of the kind with the round's tag from the player on the channel.
bool Receive(int player, int channel, int32_t kind, uint16_t tag, SGamePacket& out)
{
    // False means either that nothing was waiting or that a message with another tag was taken and
    // dropped. A polling loop stops in both cases and carries on at the next update.
    if (!Match_ReceiveGameMessageOfKind(player, out, channel, kind))
        return false;
    if (uint16_t(Match_GetMessageShort(out, 8)) != tag) {
        Eng_DebugLog("Snow castle: message %d with another round's tag dropped\n", int(kind));
        return false;
    }
    return true;
}

// The host passes a client's castle message on only when it speaks for the sender's own seat: a
// piece of its owner, an end of its player, a readiness. The deal, countdown, scores and clock are
// the host's alone: from a client they go no further.
bool MayRelay(int sender, const SGamePacket& packet)
{
    switch (Match_GetMessageKind(packet)) {
    // Byte 3 of the record is the owner; it is read as signed so that -1 can't pass for a seat.
    case kPieceKind: return int8_t(Match_GetMessageByte(packet, 8 + 3)) == sender;
    case kFinishedKind: return Match_GetMessageByte(packet, 10) == sender;
    case kReadyKind: return true;
    default: return false;
    }
}

} // namespace

// Draws 0..32767 from the round's own generator, leaving the match's shared one untouched.
int CQZAGameEvent_SnowCastle::PlainRandom()
{
    return int(random_() % 32768u);
}

// True for humans and computer players driven by this machine; a missing player counts as not run
// here.
bool CQZAGameEvent_SnowCastle::IsRunHere(int player) const
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p && (p->controllerKind == kControllerLocalHuman || p->controllerKind == kControllerLocalCpu);
}

// Leaves x and y untouched and returns false until the computer builder has chosen its point.
bool CQZAGameEvent_SnowCastle::DropPoint(int player, int& x, int& y) const
{
    if (player < 0 || size_t(player) >= dropPoints_.size() || !dropPoints_[size_t(player)])
        return false;
    x = (*dropPoints_[size_t(player)])[0];
    y = (*dropPoints_[size_t(player)])[1];
    return true;
}

// Resets everything a round uses, but keeps castles_, which grows from round to round. The tag and
// round number must be set first, because the seed, the price and the messages depend on them.
void CQZAGameEvent_SnowCastle::StartRound()
{
    tag_ = g_MatchSeed;
    ++round_;
    // Mixing in the round number gives a different sequence even under the same tag: tag 0x1234 in
    // round 2 seeds with 0x123403.
    random_.seed((uint32_t(tag_) << 8 | round_) + 1u);
    buildFrame_ = 0;
    price_ = SnowCastle_GetPrice(round_);
    // Set on each channel the round uses, so that the host filters client messages before passing
    // them on.
    for (int channel : {kRoundChannel, kScoresChannel, kPieceChannel, kClockChannel})
        Match_SetGameRelayCheck(channel, &MayRelay);
    dealt_done_ = false;
    if (g_IsMatchHost)
        for (int k = 1; k < round_; ++k)
            SortCastle(uint8_t(k));
    StartScreen();
    SetStage(0, false);
    Snd_PlayEffect(22);
    screenAlpha_ = panelAlpha_ = trayAlpha_ = 0;
    readySyncDone_ = countdownStarted_ = false;
    countdownBase_ = -1.0f;
    countdownDigit_ = -1;
    secondsLeft_ = -1;
    const size_t n = g_Players.size();
    done_.assign(n, 0);
    snowAtStart_.assign(n, 0);
    shownScores_.fill(0);
    scores_.fill(0);
    dealt_.assign(n, {});
    dropPoints_.clear();
    dropPoints_.resize(n);
    builders_.assign(n, SBuilder{});
    // The test setting --castle-snow: everybody starts the round with that snow (every machine
    // of a test's room is given the same).
    const int testSnow = Win32_GetProgramOptions().castleSnow;
    for (size_t i = 0; i < n; ++i) {
        const int kind = g_Players[i].controllerKind;
        // During the countdown done_ means "ready", and only remote humans have to report.
        // UpdateCountdown refills it with "finished building" when the build starts.
        done_[i] = kind == kControllerRemoteHuman ? 0 : 1;
        if (testSnow >= 0)
            Match_SetSnowCount(int(i), testSnow, true);
        // Read after the test setting has been applied; the tally gives this amount back, so snow
        // spent on pieces is only lent for the round.
        snowAtStart_[i] = Match_GetSnowCount(int(i));
    }
    allDone_ = false;
    clockRunning_ = true;
    scoresKnown_ = waitingText_ = tallyDone_ = fadeOut_ = matchEndStarted_ = false;
    winners_.clear();
    // The round's screen covers the board: no speech bubble over it until it gives way.
    g_VoiceSubtitlesSuppressed = 1;
    m_Active = 1;
    Eng_DebugLog("Snow castle: round %d starts (%d snow a piece)\n", int(round_), price_);
}

// Undoes what the round changed outside itself: the faded pointer and the suppressed speech
// bubbles.
void CQZAGameEvent_SnowCastle::Deactivate()
{
    Evt_SetPointerAlpha(255);
    g_VoiceSubtitlesSuppressed = 0;
    m_Active = 0;
}

// Runs once a frame. Stage 0 deals and plays the intro, 1 counts down, 2 builds and 3 tallies; the
// block before the switch handles fades and pieces from stage 1 on.
void CQZAGameEvent_SnowCastle::Update()
{
    if (m_Stage >= 1) {
        UpdateScreen();
        // The screen fades in first, at 4 a call (64 calls from 0 to 255), and only then the
        // panel. The way out runs at 6 a call, about 43 calls.
        if (m_Stage != 3 || !fadeOut_) {
            if (screenAlpha_ < 255)
                screenAlpha_ = std::min(255, screenAlpha_ + 4);
            else
                panelAlpha_ = std::min(255, panelAlpha_ + 4);
        } else {
            screenAlpha_ = std::max(0, screenAlpha_ - 6);
            // Keeps the panel from showing brighter than the screen behind it.
            panelAlpha_ = std::min(panelAlpha_, screenAlpha_);
        }
        // Once the build is over the tray no longer follows the panel, because UpdateBuild fades
        // it out by itself.
        if (m_Stage != 3 && !(m_Stage == 2 && allDone_))
            trayAlpha_ = panelAlpha_;
        for (auto& [round, castle] : castles_) {
            if (round > round_)
                continue;
            for (auto& piece : castle) {
                if (screenAlpha_ < 255)
                    piece->alpha = screenAlpha_;
                piece->Update();
            }
        }
        // Only states 0, 3 and 4 set the expression; in other states the last one stays.
        for (SBuilder& b : builders_)
            if (b.state == 0)
                b.expression = 0;
            else if (b.state == 3 || b.state == 4)
                b.expression = b.state;
    }
    switch (m_Stage) {
    case 0:
        // The block above skips stage 0, so the screen is updated here.
        UpdateScreen();
        DealPieces();
        UpdateIntro();
        // The deal may arrive after the intro ends on a slow link; both are needed before going
        // on.
        if (dealt_done_ && introDone_) {
            // Once a match the intro castle becomes the castle's foundation.
            if (castles_.find(0) == castles_.end())
                for (const auto& piece : intro_) {
                    // Kept under round 0, so these pieces are updated with the rest but left out
                    // of the scores, which start at round 1.
                    auto copy = std::make_unique<CSnowCastlePiece>();
                    copy->Clone(*piece);
                    copy->SetPosition(piece->x, piece->y + int(g_CastleIntroDrop));
                    AddPiece(0, std::move(copy));
                }
            Evt_SetPointerAlpha(128);
            SetStage(1, false);
        }
        break;
    case 1:
        if (panelAlpha_ >= 255)
            UpdateCountdown();
        break;
    case 2:
        UpdateBuild();
        break;
    case 3:
        UpdateTally();
        break;
    default:
        break;
    }
}

// Called each frame of stage 0 until it succeeds. The host draws the deal, sends it and uses its
// own copy; a client returns empty-handed until the message arrives.
void CQZAGameEvent_SnowCastle::DealPieces()
{
    if (dealt_done_)
        return;
    SnowCastleDeal deal;
    if (g_IsMatchHost) {
        deal = SnowCastle_DealPieces(int(g_Players.size()),
                                     [this](int n) { return PlainRandom() % n; });
        SGamePacket packet = MakeMessage(kDealKind, tag_);
        uint8_t payload[24];
        SnowCastle_WriteDeal(deal, payload);
        for (int b = 0; b < 24; ++b)
            Match_PutMessageByte(packet, 10 + b, payload[b]);
        Match_SendGameMessage(g_HostMemberIndex, packet, kRoundChannel);
    } else {
        SGamePacket packet{};
        if (!Receive(g_HostMemberIndex, kRoundChannel, kDealKind, tag_, packet))
            return;
        uint8_t payload[24];
        for (int b = 0; b < 24; ++b)
            payload[b] = Match_GetMessageByte(packet, 10 + b);
        deal = SnowCastle_ReadDeal(payload);
    }
    // The deal has columns for four players at most.
    const int count = std::min<int>(int(g_Players.size()), 4);
    for (int i = 0; i < count; ++i) {
        // Columns follow player numbers, not seats, so each is mapped to its seat before being
        // stored.
        const int p = Game_FindPlayerIndexById(i);
        for (int j = 0; j < 6; ++j) {
            dealt_[size_t(p)].push_back(deal[size_t(j)][size_t(i)]);
            if (p == g_LocalPlayer && Match_IsValidPlayerIndex(p))
                AddTrayPiece(deal[size_t(j)][size_t(i)]);
        }
    }
    dealt_done_ = true;
}

// Goes through three steps over many calls: every remote human reports ready, the host announces
// the start, then the digits run. Each step returns early until its condition is met.
void CQZAGameEvent_SnowCastle::UpdateCountdown()
{
    if (!readySyncDone_) {
        // Set before checking and cleared again by the host while anyone is missing. A client
        // therefore sends its readiness once, while the host keeps polling.
        readySyncDone_ = true;
        // A machine without a seat has nothing to report and just waits for the host's start.
        if (!Match_IsValidPlayerIndex(g_LocalPlayer) && !g_IsMatchHost)
            return;
        if (!g_IsMatchHost) {
            SGamePacket packet = MakeMessage(kReadyKind, tag_);
            Match_SendGameMessage(g_LocalPlayer, packet, kRoundChannel);
            waitingText_ = true;
        } else {
            for (size_t i = 0; i < done_.size(); ++i) {
                if (g_Players[i].controllerKind != kControllerRemoteHuman)
                    done_[i] = 1;
                if (done_[i])
                    continue;
                // Cleared even if the message arrives in this same pass; the next call then finds
                // everyone ready and moves on.
                readySyncDone_ = false;
                waitingText_ = true;
                SGamePacket packet{};
                if (Receive(int(i), kRoundChannel, kReadyKind, tag_, packet))
                    done_[i] = 1;
            }
            if (!readySyncDone_)
                return;
        }
    }
    if (!countdownStarted_) {
        if (g_IsMatchHost) {
            SGamePacket packet = MakeMessage(kCountdownKind, tag_);
            Match_SendGameMessage(g_HostMemberIndex, packet, kRoundChannel);
        } else {
            SGamePacket packet{};
            if (!Receive(g_HostMemberIndex, kRoundChannel, kCountdownKind, tag_, packet))
                return;
        }
        // Each machine counts from when it learns of the start, so the digits need no further
        // messages.
        countdownBase_ = m_StageTime;
        countdownStarted_ = true;
        return;
    }
    if (countdownDigit_ == -1) {
        // Half a second passes before the digits, and the base is then set anew. Digit 4 is a
        // starting value that makes the first shown digit count as a change.
        if (m_StageTime > countdownBase_ + 0.5f) {
            waitingText_ = false;
            countdownBase_ = m_StageTime;
            countdownDigit_ = 4;
        }
        return;
    }
    // The fraction is cut off: 0.1 s after the base gives 3, 1.5 s gives 2, and just past 3 s
    // gives 0, which starts the build.
    const int n = int(4.0f - (m_StageTime - countdownBase_));
    if (n >= 1) {
        if (n != countdownDigit_) {
            countdownDigit_ = n;
            Snd_PlayEffect(6);
        }
        return;
    }
    for (size_t i = 0; i < done_.size(); ++i) {
        // A player who can't pay for a single piece is finished from the start. Each machine works
        // this out from its own snow counts, so no message is sent.
        if (Match_GetSnowCount(int(i)) < price_) {
            done_[i] = 1;
            builders_[i].state = 4;
        } else {
            done_[i] = 0;
        }
    }
    secondsLeft_ = 45;
    clockBase_ = m_TotalTime;
    Snd_PlayEffect(20);
    SetStage(2, false);
    LogBuildPanel();
}

// While anyone is building, runs the clock and every builder; afterwards fades the tray and moves
// to the tally.
void CQZAGameEvent_SnowCastle::UpdateBuild()
{
    if (!allDone_) {
        UpdateBuildTimer();
        if (!g_IsMatchHost)
            PollRelayedBuilders();
        // Assumed true and disproved by any unfinished builder, so it is worked out afresh on each
        // call.
        allDone_ = true;
        for (size_t i = 0; i < done_.size(); ++i) {
            UpdateBuilder(int(i));
            if (!done_[i])
                allDone_ = false;
        }
        // Computer builders use this counter as the stacking order of their pieces, so later ones
        // go on top.
        ++buildFrame_;
        return;
    }
    // Pieces sent before their builder's end may come after it over a slow link.
    TakeLatePieces();
    // At 3 a call a full tray takes 85 calls to vanish, which is also how long late pieces are
    // still accepted.
    trayAlpha_ = std::max(0, trayAlpha_ - 3);
    if (trayAlpha_ == 0) {
        for (SBuilder& b : builders_)
            b.state = 0;
        SetStage(3, false);
    }
}

void CQZAGameEvent_SnowCastle::UpdateBuildTimer()
{
    if (!clockRunning_)
        return;
    // Whole seconds with the fraction cut off: 0.5 s in gives 44, and 44.2 s in gives 0, which
    // closes the build.
    int left = int(45.0f - (m_TotalTime - clockBase_));
    // Clients count for themselves between messages and adjust to the host's seconds when one
    // arrives.
    if (!g_IsMatchHost) {
        SGamePacket packet{};
        if (Receive(g_HostMemberIndex, kClockChannel, kClockKind, tag_, packet)) {
            uint8_t payload[2] = {Match_GetMessageByte(packet, 10), Match_GetMessageByte(packet, 11)};
            left = SnowCastle_AdjustClock(left, SnowCastle_ReadClockSeconds(payload), clockBase_);
        }
    }
    if (left < 1) {
        secondsLeft_ = 0;
        // A piece still in the hand is dropped at no cost, since snow is only paid in PlacePiece.
        held_.reset();
        clockRunning_ = false;
        for (size_t i = 0; i < done_.size(); ++i) {
            if (done_[i])
                continue;
            // Each machine ends only the builders it runs. The others stay open until their own
            // end message arrives, so that all machines agree on who has finished.
            if (IsRunHere(int(i)))
                FinishBuilder(int(i));
            else
                waitingText_ = true;
        }
        return;
    }
    // Acts only when the second changes, so the tick sounds once a second below 10 and the host
    // sends one clock message per second.
    if (left != secondsLeft_) {
        secondsLeft_ = left;
        if (left < 10)
            Snd_PlayEffect(6);
        if (g_IsMatchHost) {
            SGamePacket packet = MakeMessage(kClockKind, tag_);
            Match_PutMessageShort(packet, 10, int16_t(left));
            Match_SendGameMessage(g_HostMemberIndex, packet, kClockChannel);
        }
    }
}

void CQZAGameEvent_SnowCastle::UpdateBuilder(int player)
{
    if (done_[size_t(player)])
        return;
    switch (g_Players[size_t(player)].controllerKind) {
    case kControllerLocalCpu:
        UpdateComputerBuilder(player);
        break;
    case kControllerRemoteHuman:
    case kControllerRemoteCpu:
        // Only the host reads remote players directly; clients get those builders through
        // PollRelayedBuilders.
        if (g_IsMatchHost)
            PollRemoteBuilder(player);
        break;
    case kControllerLocalHuman:
        if (player == g_LocalPlayer) {
            HandleHeldPiece();
            HandleTray();
        }
        break;
    default:
        break;
    }
}

// Works at random moments, about one call in 25, and only while the player can pay and has dealt
// types left.
void CQZAGameEvent_SnowCastle::UpdateComputerBuilder(int player)
{
    if (Match_GetSnowCount(player) < price_)
        return;
    std::vector<int>& dealt = dealt_[size_t(player)];
    if (PlainRandom() % 25 != 0 || dealt.empty())
        return;
    if (PlainRandom() % 700 == 0)
        FinishBuilder(player);
    const int type = dealt.back();
    // Only numbers without a piece are removed; a valid type stays last in the list and is used
    // again for the next piece.
    if (SnowCastle_GetPieceCategory(type) < 0) {
        dealt.pop_back();
        return;
    }
    CSnowCastlePiece piece(buildFrame_);
    // Held, with the rotation set directly below, so the piece is already aligned and its copy can
    // land at once.
    piece.state = CSnowCastlePiece::Held;
    piece.alpha = 128;
    piece.dirty = true;
    piece.owner = player;
    piece.SetType(type);
    piece.SetRotation(PlainRandom() % 8);
    auto& point = dropPoints_[size_t(player)];
    // Chosen with the first piece and kept for the round, so all of this builder's pieces go to
    // the same point.
    if (!point) {
        const SCastleBuildArea& a = g_CastleBuildArea;
        point = std::make_unique<std::array<int, 2>>();
        // Only this machine runs the builder: the point comes from the round's own draws, so
        // that the shared generator stays alike on every machine.
        const int w = std::max(1, a.right - a.left - 2), h = std::max(1, a.bottom - a.top - 2);
        (*point)[0] = a.left + 1 + PlainRandom() % w;
        (*point)[1] = a.top + 1 + PlainRandom() % h;
    }
    piece.SetPosition((*point)[0], (*point)[1]);
    PlacePiece(player, piece);
}

// Returns true whenever a message of this round was taken, even a refused one, so that callers
// looping on it reach the pieces behind it.
bool CQZAGameEvent_SnowCastle::TakeRemotePiece(int sender)
{
    SGamePacket packet{};
    if (!Receive(sender, kPieceChannel, kPieceKind, tag_, packet))
        return false;
    uint8_t bytes[kSnowCastleRecordBytes];
    for (size_t b = 0; b < kSnowCastleRecordBytes; ++b)
        bytes[b] = Match_GetMessageByte(packet, 8 + int(b));
    SSnowCastlePieceRecord r = SnowCastle_DecodeRecord(bytes);
    // On the host a piece counts only as the sender's own; a client takes the owner the host
    // relayed, but never for a builder of its own. Either way of a real type that the owner's
    // snow can pay.
    const int owner = r.owner;
    const bool ownerFits = g_IsMatchHost ? owner == sender : Match_IsValidPlayerIndex(owner) && !IsRunHere(owner);
    if (!ownerFits || SnowCastle_GetPieceCategory(r.type) < 0 || Match_GetSnowCount(owner) < price_) {
        Eng_DebugLog("Snow castle: piece of type %d, owner %d from player %d refused\n", int(r.type), owner,
                     sender);
        return true;
    }
    // Bounds the received values before use: the position stays inside the build area, and a
    // rotation of -1 becomes 7.
    r.x = int16_t(std::clamp<int>(r.x, 0, 1000));
    r.y = int16_t(std::clamp<int>(r.y, 0, 1000));
    r.rotation = int8_t(((r.rotation % 8) + 8) % 8);
    CSnowCastlePiece piece;
    piece.FromRecord(r);
    // The owner isn't run here, so PlacePiece charges the snow and adds the piece without sending
    // it again.
    PlacePiece(owner, piece);
    return true;
}

void CQZAGameEvent_SnowCastle::PollRemoteBuilder(int player)
{
    // Every piece waiting comes before the end that followed it.
    while (TakeRemotePiece(player)) {
    }
    SGamePacket packet{};
    if (!Receive(player, kRoundChannel, kFinishedKind, tag_, packet))
        return;
    // An end for another seat was not relayed: taken here it would part this machine from the others.
    if (Match_GetMessageByte(packet, 10) != player) {
        Eng_DebugLog("Snow castle: end of the build for player %d from player %d refused\n",
                     int(Match_GetMessageByte(packet, 10)), player);
        return;
    }
    // After this UpdateBuilder skips the player, so the pieces still waiting had to be read first.
    FinishBuilder(player);
}

// The client's side: everything arrives from the host's seat, so the real player is read from the
// message, not from the sender.
void CQZAGameEvent_SnowCastle::PollRelayedBuilders()
{
    while (TakeRemotePiece(g_HostMemberIndex)) {
    }
    SGamePacket packet{};
    while (Receive(g_HostMemberIndex, kRoundChannel, kFinishedKind, tag_, packet)) {
        const int player = Match_GetMessageByte(packet, 10);
        if (!Match_IsValidPlayerIndex(player) || IsRunHere(player)) {
            Eng_DebugLog("Snow castle: end of the build for player %d refused\n", player);
            continue;
        }
        FinishBuilder(player);
    }
}

// Clients read the host's channel alone, while the host reads each remote human's own.
void CQZAGameEvent_SnowCastle::TakeLatePieces()
{
    if (!g_IsMatchHost) {
        while (TakeRemotePiece(g_HostMemberIndex)) {
        }
        return;
    }
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].controllerKind == kControllerRemoteHuman)
            while (TakeRemotePiece(int(i))) {
            }
}

void CQZAGameEvent_SnowCastle::PlacePiece(int player, const CSnowCastlePiece& piece)
{
    if (Match_IsValidPlayerIndex(player)) {
        // Every machine charges the price itself, so snow counts stay alike without being sent.
        Match_AddSnow(player, -price_);
        if (IsRunHere(player)) {
            SGamePacket packet = MakeMessage(kPieceKind, tag_);
            uint8_t bytes[kSnowCastleRecordBytes];
            SnowCastle_EncodeRecord(piece.WriteRecord(tag_), bytes);
            for (size_t b = 0; b < kSnowCastleRecordBytes; ++b)
                Match_PutMessageByte(packet, 8 + int(b), bytes[b]);
            Match_SendGameMessage(player, packet, kPieceChannel);
            // Ends the build as soon as another piece can't be paid for. The piece is sent before
            // the end message.
            if (Match_GetSnowCount(player) < price_)
                FinishBuilder(player);
        }
    }
    AddPieceToCastle(piece);
    Eng_DebugLog("Snow castle: player %d places piece %d at (%d, %d), order %d\n", player,
                 piece.type, piece.x, piece.y, piece.order);
}

void CQZAGameEvent_SnowCastle::AddPieceToCastle(const CSnowCastlePiece& piece)
{
    auto copy = std::make_unique<CSnowCastlePiece>();
    copy->Clone(piece);
    // Works only on a held, aligned piece; Clone has already brought the angle into line.
    copy->StartLanding();
    AddPiece(round_, std::move(copy));
    // Sorted after each addition, because pieces from other machines can arrive out of stacking
    // order.
    SortCastle(round_);
}

void CQZAGameEvent_SnowCastle::FinishBuilder(int player)
{
    if (!Match_IsValidPlayerIndex(player) || size_t(player) >= done_.size())
        return;
    // A second call does nothing, so the time limit and an empty purse can both end the same
    // builder without a second message or voice.
    if (done_[size_t(player)])
        return;
    if (IsRunHere(player)) {
        // The player rides along: the host relays every machine's end on its one channel.
        SGamePacket packet = MakeMessage(kFinishedKind, tag_);
        Match_PutMessageByte(packet, 10, uint8_t(player));
        Match_SendGameMessage(player, packet, kRoundChannel);
    }
    done_[size_t(player)] = 1;
    builders_[size_t(player)].state = 3;
    Eng_DebugLog("Snow castle: player %d ends the build\n", player);
    Snd_PlayPlayerVoice(g_Players[size_t(player)], 32, -1, nullptr, -1.0f, false);
}

// Shows rolling numbers while the scores travel, then reveals them. Rounds 1 to 3 fade back to the
// board; round 4 leads to the match's end.
void CQZAGameEvent_SnowCastle::UpdateTally()
{
    const int count = std::min<int>(int(g_Players.size()), 4);
    if (!tallyDone_) {
        // Random numbers 0..255 are shown until the real scores replace them.
        for (int& s : shownScores_)
            s = PlainRandom() % 256;
        Snd_PlayEffect(21);
    }
    if (!scoresKnown_) {
        if (g_IsMatchHost) {
            std::vector<int> owners;
            for (const auto& [round, castle] : castles_)
                if (round >= 1 && round <= round_)
                    for (const auto& piece : castle)
                        if (Match_IsValidPlayerIndex(piece->owner))
                            owners.push_back(g_Players[size_t(piece->owner)].turnSlot);
            scores_ = SnowCastle_CountScores(owners);
            SSnowCastleScores message;
            message.scores = scores_;
            // The message is ordered by player number; clients map each entry back to a seat in
            // the same way.
            for (int i = 0; i < count; ++i)
                message.snowAtStart[size_t(i)] = snowAtStart_[size_t(Game_FindPlayerIndexById(i))];
            SGamePacket packet = MakeMessage(kScoresKind, tag_);
            uint8_t payload[16];
            SnowCastle_WriteScores(message, payload);
            for (int b = 0; b < 16; ++b)
                Match_PutMessageByte(packet, 10 + b, payload[b]);
            Match_SendGameMessage(g_HostMemberIndex, packet, kScoresChannel);
            for (size_t i = 0; i < snowAtStart_.size(); ++i)
                Match_SetSnowCount(int(i), snowAtStart_[i], true);
            scoresKnown_ = true;
        } else {
            SGamePacket packet{};
            if (Receive(g_HostMemberIndex, kScoresChannel, kScoresKind, tag_, packet)) {
                uint8_t payload[16];
                for (int b = 0; b < 16; ++b)
                    payload[b] = Match_GetMessageByte(packet, 10 + b);
                const SSnowCastleScores message = SnowCastle_ReadScores(payload);
                scores_ = message.scores;
                // A client takes the host's starting snow rather than its own record, which brings
                // any differing count back into line.
                for (int i = 0; i < count; ++i)
                    Match_SetSnowCount(Game_FindPlayerIndexById(i),
                                       message.snowAtStart[size_t(i)], true);
                scoresKnown_ = true;
            }
        }
    }
    // The numbers roll for at least 1.5 seconds, but the exchange above already runs during that
    // time.
    if (m_StageTime < 1.5f)
        return;
    if (!tallyDone_) {
        if (!scoresKnown_) {
            waitingText_ = true;
            return;
        }
        waitingText_ = false;
        shownScores_ = scores_;
        for (int i = 0; i < count; ++i)
            Match_SetCastleCount(Game_FindPlayerIndexById(i), scores_[size_t(i)]);
        winners_.clear();
        for (int number : SnowCastle_FindWinners(scores_, count)) {
            const int p = Game_FindPlayerIndexById(number);
            // Guards against listing a seat twice if two player numbers map to the same one.
            if (std::find(winners_.begin(), winners_.end(), p) == winners_.end())
                winners_.push_back(p);
        }
        for (int p : winners_) {
            builders_[size_t(p)].state = 3;
            Snd_PlayPlayerVoice(g_Players[size_t(p)], 18, -1, nullptr, -1.0f, false);
        }
        // Only the last round marks the losers; in earlier rounds their state stays as it was.
        if (round_ >= 4)
            for (size_t i = 0; i < builders_.size(); ++i)
                if (std::find(winners_.begin(), winners_.end(), int(i)) == winners_.end())
                    builders_[i].state = 4;
        Eng_DebugLog("Snow castle: round %d scores %d %d %d %d\n", int(round_), scores_[0],
                     scores_[1], scores_[2], scores_[3]);
        // The countdown's base is reused as the moment of the reveal; the waits below are measured
        // from it.
        countdownBase_ = m_StageTime;
        tallyDone_ = true;
        return;
    }
    if (round_ < 4) {
        if (!fadeOut_ && m_StageTime >= countdownBase_ + 1.0f)
            fadeOut_ = true;
        // The round leaves only once the screen is fully dark; Update does the fading after
        // fadeOut_ is set.
        if (fadeOut_ && screenAlpha_ == 0) {
            Eng_DebugLog("Snow castle: round %d over, the board goes on\n", int(round_));
            Deactivate();
        }
        return;
    }
    if (!matchEndStarted_ && m_StageTime >= countdownBase_ + 2.5f) {
        for (size_t i = 0; i < g_Players.size(); ++i)
            if (std::find(winners_.begin(), winners_.end(), int(i)) == winners_.end())
                Snd_PlayPlayerVoice(g_Players[i], 19, -1, nullptr, -1.0f, false);
        // Set only where a winning human plays on this very machine.
        for (int p : winners_)
            if (g_Players[size_t(p)].controllerKind == kControllerLocalHuman)
                g_LocalSideWon = 1;
        // The match end's own scene follows (and the menus after it): bubbles show again.
        g_VoiceSubtitlesSuppressed = 0;
        // Winners are listed by player number, so the first is the lowest-numbered of a tie.
        Match_StartWinnerSequence(winners_.empty() ? -1 : winners_.front(), true);
        // Keeps the voices and the winner sequence from starting again on the following frames.
        matchEndStarted_ = true;
    }
}

void Evt_CheckSnowCastleRound()
{
    if (g_GameMode != GameModeSnowCastle)
        return;
    // Rounds fall at chapters 6, 12, 18 and so on. The test for above 0 is needed because 0 % 6 is
    // also 0.
    const bool due = g_ChapterCounter > 0 &&
                     (g_ChapterCounter % 6 == 0 ||
                      ((g_SnowCastleRoundAfterChapterOne || Win32_GetProgramOptions().castleAfterChapterOne) &&
                       g_ChapterCounter == 1));
    if (!due)
        return;
    // Gives null for an empty slot or another kind of event, and then no round starts.
    auto* event = dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
    if (!event)
        return;
    event->StartRound();
    g_GameEventStack.push_back(event);
}
