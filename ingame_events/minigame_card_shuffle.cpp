/*
 * Runs one game as a chain of phases: Start deals and lays out the cards, and each Update advances
 * the current phase until the end phase calls Abort. On the controlling machine the plan is drawn
 * in Start, sent during the intro, and the pick comes from the mouse or the computer's choice. On
 * the others both arrive through ApplyMessage, and all paths meet in Pick, which sets up the
 * reveal. Cards keep their index in m_Cards for the whole game; a shuffle changes only their slot
 * and position, so m_Hovered, m_Chosen, m_BestCard and the messages all use that index.
 */
#include "ingame_events/minigame_card_shuffle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/card_shuffle_message.h"
#include "match/state/game_messages.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/norma_goals.h"
#include "match/state/player_voices.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "sound/effect_table.h"

namespace {

constexpr float kPi = 3.14159265f;
// Least time between two pointer messages; a pick is sent without waiting for it.
constexpr uint64_t kPointerMessageGapMs = 81;

// Outcome type of faces 1..13.
constexpr int32_t kFaceOutcome[14] = {-1, 2, 6, 1, 3, 4, 7, 0, 8, 9, 10, 11, 12, 13};

float InterfaceScale()
{
    // The smaller ratio keeps the layout within both sides: 1920 x 1080 gives min(2.4, 1.8) = 1.8.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

const CInGamePlayer* PlayerRecord(int32_t player)
{
    // The sign is tested before the cast, as a negative number would turn into a huge size_t.
    return player >= 0 && size_t(player) < g_Players.size() ? &g_Players[size_t(player)] : nullptr;
}

void UnitVector(const float from[3], const float to[3], float out[3])
{
    const float dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Two equal points give a zero vector instead of a division by zero.
    out[0] = length > 0.0f ? dx / length : 0.0f;
    out[1] = length > 0.0f ? dy / length : 0.0f;
    out[2] = length > 0.0f ? dz / length : 0.0f;
}

// A card of -1 tells the other machines that the pointer has left the cards.
void SendPointer(int32_t player, int32_t card, bool picked)
{
    SCardShuffleMessage m;
    m.type = CARD_SHUFFLE_POINTER;
    m.card = int8_t(card);
    m.picked = picked ? 1 : 0;
    SGamePacket packet{};
    Evt_EncodeCardShuffleMessage(m, packet.data());
    Match_SendGameMessage(player, packet, kMinigameMessageChannel);
}

} // namespace

int32_t Minigame_GetCardShuffleOutcome(int32_t face)
{
    // Faces outside the table give -1, which covers the 0 that UpdateTurn passes when no card was
    // chosen. Face 7 gives 0, face 1 gives 2.
    return face >= 1 && face <= 13 ? kFaceOutcome[face] : -1;
}

int32_t Minigame_GetCardShuffleOutcomeClass(int32_t face)
{
    return Minigame_GetOutcomeClass(Minigame_GetCardShuffleOutcome(face));
}

// Rolls 1 to 19 take the rare row. Face 7 is in neither row: only Start places it, in a game with
// an opponent.
int32_t Minigame_CardShuffleFaceOfRoll(int roll, int index)
{
    static const int32_t kRare[6] = {8, 9, 10, 11, 12, 13};
    static const int32_t kCommon[6] = {1, 2, 3, 4, 5, 6};
    const int i = index < 0 ? 0 : index > 5 ? 5 : index;
    return roll < 20 ? kRare[i] : kCommon[i];
}

int32_t Minigame_FindBestCard(const std::vector<int32_t>& values)
{
    int32_t best = -1;
    // The test for best < 0 lets the first card in whatever its value; the strict comparison then
    // keeps the earlier of two equals, so {3, 7, 7} gives 1.
    for (size_t i = 0; i < values.size(); ++i)
        if (best < 0 || values[i] > values[size_t(best)])
            best = int32_t(i);
    return best;
}

bool Minigame_CompareCardScale(const CMinigame_CardShuffle_Card& a, const CMinigame_CardShuffle_Card& b)
{
    // Strictly greater, so that equal scales compare false both ways, as std::stable_sort
    // requires.
    return b.scale > a.scale;
}

CMinigame_CardShuffle::CMinigame_CardShuffle()
{
    m_Band.Init();
}

int32_t CMinigame_CardShuffle::ControllerKind() const
{
    const CInGamePlayer* p = PlayerRecord(m_Player);
    return p ? p->controllerKind : 0;
}

// The row is centred 80 scaled pixels left of the screen's middle, which leaves room for the host
// and the portrait on its right. An even count has no middle card, so it shifts by half a step. At
// 800 x 600 with scale 0.7 and four cards the step is 103: slot 0 lies at 400 - 206 + 51 - 80 =
// 165 and slot 3 at 474.
int32_t CMinigame_CardShuffle::GetSlotX(int32_t slot) const
{
    const float s = InterfaceScale();
    const int32_t w = int32_t(148.0f * s * m_BaseScale);
    const int32_t n = m_CardCount;
    int32_t x = g_ResolutionWidth / 2 + w * (slot - n / 2);
    if (n % 2 == 0)
        x += w / 2;
    return x - int32_t(80.0f * s);
}

void CMinigame_CardShuffle::Start()
{
    const float s = InterfaceScale();
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    m_Cards.clear();
    m_Running = 1;
    m_TotalTime = 0.01f;
    m_OutcomeType = m_OutcomeClass = -1;
    m_Chosen = -1;

    m_CardCount = Eng_RandomGeneratorInt(m_Rng, 4, 6);
    m_Hovered = -1;
    // Narrow screens get smaller cards so that the row fits: 16:9 is 1.78 and takes 0.9, 4:3 is
    // 1.33 and takes 0.7.
    m_BaseScale = float(W) / float(H) >= 1.5f ? 0.9f : 0.7f;

    m_Cards.resize(size_t(m_CardCount));
    for (CMinigame_CardShuffle_Card& card : m_Cards) {
        // The roll is drawn in its own statement because the order in which call arguments are
        // evaluated is not fixed; two draws inside one call could swap and give other faces.
        const int roll = Eng_RandomGeneratorInt(m_Rng, 1, 100);
        card.face = Minigame_CardShuffleFaceOfRoll(roll, Eng_RandomGeneratorInt(m_Rng, 0, 5));
    }
    // With an opponent one card has to be face 7. The row is then mixed so that its place is not
    // always the first.
    if (m_Opponent >= 0) {
        m_Cards[0].face = 7;
        Eng_ShuffleWith(m_Rng.generator, m_Cards);
    }

    // Only the controlling machine draws the plan from m_Rng, so the faces must be drawn before
    // it. Whatever is drawn from m_Rng later can differ between machines and must not decide the
    // result.
    const int32_t kind = ControllerKind();
    if (kind == kControllerLocalHuman || kind == kControllerLocalCpu) {
        CardShufflePlan plan = Minigame_PlanShuffle(m_Rng, m_CardCount);
        for (size_t i = 0; i < m_Cards.size(); ++i)
            m_Cards[i].moves = plan[i];
    }

    for (int i = 0; i < m_CardCount; ++i) {
        CMinigame_CardShuffle_Card& c = m_Cards[size_t(i)];
        c.moving = 1;
        c.slot = i;
        c.duration = 1000.0f;
        c.elapsed = 0.01f;
        const float x = float(GetSlotX(i));
        c.position[0] = c.startPosition[0] = x;
        // The cards start in steps above the row: at scale 1 card 0 is 20 pixels above the middle
        // and card 3 is 20 + 36 = 56. All take the same 1000 ms, so the higher ones fall faster.
        c.position[1] = c.startPosition[1] = float(H / 2 + int(-20.0f * s) - int(12.0f * s) * i);
        c.position[2] = c.startPosition[2] = 0.0f;
        c.targetPosition[0] = x;
        c.targetPosition[1] = float(H / 2);
        c.targetPosition[2] = 0.0f;
        const float dy = c.targetPosition[1] - c.startPosition[1];
        c.distance = std::fabs(dy);
        UnitVector(c.startPosition, c.targetPosition, c.direction);
        c.rotation = c.rotationStart = Eng_RandomFloat(-kPi / 128.0f, kPi / 128.0f);
        c.rotationTarget = c.rotation + Eng_RandomFloat(-kPi / 128.0f, kPi / 128.0f);
        c.scale = c.scaleStart = m_BaseScale;
        c.scaleSwing = 0.0f;
        c.flip = 1.0f;
        c.delay = 0.0f;
    }

    m_BestCard = -1;
    m_FollowsBest = 0;
    // Comes after the plan, since the chance of following the best card depends on its number of
    // moves.
    if (kind == kControllerLocalCpu)
        ComputeBestCard();

    // The figures are placed from the last card, so they move right as the row grows.
    m_HostX = int32_t(m_Cards.back().position[0]) + int32_t(100.0f * s);
    m_HostY = H / 2 - int32_t(20.0f * s);
    m_HostPose = 0;
    m_PortraitX = m_HostX + int32_t(80.0f * s);
    m_PortraitY = H / 2 - int32_t(20.0f * s);
    m_PortraitExpression = 0;

    m_Band = SStageBand();
    m_Band.Init();
    m_PlanSynchronised = 0;
    // Equal to the initial m_Hovered, so nothing is sent until a card is pointed at.
    m_LastSentHover = -1;
    m_LastHoverMessageTime = g_FrameTickCount;

    StartIntro(4);
    SetPhase(SHUFFLE_INTRO, -1.0f);
    m_Input = SMinigameInput();
}

// Scores each face for the computer player; faces not listed score 0. Face 1 counts 3 for each
// missing hp, so a player 4 short scores 12 to 15 for it against 8 to 14 for faces 11 and 12. The
// rolls use Eng_RandomInt, not m_Rng, which leaves the game's own generator untouched.
void CMinigame_CardShuffle::ComputeBestCard()
{
    const CInGamePlayer* p = PlayerRecord(m_Player);
    const int norma = p ? Match_GetNormaKind(p->normaType) : 0;
    std::vector<int32_t> values;
    for (const CMinigame_CardShuffle_Card& card : m_Cards) {
        int32_t v = 0;
        switch (card.face) {
        case 1: v = 3 * (p && p->hp < p->maxHp ? p->maxHp - p->hp : 0) + Eng_RandomInt(0, 3); break;
        case 3: v = (norma == 1 ? Eng_RandomInt(6, 12) : Eng_RandomInt(5, 9)) + Eng_RandomInt(0, 3); break;
        case 6: v = (norma == 2 ? 10 : 5) + Eng_RandomInt(0, 3); break;
        case 11:
        case 12: v = Eng_RandomInt(8, 14); break;
        default: break;
        }
        values.push_back(v);
    }
    m_BestCard = Minigame_FindBestCard(values);
    const int m = m_BestCard >= 0 ? int(m_Cards[size_t(m_BestCard)].moves.size()) : 0;
    // More cards and more moves of the best card make it likelier that the computer loses track of
    // it. With 4 cards and 5 moves the bound is 13 * 8 - 108 = -4, so it always follows; with 6
    // cards and 8 moves it is 52, so only rolls 53 to 99 do.
    m_FollowsBest = Eng_RandomInt(0, 99) > (m + 2 * m_CardCount) * 8 - 108 ? 1 : 0;
}

// Must run before the shuffle begins, because UpdateShuffle erases each move as it starts it.
void CMinigame_CardShuffle::SendPlan()
{
    CardShufflePlan plan;
    for (const CMinigame_CardShuffle_Card& card : m_Cards)
        plan.push_back(card.moves);
    SCardShuffleMessage m;
    m.type = CARD_SHUFFLE_PLAN;
    m.plan = Evt_CardShufflePlanEntries(plan);
    SGamePacket packet{};
    Evt_EncodeCardShuffleMessage(m, packet.data());
    Match_SendGameMessage(m_Player, packet, kMinigameMessageChannel);
}

void CMinigame_CardShuffle::ApplyMessage(const SGamePacket& packet)
{
    SCardShuffleMessage m;
    if (!Evt_DecodeCardShuffleMessage(packet.data(), m))
        return;
    // Taken before the validation, which can shorten the plan: entries outside the row are dropped
    // and logged while the rest of the plan is still used.
    const size_t entries = m.plan.size();
    if (!Evt_ValidateCardShuffleMessage(m, m_CardCount)) {
        Eng_DebugLog("Card shuffle: a message of type %d for card %d of %d dropped\n", int(m.type), int(m.card),
                     int(m_CardCount));
        return;
    }
    if (m.plan.size() != entries)
        Eng_DebugLog("Card shuffle: %d plan entries outside the row of %d dropped\n", int(entries - m.plan.size()),
                     int(m_CardCount));
    if (m.type == CARD_SHUFFLE_PLAN) {
        // A plan counts once and only in the intro; a later one would replace moves that are
        // already being played.
        if (m_Phase != SHUFFLE_INTRO || m_PlanSynchronised)
            return;
        const CardShufflePlan plan = Evt_CardShufflePlanFromEntries(m.plan, m_CardCount);
        for (size_t i = 0; i < m_Cards.size(); ++i)
            m_Cards[i].moves = plan[i];
        m_PlanSynchronised = 1;
        return;
    }
    // Pointers and picks count only while the pick is open, so a second pick after Pick has
    // changed the phase does nothing.
    if (m_Phase != SHUFFLE_PICK)
        return;
    m_Hovered = m.card;
    if (m.picked)
        Pick(m.card);
}

void CMinigame_CardShuffle::Update()
{
    if (!m_Running)
        return;
    const float dt = g_FrameDeltaMs;
    const int32_t kind = ControllerKind();
    const bool controls = kind == kControllerLocalHuman || kind == kControllerLocalCpu;
    // A person's pointer is tested anew in every Update. For the other kinds the last card stays
    // pointed at until a new choice or message changes it.
    if (kind == kControllerLocalHuman)
        m_Hovered = -1;
    m_Band.Update();

    switch (m_Phase) {
    case SHUFFLE_INTRO:
        UpdateTitles();
        // The controlling machine sends its plan in the first Update of the intro; the others look
        // for one message per Update until a plan is accepted.
        if (!m_PlanSynchronised) {
            if (controls) {
                SendPlan();
                m_PlanSynchronised = 1;
            } else {
                SGamePacket packet{};
                if (Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kCardShuffleMessageKind))
                    ApplyMessage(packet);
            }
        }
        // The deal waits for both the titles and the plan, so a replaying machine stays in the
        // intro until the moves have arrived.
        if (m_PlanSynchronised && m_PhaseClock >= GetTitleTime())
            SetPhase(SHUFFLE_DEAL, -1.0f);
        break;
    case SHUFFLE_DEAL:
        UpdateDeal(dt);
        break;
    case SHUFFLE_SHOW:
        if (m_PhaseClock > 1200.0f) {
            // The cards turn one after another, 120 ms apart: card 3 waits 360 ms and then turns
            // in 260 ms.
            for (size_t i = 0; i < m_Cards.size(); ++i) {
                m_Cards[i].duration = 260.0f;
                m_Cards[i].delay = 120.0f * float(i);
                m_Cards[i].elapsed = 0.01f;
            }
            SetPhase(SHUFFLE_TURN_DOWN, -1.0f);
        }
        break;
    case SHUFFLE_TURN_DOWN:
        UpdateTurn(dt, false);
        break;
    case SHUFFLE_PAUSE:
        if (m_PhaseClock > 400.0f) {
            size_t moves = 0;
            for (const CMinigame_CardShuffle_Card& c : m_Cards)
                moves += c.moves.size();
            Eng_DebugLog("Card shuffle: the %d cards of player %d are shuffled (%zu moves)\n", int(m_CardCount),
                         int(m_Player), moves);
            SetPhase(SHUFFLE_SHUFFLE, 600.0f);
        }
        break;
    case SHUFFLE_SHUFFLE:
        UpdateShuffle(dt);
        break;
    case SHUFFLE_PICK:
        UpdatePick();
        break;
    case SHUFFLE_REVEAL:
        UpdateReveal(dt);
        break;
    case SHUFFLE_END:
        if (m_PhaseClock >= GetTitleTime())
            Abort();
        break;
    default:
        break;
    }
    // The clocks advance after the phase has run. Clearing the input here makes a click count for
    // one Update only.
    m_PhaseClock += dt;
    m_TotalTime += dt;
    m_Input = SMinigameInput();
}

