/*
 * Runs a pairs game: a die decides how many cards are shown briefly, then the player turns two at
 * a time until all pairs are found or three misses are made. Start deals from m_Rng, and Update
 * drives the phases, with UpdatePicking handling the turns. A local person, the computer and
 * received messages all choose through PickSelected. Messages carry only throws, pointers and card
 * indexes, so the faces, the revealed cards and the drawn prize must come from the same m_Rng
 * draws in the same order on each machine. Computer choices use a separate random source.
 */
#include "ingame_events/minigame_memory_match.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/debug_log.h"
#include "ingame_events/memory_match_message.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/norma_goals.h"
#include "match/state/player_voices.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

namespace {

// Least time between two pointer messages; a pick is sent without waiting for it.
constexpr uint64_t kPointerMessageGapMs = 81;
constexpr int32_t kHostUnit = 107;

// The tighter of the two ratios to 800 x 600, so the layout fits both ways: 1600 x 900 gives 1.5,
// not 2.
float InterfaceScale()
{
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

const CInGamePlayer* PlayerRecord(int32_t player)
{
    return player >= 0 && size_t(player) < g_Players.size() ? &g_Players[size_t(player)] : nullptr;
}

void PlayVoice(int32_t player, int category)
{
    if (const CInGamePlayer* p = PlayerRecord(player))
        Snd_PlayPlayerVoice(*p, category, -1, nullptr, -1.0f, false);
}

void Send(int32_t player, uint8_t thrown, int32_t card, uint8_t picked)
{
    SMemoryMatchMessage m;
    m.thrown = thrown;
    m.card = int8_t(card);
    m.picked = picked;
    SGamePacket packet = Evt_EncodeMemoryMatchMessage(m);
    Match_SendGameMessage(player, packet, kMinigameMessageChannel);
}

// Takes the list by value, so the shuffle leaves the caller's order alone. An empty list gives -1,
// which stands for no card.
int32_t RandomOf(std::vector<int32_t> list)
{
    if (list.empty())
        return -1;
    Evt_ShuffleIntVector(list);
    return list.front();
}

} // namespace

SMemoryMatchLayout Minigame_BuildMemoryLayout(SRandomGenerator& rng, bool opponent)
{
    SMemoryMatchLayout layout;
    layout.dieResult = Eng_RandomGeneratorInt(rng, 0, 5);
    const int roll = Eng_RandomGeneratorInt(rng, 0, 2);
    // Two rows of 4 to 6 columns, so 8, 10 or 12 cards.
    layout.columns = 4 + roll;
    const int count = 2 * layout.columns;
    // Each face stands twice in its pool and each entry taken makes a pair, so one face can be
    // dealt as two pairs, four equal cards.
    std::vector<int32_t> a = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    std::vector<int32_t> b = {8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    Eng_ShuffleWith(rng.generator, a);
    Eng_ShuffleWith(rng.generator, b);
    for (int i = 0; i < count / 2; ++i) {
        // Rolls 1 to 19 of 100 take the pair from the second pool. The roll is made for the
        // opponent's pair too, so an opponent changes one face without shifting the later draws.
        int32_t face = Eng_RandomGeneratorInt(rng, 1, 100) < 20 ? b[size_t(i)] : a[size_t(i)];
        if (i == 0 && opponent)
            face = 7;
        layout.faces.push_back(face);
        layout.faces.push_back(face);
    }
    Eng_ShuffleWith(rng.generator, layout.faces);
    return layout;
}

// Estimates what a face is worth to the computer player, which leaves the dearest pair for the end
// because the last pair found gives the prize. Missing 3 hit points makes face 1 worth 9 to 12. A
// face without an estimate gets -1 and is cleared away first.
int32_t Minigame_MemoryFaceValue(int32_t face, const CInGamePlayer* p)
{
    const int norma = p ? Match_GetNormaKind(p->normaType) : 0;
    switch (face) {
    case 1: return 3 * (p && p->hp < p->maxHp ? p->maxHp - p->hp : 0) + Eng_RandomInt(0, 3);
    case 3: return (norma == 1 ? Eng_RandomInt(6, 12) : Eng_RandomInt(5, 9)) + Eng_RandomInt(0, 3);
    case 6: return (norma == 2 ? 10 : 5) + Eng_RandomInt(0, 3);
    case 8:
    case 9: return 1;
    case 11:
    case 12: return Eng_RandomInt(8, 14);
    default: return -1;
    }
}

void CMinigame_MemoryMatch_Card::StartTurn(bool up, float duration)
{
    turnTarget = up ? 1.0f : -1.0f;
    // At least 1 ms, because the turn step divides by the duration.
    turnDuration = std::max(1.0f, duration);
    turnElapsed = 0.01f;
    turning = 1;
}

// Memory counts the computer's own picks until the card is forgotten, 4 to 10 of them. Running
// down to 0 does not clear remembered, so the two fields answer different questions: seen at some
// time, and still known.
void CMinigame_MemoryMatch_Card::Remember()
{
    remembered = 1;
    memory = Eng_RandomInt(4, 10);
}

// Moves a turn on by dt and returns true once the card rests, also for a card that was not
// turning, so callers can wait on a whole group. faceUp changes only at the end of the turn; until
// then turning marks the card as not available.
bool Minigame_StepMemoryCardTurn(CMinigame_MemoryMatch_Card& card, float dt)
{
    if (!card.turning)
        return true;
    card.turnElapsed += dt;
    // Flip runs linearly between -1 and 1: a 350 ms turn up stands at 0 after 175 ms. The clamp
    // makes it hit the target exactly, which the comparison below relies on.
    if (card.turnTarget > 0.0f)
        card.flip = std::min(1.0f, 2.0f * card.turnElapsed / card.turnDuration - 1.0f);
    else
        card.flip = std::max(-1.0f, 1.0f - 2.0f * card.turnElapsed / card.turnDuration);
    if (card.flip != card.turnTarget)
        return false;
    card.faceUp = card.turnTarget > 0.0f ? 1 : 0;
    card.turning = 0;
    return true;
}

CMinigame_MemoryMatch::CMinigame_MemoryMatch()
{
    m_Band.Init();
}

int32_t CMinigame_MemoryMatch::GetOutcomeOfFace(int32_t face)
{
    return Minigame_GetCardShuffleOutcome(face);
}

int32_t CMinigame_MemoryMatch::ControllerKind() const
{
    const CInGamePlayer* p = PlayerRecord(m_Player);
    return p ? p->controllerKind : 0;
}

void CMinigame_MemoryMatch::StepDie(float gravity, float bounce)
{
    ++m_DieCounter;
    m_DieShown = 1;
    // The tumbling faces are for show and come from std::rand, so they take nothing from m_Rng;
    // the real result is put in place at the landing.
    if (m_DieCounter % 2 == 0)
        m_DieFace = std::rand() % 6;
    m_DieSpeedY -= gravity;
    m_DieOffset += m_DieSpeedX;
    m_DieHeight += m_DieSpeedY;
    // The die lands once it falls below the table (also on a screen too small to give it a
    // sideways speed, where it would otherwise fall for ever).
    if (m_DieHeight < 0.0f) {
        m_DieHeight = 0.0f;
        ++m_DieBounces;
        // The bounce factor is negative and turns the fall into a rise: -0.75 times a speed of -4
        // gives 3.
        m_DieSpeedY = bounce * m_DieSpeedY;
        Snd_PlayEffect(7);
    }
}

void CMinigame_MemoryMatch::Start()
{
    const float s = InterfaceScale();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    m_Cards.clear();
    m_Running = 1;
    m_TotalTime = 0.0f;
    m_Picks = m_Misses = m_PairsFound = 0;
    m_PrizeCard = -1;
    m_PortraitExpression = m_HostPose = 0;
    m_Picked[0] = m_Picked[1] = -1;
    m_Revealed.clear();
    m_Hovered = m_Selected = -1;
    m_OutcomeType = m_OutcomeClass = -1;
    m_ThrowReceived = 0;

    // The first use of m_Rng in a game. The choice of revealed cards and, after three misses, the
    // prize draw follow in that order.
    const SMemoryMatchLayout layout = Minigame_BuildMemoryLayout(m_Rng, m_Opponent >= 0);
    m_DieResult = layout.dieResult;
    m_CardCount = int32_t(layout.faces.size());
    const int c = layout.columns;
    // Half of c - 1, which centres the columns. At 800 x 600 with four columns the cards stand at
    // x 295, 365, 435 and 505, and the rows at y 255 and 345.
    const float k = c == 4 ? 1.5f : c == 5 ? 2.0f : 2.5f;
    m_Cards.resize(layout.faces.size());
    for (size_t i = 0; i < m_Cards.size(); ++i) {
        CMinigame_MemoryMatch_Card& card = m_Cards[i];
        card.face = layout.faces[i];
        card.position[0] = float(int((float(int(i) % c) - k) * float(int(70.0f * s)) + float(W) / 2.0f));
        card.position[1] = float(int((float(int(i) / c) - 0.5f) * float(int(90.0f * s)) + float(H) / 2.0f));
        card.position[2] = 0.0f;
        card.scale = card.baseScale = 0.5f;
        card.flip = -1.0f;
    }
    // The last card stands in the right column and the first in the left one, so host and portrait
    // keep their distance from the cards for any column count.
    m_HostX = int(m_Cards.back().position[0]) + int(110.0f * s);
    m_HostY = H / 2 - int(5.0f * s);
    m_PortraitX = int(m_Cards.front().position[0]) - int(110.0f * s);
    m_PortraitY = H / 2 - int(5.0f * s);

    m_PlannedFirst = m_PlannedSecond = -1;
    m_FaceValues.clear();
    // How many times the computer may rest on a card before it picks.
    m_HoverCount = Eng_RandomInt(0, 3);
    m_HoverCounter = 0;
    m_NextActionTime = Eng_RandomFloat(200.0f, 500.0f);
    // Drawn once per game, so the random part of a value does not change between two comparisons.
    if (ControllerKind() == kControllerLocalCpu)
        for (int32_t face = 1; face <= 13; ++face)
            m_FaceValues[face] = Minigame_MemoryFaceValue(face, PlayerRecord(m_Player));

    m_LastSentPointer = -1;
    m_LastPointerMessageTime = g_FrameTickCount;
    m_ReceivedPicks.clear();
    m_DieBounces = 0;

    m_DieCounter = std::rand() % 10;
    m_DieFace = std::rand() % 6;
    m_DieOffset = 0.0f;
    const CInGamePlayer* p = PlayerRecord(m_Player);
    if (p && p->unitId == 20016) {
        m_DieHeight = 11.1f * s;
        m_DieSpeedX = 3.2f * s;
        m_DieSpeedY = 1.4f * s;
    } else {
        m_DieHeight = 33.3f * s;
        m_DieSpeedX = 1.2f * s;
        m_DieSpeedY = 3.8f * s;
    }
    StepDie(0.1f * s, s * -0.41f);
    // Cleared again after the step above, because a landing counted there would end the real throw
    // on its first step.
    m_DieBounces = 0;

    std::string faces;
    for (int32_t f : layout.faces)
        faces += " " + std::to_string(f);
    Eng_DebugLog("Memory match: player %d is dealt %d cards: faces%s\n", int(m_Player), int(m_CardCount),
                 faces.c_str());

    m_Band = SStageBand();
    m_Band.Init();
    StartIntro(2);
    SetPhase(MEMORY_INTRO, -1.0f);
    m_Input = SMinigameInput();
}

void CMinigame_MemoryMatch::ApplyMessage(const SGamePacket& packet)
{
    SMemoryMatchMessage m;
    if (!Evt_DecodeMemoryMatchMessage(packet, m))
        return;
    // Checked before anything is stored, because a queued pick is later used as an index into
    // m_Cards.
    if (!Evt_ValidateMemoryMatchMessage(m, m_CardCount)) {
        Eng_DebugLog("Memory match: a message for card %d of %d dropped\n", int(m.card), int(m_CardCount));
        return;
    }
    if (m.thrown) {
        m_ThrowReceived = 1;
        return;
    }
    // A pointer message only moves the selection; it turns no card.
    if (!m.picked) {
        m_Selected = m.card;
        return;
    }
    // When the queue is full the newest pick is dropped, so the waiting ones keep their order.
    if (m_ReceivedPicks.size() >= size_t(kMemoryMatchQueuedPicks)) {
        Eng_DebugLog("Memory match: a third queued pick (card %d) dropped\n", int(m.card));
        return;
    }
    m_ReceivedPicks.push_back(m.card);
}

void CMinigame_MemoryMatch::Throw()
{
    const int32_t kind = ControllerKind();
    // Only the controlling side announces the throw; a receiver gets here because of that message
    // and must not send it back.
    if (kind == kControllerLocalHuman || kind == kControllerLocalCpu)
        Send(m_Player, 1, -1, 0);
    Snd_PlayEffect(16);
    PlayVoice(m_Player, 0);
    SetPhase(MEMORY_DIE, -1.0f);
    m_AwaitingChoice = 0;
}

bool CMinigame_MemoryMatch::RevealedTurnsDone(float dt)
{
    bool done = true;
    // The step stands left of the &&, so each card keeps turning even after one was found
    // unfinished.
    for (int32_t i : m_Revealed)
        done = Minigame_StepMemoryCardTurn(m_Cards[size_t(i)], dt) && done;
    return done;
}

// Lists the cards that lie face down and still. excludeRemembered drops cards seen before, even if
// forgotten since; onlyForgotten keeps those with no memory left, which includes cards never seen.
std::vector<int32_t> CMinigame_MemoryMatch::FreeCards(bool excludeRemembered, bool onlyForgotten) const
{
    std::vector<int32_t> list;
    for (size_t i = 0; i < m_Cards.size(); ++i) {
        const CMinigame_MemoryMatch_Card& c = m_Cards[i];
        if (c.faceUp || c.turning)
            continue;
        if (excludeRemembered && c.remembered)
            continue;
        if (onlyForgotten && c.memory != 0)
            continue;
        list.push_back(int32_t(i));
    }
    return list;
}

void CMinigame_MemoryMatch::Update()
{
    if (!m_Running)
        return;
    const float dt = g_FrameDeltaMs;
    const float s = InterfaceScale();
    const int H = g_ResolutionHeight, W = g_ResolutionWidth;
    const int32_t kind = ControllerKind();
    const CInGamePlayer* p = PlayerRecord(m_Player);
    m_Hovered = -1;
    m_Band.Update();

    switch (m_Phase) {
    case MEMORY_INTRO:
        UpdateTitles();
        if (m_PhaseClock >= GetTitleTime()) {
            SetPhase(MEMORY_THROW, -1.0f);
            m_AwaitingChoice = 1;
        }
        break;
    case MEMORY_THROW: {
        bool thrown = false;
        if (kind == kControllerLocalHuman)
            thrown = m_Input.left == INPUT_PRESSED || (p && p->autoPlay && m_PhaseClock > 100.0f);
        else if (kind == kControllerLocalCpu)
            thrown = m_PhaseClock > 700.0f;
        else {
            SGamePacket packet{};
            // Reading stops once the throw is in, which leaves pick messages behind it for the
            // picking phase.
            if (!m_ThrowReceived &&
                Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kMemoryMatchMessageKind))
                ApplyMessage(packet);
            thrown = m_ThrowReceived != 0;
        }
        if (thrown)
            Throw();
        break;
    }
    case MEMORY_DIE:
        m_PortraitExpression = 5;
        StepDie(0.4f, -0.75f);
        // The first landing ends the throw, and the tumbling face gives way to the result dealt at
        // the start.
        if (m_DieBounces > 0) {
            m_DieHeight = m_DieSpeedX = m_DieSpeedY = 0.0f;
            m_DieCounter = 0;
            m_DieFace = m_DieResult;
            std::vector<int32_t> order;
            for (int32_t i = 0; i < m_CardCount; ++i)
                order.push_back(i);
            Eng_ShuffleWith(m_Rng.generator, order);
            // The result is 0 to 5 and shows one card more than that: 3 shows the first four of
            // the shuffled order.
            m_Revealed.assign(order.begin(), order.begin() + std::min<size_t>(order.size(), size_t(m_DieResult + 1)));
            std::string list;
            for (int32_t i : m_Revealed)
                list += " " + std::to_string(i);
            Eng_DebugLog("Memory match: player %d throws %d: cards%s are shown\n", int(m_Player), int(m_DieResult + 1),
                         list.c_str());
            m_RevealDelay = 500.0f;
            SetPhase(MEMORY_REVEAL_DELAY, -1.0f);
        }
        break;
    case MEMORY_REVEAL_DELAY:
        if (m_PhaseClock > m_RevealDelay) {
            for (int32_t i : m_Revealed)
                m_Cards[size_t(i)].StartTurn(true, 350.0f);
            m_PortraitExpression = 0;
            SetPhase(MEMORY_REVEALING, -1.0f);
        }
        break;
    case MEMORY_REVEALING:
        if (RevealedTurnsDone(dt)) {
            SetPhase(MEMORY_SHOWING, -1.0f);
            // More cards stay visible longer: one for 1400 ms, four for 2300, six for 2900.
            for (CMinigame_MemoryMatch_Card& c : m_Cards)
                c.timer = float(m_Revealed.size()) * 300.0f + 1100.0f;
        }
        break;
    case MEMORY_SHOWING: {
        bool reached = true;
        for (int32_t i : m_Revealed)
            reached = reached && m_PhaseClock >= m_Cards[size_t(i)].timer;
        if (reached) {
            for (int32_t i : m_Revealed) {
                // The computer learns just the cards that were shown to the player as well, and it
                // may forget them again.
                if (kind == kControllerLocalCpu)
                    m_Cards[size_t(i)].Remember();
                m_Cards[size_t(i)].StartTurn(false, 350.0f);
            }
            SetPhase(MEMORY_HIDING, -1.0f);
        }
        break;
    }
    case MEMORY_HIDING:
        if (RevealedTurnsDone(dt)) {
            SetPhase(MEMORY_PICKING, -1.0f);
            m_Selected = -1;
            m_AwaitingChoice = 1;
            for (CMinigame_MemoryMatch_Card& c : m_Cards)
                c.timer = 2800.0f;
            std::string places;
            for (const CMinigame_MemoryMatch_Card& c : m_Cards)
                places += " " + std::to_string(int(c.position[0])) + "," + std::to_string(int(c.position[1]));
            Eng_DebugLog("Memory match: the pick opens for player %d: cards at%s (each %d x %d)\n", int(m_Player),
                         places.c_str(), int(float(int(120.0f * s)) * 0.5f), int(float(int(166.0f * s)) * 0.5f));
        }
        break;
    case MEMORY_PICKING:
        UpdatePicking(dt);
        break;
    case MEMORY_MISS_PAUSE:
        if (m_PhaseClock > m_Cards[size_t(m_Picked[0])].timer && m_PhaseClock > m_Cards[size_t(m_Picked[1])].timer) {
            m_Cards[size_t(m_Picked[0])].StartTurn(false, 300.0f);
            m_Cards[size_t(m_Picked[1])].StartTurn(false, 300.0f);
            SetPhase(MEMORY_TURN_BACK, -1.0f);
        }
        break;
    case MEMORY_TURN_BACK: {
        // Both steps are made before the test, so the second card turns along with the first
        // instead of waiting for it.
        const bool a = Minigame_StepMemoryCardTurn(m_Cards[size_t(m_Picked[0])], dt);
        const bool b = Minigame_StepMemoryCardTurn(m_Cards[size_t(m_Picked[1])], dt);
        if (a && b) {
            ++m_Misses;
            m_PortraitExpression = 0;
            m_HostPose = 0;
            Eng_DebugLog("Memory match: player %d misses (%d of 3)\n", int(m_Player), int(m_Misses));
            // The third miss ends the picking: the cards still face down are turned up and the
            // prize is drawn, from m_Rng so that each machine arrives at the same card.
            if (m_Misses >= 3) {
                for (CMinigame_MemoryMatch_Card& c : m_Cards)
                    if (!c.faceUp)
                        c.StartTurn(true, 300.0f);
                m_PrizeCard = Eng_RandomGeneratorInt(m_Rng, 0, m_CardCount - 1);
                m_Cards[size_t(m_PrizeCard)].timer = 1500.0f;
                SetPhase(MEMORY_REVEAL_ALL, -1.0f);
                m_AwaitingChoice = 0;
            } else {
                SetPhase(MEMORY_PICKING, -1.0f);
                m_AwaitingChoice = 1;
                AfterTurnEnds();
            }
        }
        break;
    }
    case MEMORY_REVEAL_ALL: {
        bool all = true;
        for (CMinigame_MemoryMatch_Card& c : m_Cards) {
            Minigame_StepMemoryCardTurn(c, dt);
            all = all && c.faceUp;
        }
        if (all)
            SetPhase(MEMORY_PRIZE, -1.0f);
        break;
    }
    case MEMORY_PRIZE: {
        CMinigame_MemoryMatch_Card& c = m_Cards[size_t(m_PrizeCard)];
        float& y = c.position[1];
        const bool upper = m_PrizeCard < m_CardCount / 2;
        // The prize card slides out of its row until this limit. At 800 x 600 an upper card goes
        // from y 255 up by 3 per update to 130 or just past it, a lower one from 345 down to 470.
        const bool atEdge = y >= float(H / 2 + int(170.0f * s)) || y <= float(H / 2 - int(170.0f * s));
        if (!atEdge && upper && y < float(H / 2 + int(40.0f * s)))
            y -= float(int(3.0f * s));
        else if (!atEdge && !upper && y > float(H / 2 - int(35.0f * s)))
            y += float(int(3.0f * s));
        if (m_PhaseClock >= c.timer) {
            c.position[0] = float(W / 2);
            c.position[1] = float(H / 2);
            c.scale = 1.3f;
            m_OutcomeType = GetOutcomeOfFace(c.face);
            m_OutcomeClass = Minigame_GetOutcomeClass(m_OutcomeType);
            Eng_DebugLog("Memory match: the prize of player %d is card %d (face %d)\n", int(m_Player),
                         int(m_PrizeCard), int(c.face));
            ApplyOutcome(m_OutcomeType, m_OutcomeClass);
            SetPhase(MEMORY_END, -1.0f);
        }
        break;
    }
    case MEMORY_END:
        if (m_PhaseClock >= GetTitleTime())
            Abort();
        break;
    default:
        break;
    }
    m_PhaseClock += dt;
    m_TotalTime += dt;
    // Input lasts for one update, even in phases that do not read it, so a click during the titles
    // does not throw the die later.
    m_Input = SMinigameInput();
}

void CMinigame_MemoryMatch::AfterTurnEnds()
{
    if (ControllerKind() != kControllerLocalCpu)
        return;
    // With one pair left there is nothing to ponder, so the computer stops hovering and acts after
    // 100 to 200 ms.
    if (m_PairsFound == m_CardCount / 2 - 1) {
        m_HoverCount = 0;
        m_NextActionTime = m_PhaseClock + Eng_RandomFloat(100.0f, 200.0f);
    } else {
        m_NextActionTime = m_PhaseClock + Eng_RandomFloat(300.0f, 700.0f);
    }
}

// Takes a choice from the person, the computer or the message queue, turns the card, and judges
// the pair once both cards rest. It moves the turns of all cards itself, so the picked ones reach
// that state here.
void CMinigame_MemoryMatch::UpdatePicking(float dt)
{
    const float s = InterfaceScale();
    const int32_t kind = ControllerKind();
    const CInGamePlayer* p = PlayerRecord(m_Player);
    bool pick = false;
    if (kind == kControllerLocalHuman) {
        for (size_t i = 0; i < m_Cards.size(); ++i) {
            const CMinigame_MemoryMatch_Card& c = m_Cards[i];
            // Half the drawn width: at 800 x 600 and scale 0.5 this is 30, so cards 70 apart leave
            // a gap in which nothing is hovered.
            const float hw = float(int(120.0f * s)) * c.scale * 0.5f;
            const float hh = float(int(166.0f * s)) * c.scale * 0.5f;
            if (c.position[0] - hw < float(m_Input.x) && float(m_Input.x) < c.position[0] + hw &&
                c.position[1] - hh < float(m_Input.y) && float(m_Input.y) < c.position[1] + hh)
                m_Hovered = int32_t(i);
        }
        m_Selected = m_Hovered;
        if (m_Input.left == INPUT_PRESSED) {
            pick = true;
        } else if (p && p->autoPlay) {
            m_Selected = RandomOf(FreeCards(false, false));
            pick = m_Selected >= 0;
        }
    } else if (kind == kControllerLocalCpu) {
        if (m_PhaseClock > m_NextActionTime && m_Picks < 2) {
            const int32_t before = m_Picks;
            ComputerAct(); // picks by itself
            pick = m_Picks != before; // a pick this update sends no pointer after it
        }
    } else {
        SGamePacket packet{};
        if (Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kMemoryMatchMessageKind))
            ApplyMessage(packet);
        // A received pick stays queued while two cards are open or its own card is still turning,
        // since the sender may be ahead of the display here.
        if (!m_ReceivedPicks.empty() && m_Picks < 2) {
            const CMinigame_MemoryMatch_Card& c = m_Cards[size_t(m_ReceivedPicks.front())];
            if (!c.faceUp && !c.turning) {
                m_Selected = m_ReceivedPicks.front();
                m_ReceivedPicks.erase(m_ReceivedPicks.begin());
                pick = true;
            }
        }
    }
    // The pointer is sent only when it changed and the gap has passed. In an update with a pick it
    // is left out, as the pick message names the card already.
    if ((kind == kControllerLocalHuman || kind == kControllerLocalCpu) && !pick && m_Selected != m_LastSentPointer &&
        g_FrameTickCount - m_LastPointerMessageTime >= kPointerMessageGapMs) {
        Send(m_Player, 0, m_Selected, 0);
        m_LastSentPointer = m_Selected;
        m_LastPointerMessageTime = g_FrameTickCount;
    }
    // The computer has already picked inside ComputerAct; a second call would meet a turning card
    // and play the refusal sound.
    if (pick && kind != kControllerLocalCpu)
        PickSelected();

    for (size_t i = 0; i < m_Cards.size(); ++i) {
        CMinigame_MemoryMatch_Card& c = m_Cards[i];
        // The selected card grows by 0.1 over about 13 updates and shrinks back twice as fast.
        if (m_Picks < 2 && int32_t(i) == m_Selected && !c.faceUp)
            c.scale = std::min(c.baseScale + 0.1f, c.scale + 0.008f);
        else
            c.scale = std::max(c.baseScale, c.scale - 0.016f);
        Minigame_StepMemoryCardTurn(c, dt);
    }
    const int32_t last = m_Picks > 0 ? m_Picked[m_Picks - 1] : -1;
    if (last >= 0 && !m_Cards[size_t(last)].turning && m_PortraitExpression == 5)
        m_PortraitExpression = 0;

    // Judged only after both turns ended, so the second face is seen before the result.
    if (m_Picks == 2 && !m_Cards[size_t(m_Picked[0])].turning && !m_Cards[size_t(m_Picked[1])].turning) {
        CMinigame_MemoryMatch_Card& a = m_Cards[size_t(m_Picked[0])];
        CMinigame_MemoryMatch_Card& b = m_Cards[size_t(m_Picked[1])];
        if (a.face == b.face) {
            ++m_PairsFound;
            Eng_DebugLog("Memory match: player %d finds a pair of face %d (%d of %d)\n", int(m_Player), int(a.face),
                         int(m_PairsFound), int(m_CardCount / 2));
            AfterTurnEnds();
            if (m_PairsFound == m_CardCount / 2) {
                // The second card of the last pair becomes the prize, which makes the order in
                // which pairs are found matter.
                m_PrizeCard = m_Picked[1];
                b.timer = 2000.0f;
                SetPhase(MEMORY_PRIZE, -1.0f);
                m_AwaitingChoice = 0;
            }
        } else {
            static const int kVoices[3] = {45, 35, 34};
            PlayVoice(m_Player, kVoices[Eng_RandomInt(0, 2)]);
            Snd_PlayCharacterVoice(kHostUnit, 14, 0, -1, -1, nullptr, -1.0f, false);
            m_HostPose = 1;
            m_PortraitExpression = 2;
            a.timer = b.timer = 500.0f;
            SetPhase(MEMORY_MISS_PAUSE, -1.0f);
            m_AwaitingChoice = 0;
        }
        // Only the count is reset; m_Picked keeps both indexes because the miss phases still use
        // them to turn the cards back.
        m_Picks = 0;
        if (kind == kControllerLocalCpu)
            m_Selected = -1;
    }
}