void CMinigame_CardShuffle::UpdateDeal(float dt)
{
    bool any = false;
    for (CMinigame_CardShuffle_Card& c : m_Cards) {
        if (!c.moving)
            continue;
        c.elapsed += dt;
        // The step of this frame in pixels, not a speed: 56 pixels in 1000 ms at 16 ms a frame is
        // about 0.9.
        const float speed = c.distance / c.duration * dt;
        c.position[0] += c.direction[0] * speed;
        c.position[1] += c.direction[1] * speed;
        c.rotation = c.rotationStart + (c.rotationTarget - c.rotationStart) * c.elapsed / c.duration;
        const float dx = c.position[0] - c.startPosition[0], dy = c.position[1] - c.startPosition[1];
        // Measures the way travelled from the start, so a card that overshoots its target still
        // stops. It is not set back onto the target; its first shuffle move starts from where it
        // stands.
        if (std::sqrt(dx * dx + dy * dy) >= c.distance)
            c.moving = 0;
        else
            any = true;
    }
    if (!any)
        SetPhase(SHUFFLE_SHOW, 1200.0f);
}

// Turns the cards down (flip 1 to -1) or up (-1 to 1) over each card's duration after its delay.
// Halfway, at 130 of 260 ms, flip is 0 and the card is seen edge on; its sign selects back or face
// in the drawing.
void CMinigame_CardShuffle::UpdateTurn(float dt, bool up)
{
    bool done = true;
    for (CMinigame_CardShuffle_Card& c : m_Cards) {
        if (c.delay > 0.0f) {
            c.delay -= dt;
            // A waiting card must hold the reveal open: the chosen card is fully turned before the
            // delay of the others has run out, and the game would otherwise end with them still
            // face down.
            if (up)
                done = false;
            continue;
        }
        c.elapsed += dt;
        if (up) {
            c.flip = std::min(1.0f, 2.0f * c.elapsed / c.duration - 1.0f);
            done = done && c.flip >= 1.0f;
        } else {
            c.flip = std::max(-1.0f, 1.0f - 2.0f * c.elapsed / c.duration);
            done = done && c.flip <= -1.0f;
        }
    }
    if (!up && done)
        SetPhase(SHUFFLE_PAUSE, 400.0f);
    if (up && done) {
        const int32_t face = m_Chosen >= 0 ? m_Cards[size_t(m_Chosen)].face : 0;
        m_OutcomeType = Minigame_GetCardShuffleOutcome(face);
        m_OutcomeClass = Minigame_GetCardShuffleOutcomeClass(face);
        ApplyOutcome(m_OutcomeType, m_OutcomeClass);
        // Read after ApplyOutcome, because Pick has set the expression to 1 and a 3 or 4 can only
        // have come up since. The host then takes the same pose.
        if (m_PortraitExpression == 3 || m_PortraitExpression == 4)
            m_HostPose = m_PortraitExpression;
        SetPhase(SHUFFLE_END, -1.0f);
    }
}

// The first loop starts the moves that are due, the second advances the moving cards. A card plays
// one move at a time, so a move that falls due while its card is still under way waits for it to
// land.
void CMinigame_CardShuffle::UpdateShuffle(float dt)
{
    const float s = InterfaceScale();
    const float H = float(g_ResolutionHeight);
    for (CMinigame_CardShuffle_Card& c : m_Cards) {
        if (c.moving || c.moves.empty() || !(m_PhaseClock > c.moves.front().startTime))
            continue;
        const SCardShuffleMove move = c.moves.front();
        const float arc = Eng_RandomGeneratorFloat(m_Rng, 66.0f, 100.0f) * s;
        // y grows downwards, so a card going right passes above the row and shrinks by up to 0.2,
        // while any other passes below and grows by up to 0.05. The drawing sorts by scale, which
        // puts the lower card in front.
        if (move.slot > c.slot) {
            c.arcHeight = -(m_BaseScale * arc);
            c.scaleSwing = -0.2f;
        } else {
            c.arcHeight = m_BaseScale * arc;
            c.scaleSwing = 0.05f;
        }
        c.moving = 1;
        c.slot = move.slot;
        // At least 1 ms, since the duration is a divisor below.
        c.duration = std::max(1.0f, move.duration);
        std::copy(c.position, c.position + 3, c.startPosition);
        c.elapsed = 0.01f;
        c.targetPosition[0] = float(GetSlotX(move.slot)) + Eng_RandomGeneratorFloat(m_Rng, -8.0f, 8.0f);
        c.targetPosition[1] = float(int(H) / 2);
        c.targetPosition[2] = 0.0f;
        c.distance = std::fabs(c.targetPosition[0] - c.startPosition[0]);
        UnitVector(c.startPosition, c.targetPosition, c.direction);
        c.rotationStart = c.rotation;
        c.rotationTarget = Eng_RandomFloat(-kPi / 128.0f, kPi / 128.0f);
        c.scaleStart = c.scale;
        Snd_PlayEffect(Eng_RandomInt(50, 51));
        c.moves.erase(c.moves.begin());
    }
    bool busy = false;
    for (CMinigame_CardShuffle_Card& c : m_Cards) {
        // Moves still waiting for their start time count as busy, so a moment in which all cards
        // rest does not open the pick. A plan without moves opens it at once.
        busy = busy || !c.moves.empty();
        if (!c.moving)
            continue;
        c.elapsed += dt;
        // x runs evenly while height and scale follow half a sine wave, which is 0 at both ends
        // and fullest halfway.
        c.position[0] += c.direction[0] * c.distance / c.duration * dt;
        const float a = std::sin(kPi * c.elapsed / c.duration);
        c.position[1] = c.startPosition[1] + c.arcHeight * a;
        c.rotation = c.rotationStart + (c.rotationTarget - c.rotationStart) * c.elapsed / c.duration;
        c.scale = c.scaleStart + c.scaleSwing * a;
        if (std::fabs(c.position[0] - c.startPosition[0]) >= c.distance) {
            // Landing exactly on the target removes the overshoot and any rest of the arc, so
            // errors don't add up from move to move.
            std::copy(c.targetPosition, c.targetPosition + 3, c.position);
            c.scale = m_BaseScale;
            c.moving = 0;
        } else {
            busy = true;
        }
    }
    if (!busy)
        OpenPick();
}