void CMinigame_MemoryMatch::PickSelected()
{
    if (m_Selected < 0 || m_Selected >= m_CardCount)
        return;
    CMinigame_MemoryMatch_Card& card = m_Cards[size_t(m_Selected)];
    // Found pairs stay face up and are refused here, as is a third card. This comes before the
    // send, so a refused pick is not announced.
    if (card.faceUp || card.turning || m_Picks >= 2) {
        Snd_PlayEffect(2);
        return;
    }
    const int32_t kind = ControllerKind();
    if (kind == kControllerLocalHuman || kind == kControllerLocalCpu)
        Send(m_Player, 0, m_Selected, 1);
    m_Picked[m_Picks] = m_Selected;
    card.StartTurn(true, 300.0f);
    if (kind == kControllerLocalCpu) {
        // Each computer pick ages the known cards by one. The picked card is remembered after
        // that, so it starts with its full span.
        for (CMinigame_MemoryMatch_Card& c : m_Cards)
            if (c.memory > 0)
                --c.memory;
        card.Remember();
    }
    ++m_Picks;
    m_PortraitExpression = 5;
    Snd_PlayEffect(1);
    Eng_DebugLog("Memory match: player %d picks card %d (face %d)\n", int(m_Player), int(m_Selected), int(card.face));
}

void CMinigame_MemoryMatch::ComputerAct()
{
    if (m_Picks == 0)
        ComputerFirstPick();
    else
        ComputerSecondPick();
}

// Chooses the card that opens a turn: a planned one, one of a known pair, or an unseen one. Until
// the hover count is reached it may only select a card and choose anew next time. With a count of
// 2 and a counter of 0, two calls hover and the third picks.
void CMinigame_MemoryMatch::ComputerFirstPick()
{
    bool planned = false;
    if (m_PlannedFirst >= 0) {
        m_Selected = m_PlannedFirst;
        m_PlannedFirst = -1;
        m_HoverCounter = m_HoverCount;
    } else {
        // The remembered cards by face; the cheapest face with two of them.
        std::map<int32_t, std::vector<int32_t>> byFace;
        int remembered = 0;
        for (size_t i = 0; i < m_Cards.size(); ++i) {
            const CMinigame_MemoryMatch_Card& c = m_Cards[i];
            if (!c.faceUp && !c.turning && c.memory > 0) {
                byFace[c.face].push_back(int32_t(i));
                ++remembered;
            }
        }
        int32_t bestFace = -1, bestValue = 0;
        for (const auto& entry : byFace) {
            if (entry.second.size() < 2)
                continue;
            const auto v = m_FaceValues.find(entry.first);
            const int32_t value = v != m_FaceValues.end() ? v->second : -1;
            // The lowest value wins; on a tie the smaller face stays, as the map runs in ascending
            // order.
            if (bestFace < 0 || value < bestValue) {
                bestFace = entry.first;
                bestValue = value;
            }
        }
        // A known pair with a value is held back until all cards are accounted for: with 8 cards
        // and one pair found, six must be remembered. Until then the computer explores, so that it
        // can save the best pair for last.
        if (bestFace >= 0 && (bestValue < 0 || remembered + 2 * m_PairsFound >= m_CardCount)) {
            std::vector<int32_t> pair = byFace[bestFace];
            Evt_ShuffleIntVector(pair);
            m_Selected = pair[0];
            // The partner is planned only when the hovering was over. Otherwise the hovering is
            // cut short, the card is still picked in this call, and the second pick has to find
            // the partner by memory.
            if (m_HoverCounter >= m_HoverCount) {
                m_PlannedSecond = pair[1];
                planned = true;
            } else {
                m_HoverCounter = m_HoverCount;
            }
        } else {
            std::vector<int32_t> fresh = FreeCards(true, false);
            if (fresh.empty())
                fresh = FreeCards(false, false);
            m_Selected = RandomOf(fresh);
        }
    }
    const bool picks = m_HoverCounter >= m_HoverCount;
    if (picks)
        PickSelected();
    m_NextActionTime = m_PhaseClock + ((picks && (planned || m_PlannedSecond >= 0)) ? Eng_RandomFloat(200.0f, 400.0f)
                                                                                    : Eng_RandomFloat(300.0f, 800.0f));
    ++m_HoverCounter;
}