void CMinigame_CardShuffle::OpenPick()
{
    SetPhase(SHUFFLE_PICK, -1.0f);
    // The computer points at 0 to 4 cards before it picks; a person or a replaying machine doesn't
    // use these values.
    m_HoverCount = Eng_RandomInt(0, 4);
    m_HoverMoves = 0;
    m_NextHoverTime = Eng_RandomFloat(200.0f, 400.0f);
    m_AwaitingChoice = 1;
    // Where each card takes a click: its centre, within the box the pointer test uses.
    const float s = InterfaceScale();
    std::string places;
    for (const CMinigame_CardShuffle_Card& c : m_Cards)
        places += " " + std::to_string(int(c.position[0])) + "," + std::to_string(int(c.position[1]));
    Eng_DebugLog("Card shuffle: the pick opens for player %d: cards at%s (each %d x %d)\n", int(m_Player),
                 places.c_str(), int(float(int(120.0f * s)) * m_BaseScale), int(float(int(166.0f * s)) * m_BaseScale));
}

void CMinigame_CardShuffle::UpdatePick()
{
    const float s = InterfaceScale();
    const int32_t kind = ControllerKind();
    const CInGamePlayer* p = PlayerRecord(m_Player);
    int32_t pick = -1;
    if (kind == kControllerLocalHuman) {
        for (size_t i = 0; i < m_Cards.size(); ++i) {
            const CMinigame_CardShuffle_Card& c = m_Cards[i];
            // The box follows the card's current scale, so it grows with a card that is pointed
            // at. Where boxes overlap, the later card wins.
            const float hw = float(int(120.0f * s)) * c.scale * 0.5f;
            const float hh = float(int(166.0f * s)) * c.scale * 0.5f;
            if (int(c.position[0] - hw) < m_Input.x && m_Input.x < int(c.position[0] + hw) &&
                int(c.position[1] - hh) < m_Input.y && m_Input.y < int(c.position[1] + hh))
                m_Hovered = int32_t(i);
        }
        if (m_Input.left == INPUT_PRESSED && m_Hovered >= 0) {
            pick = m_Hovered;
        } else if (p && p->autoPlay) {
            m_Hovered = 0;
            pick = 0;
        }
    } else if (kind == kControllerLocalCpu) {
        // Each time the wait runs out the computer either points at a random card or, once its
        // count is used up, picks. A count of 2 means two cards pointed at and the pick on the
        // third turn.
        if (m_PhaseClock > m_NextHoverTime) {
            if (m_HoverMoves < m_HoverCount) {
                m_Hovered = Eng_RandomInt(0, m_CardCount - 1);
                m_NextHoverTime = m_PhaseClock + Eng_RandomFloat(200.0f, 500.0f);
                ++m_HoverMoves;
            } else {
                pick = m_FollowsBest && m_BestCard >= 0 ? m_BestCard : Eng_RandomInt(0, m_CardCount - 1);
                ++m_HoverMoves;
            }
        }
    } else {
        SGamePacket packet{};
        if (Match_ReceiveGameMessageOfKind(m_Player, packet, kMinigameMessageChannel, kCardShuffleMessageKind))
            ApplyMessage(packet); // a pick picks from there
        // A received pick has already moved on to the reveal; going on would overwrite the
        // expression and pose that Pick has set.
        if (m_Phase != SHUFFLE_PICK)
            return;
    }

    // A change within the gap is not lost: m_LastSentHover still differs, so a later Update sends
    // whatever card is then pointed at. A pick is left out because Pick sends its own message.
    if ((kind == kControllerLocalHuman || kind == kControllerLocalCpu) && pick < 0 && m_Hovered != m_LastSentHover &&
        g_FrameTickCount - m_LastHoverMessageTime >= kPointerMessageGapMs) {
        SendPointer(m_Player, m_Hovered, false);
        m_LastSentHover = m_Hovered;
        m_LastHoverMessageTime = g_FrameTickCount;
    }

    for (size_t i = 0; i < m_Cards.size(); ++i) {
        CMinigame_CardShuffle_Card& c = m_Cards[i];
        // Steps are per Update, not per millisecond: growing by 0.1 takes 13 Updates, shrinking
        // back 7.
        if (int32_t(i) == m_Hovered)
            c.scale = std::min(m_BaseScale + 0.1f, c.scale + 0.008f);
        else
            c.scale = std::max(m_BaseScale, c.scale - 0.016f);
    }
    if (m_Hovered < 0) {
        m_PortraitExpression = 0;
        m_HostPose = 0;
    } else {
        m_PortraitExpression = 5;
        // Rolls 1 to 9 of 100 in an Update change the host's pose, which then stays until no card
        // is pointed at.
        if (m_HostPose == 0 && Eng_RandomInt(1, 100) < 10)
            m_HostPose = Eng_RandomInt(0, 1) ? 3 : 1;
    }
    // Last, so that the expression and pose set by Pick replace those chosen above.
    if (pick >= 0)
        Pick(pick);
}