// Completes the turn: a planned partner first, then one known by memory, else a guess. Near the
// end it may miss on purpose to keep the better pair for the prize.
void CMinigame_MemoryMatch::ComputerSecondPick()
{
    const int32_t first = m_Picked[0];
    const int32_t firstFace = first >= 0 ? m_Cards[size_t(first)].face : 0;
    if (m_PlannedSecond >= 0) {
        m_Selected = m_PlannedSecond;
    } else {
        std::vector<int32_t> candidates;
        for (size_t i = 0; i < m_Cards.size(); ++i) {
            const CMinigame_MemoryMatch_Card& c = m_Cards[i];
            if (!c.faceUp && !c.turning && c.memory > 0 && c.face == firstFace)
                candidates.push_back(int32_t(i));
        }
        if (candidates.empty()) {
            // Prefers cards with no memory left, since a card still known is known not to match.
            m_Selected = RandomOf(FreeCards(false, true));
            if (m_Selected < 0)
                m_Selected = RandomOf(FreeCards(false, false));
        } else if (m_PairsFound == m_CardCount / 2 - 2 && m_Misses < 2) {
            // Two pairs left: keep the first card's face for the last pair when the other is worth less.
            auto value = [this](int32_t face) {
                const auto v = m_FaceValues.find(face);
                return v != m_FaceValues.end() ? v->second : -1;
            };
            const int32_t f = value(firstFace);
            // The partner is left out, so these are the two cards of the other remaining pair.
            std::vector<int32_t> others;
            for (int32_t i : FreeCards(false, false))
                if (i != candidates[0])
                    others.push_back(i);
            const int32_t o1 = others.size() > 0 ? others[0] : -1;
            const int32_t o2 = others.size() > 1 ? others[1] : -1;
            bool known = false;
            int32_t g = 0;
            if (o1 >= 0 && m_Cards[size_t(o1)].remembered) {
                g = value(m_Cards[size_t(o1)].face);
                // Four more picks of memory, so the card weighed here is not forgotten before it
                // is used.
                m_Cards[size_t(o1)].memory += 4;
                known = true;
            } else if (o2 >= 0 && m_Cards[size_t(o2)].remembered) {
                g = value(m_Cards[size_t(o2)].face);
                m_Cards[size_t(o2)].memory += 4;
                known = true;
            }
            if (!known) {
                // The other pair is unknown: a first face worth less than 1 is finished now,
                // otherwise one of the unknown cards is turned to learn its value, at the cost of
                // a miss.
                if (f < 1 || o1 < 0) {
                    m_Selected = candidates[0];
                } else {
                    m_Selected = o1;
                    m_PlannedFirst = o1;
                }
            } else if (g < f && o1 >= 0) {
                m_Selected = o1;
                // When only o1 was seen before, the next turn opens with o2 and can then find o1
                // by memory.
                m_PlannedFirst = (m_Cards[size_t(o1)].remembered && o2 >= 0 && !m_Cards[size_t(o2)].remembered) ? o2 : o1;
            } else {
                m_Selected = candidates[0];
            }
            m_HoverCounter = m_HoverCount;
        } else {
            m_Selected = RandomOf(candidates);
        }
    }
    if (m_HoverCounter >= m_HoverCount) {
        PickSelected();
        m_PlannedSecond = -1;
        // A new hover count for the next turn. The counter starts at 1, so a count of 3 gives two
        // hovers before the pick.
        m_HoverCount = Eng_RandomInt(0, 3);
        m_HoverCounter = 1;
    } else {
        ++m_HoverCounter;
    }
    m_NextActionTime = m_PhaseClock + Eng_RandomFloat(300.0f, 800.0f);
}