// Reached from UpdatePick on the controlling machine and from ApplyMessage on the others; a card
// outside the row is ignored.
void CMinigame_CardShuffle::Pick(int32_t card)
{
    if (card < 0 || card >= m_CardCount)
        return;
    m_Hovered = card;
    const int32_t kind = ControllerKind();
    // Only the machine that decided the pick tells the others.
    if (kind == kControllerLocalHuman || kind == kControllerLocalCpu)
        SendPointer(m_Player, card, true);
    m_Chosen = m_Hovered;
    Eng_DebugLog("Card shuffle: player %d picks card %d (face %d)\n", int(m_Player), int(card),
                 int(m_Cards[size_t(card)].face));
    Snd_PlayEffect(1);
    SetPhase(SHUFFLE_REVEAL, 2000.0f);
    m_PortraitExpression = 1;
    m_HostPose = 0;
    m_AwaitingChoice = 0;
    static const int kVoices[3] = {31, 40, 42};
    const int voice = kVoices[Eng_RandomInt(0, 2)];
    if (const CInGamePlayer* p = PlayerRecord(m_Player))
        Snd_PlayPlayerVoice(*p, voice, -1, nullptr, -1.0f, false);
    // The chosen card turns first, from 1200 to 1720 ms; the others follow together from 1800 to
    // 2060 ms.
    for (size_t i = 0; i < m_Cards.size(); ++i) {
        CMinigame_CardShuffle_Card& c = m_Cards[i];
        const bool chosen = int32_t(i) == m_Chosen;
        c.duration = chosen ? 520.0f : 260.0f;
        c.delay = chosen ? 1200.0f : 1800.0f;
        c.elapsed = 0.01f;
    }
}

void CMinigame_CardShuffle::UpdateReveal(float dt)
{
    const float s = InterfaceScale();
    const float H = float(g_ResolutionHeight);
    if (m_Chosen >= 0) {
        float& y = m_Cards[size_t(m_Chosen)].position[1];
        // The chosen card rises by 0.1 scaled pixels per Update and stops 10 above the middle,
        // after about 100 Updates.
        y = std::max(H / 2.0f - 10.0f * s, y - 0.1f * s);
    }
    for (CMinigame_CardShuffle_Card& c : m_Cards)
        c.scale = std::max(m_BaseScale, c.scale - 0.016f);
    UpdateTurn(dt, true);
}
