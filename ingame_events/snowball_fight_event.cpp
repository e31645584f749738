/*
 * Keeps the state of a snowball fight and the rules that depend on it. Start sets up the two
 * sides, their areas on the board and the visuals, and must come before StartRound, which raises
 * the round number; its parity says which side attacks. The panels a participant may move to are
 * worked out from the board's highlight groups and feed the highlights and the person's area
 * selection. Decisions travel as packets through SendDecision and ApplyDecision, tied to the fight
 * by its token, while UpdateEveryTick advances facing, fades and dropped snow.
 */
#include "ingame_events/snowball_fight_event.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "database/card_def.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "ingame_events/snowball_fight_looks.h"
#include "ingame_events/snowball_fight_messages.h"
#include "ingame_events/aoe_select_event.h"
#include "match/match_scene.h"
#include "match/presentation/match_message_view.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_messages.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "match/state/player_voices.h"
#include "match/state/unit_motions.h"
#include "sound/character_voices.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

namespace {

// The snowball cards are the records used in a fight (use timing 4); the battle side tells the
// attack card (2) from the reflect card (3).
bool HoldsCardOfSide(const CInGamePlayer* p, int32_t battleSide)
{
    if (!p)
        return false;
    return std::any_of(p->hand.begin(), p->hand.end(), [battleSide](const SHandCard& c) {
        const SCardDef* def = Db_FindCard(c.cardId);
        return def && def->useTiming == 4 && def->battleSide == battleSide;
    });
}

// The list is taken by value, so the shuffle that draws one category leaves the caller's copy
// alone.
void Voice(int32_t player, std::vector<int> categories)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    if (!p || categories.empty())
        return;
    Evt_ShuffleIntVector(categories);
    Snd_PlayPlayerVoice(*p, categories[0], -1, nullptr, -1.0f, false);
}

int32_t PanelOfPlayer(int32_t player)
{
    const CInGamePlayer* p = Match_GetPlayer(player);
    return p ? p->panel : -1;
}

// The card button's centre once the team panel is in: the screen's middle, 51 below the panel.
int CardButtonX()
{
    return g_ResolutionWidth / 2;
}

int CardButtonY()
{
    const float s = Evt_SnowballUiScale(g_ResolutionWidth, g_ResolutionHeight);
    return Evt_SnowballPanelY(g_ResolutionHeight, s, 1.0f) + 51;
}

void CardButtonPlace(float& x, float& y)
{
    x = float(CardButtonX());
    y = float(CardButtonY());
}

} // namespace

// ---- The participant ----

bool SSnowballParticipant::HoldsAttackCard() const
{
    return HoldsCardOfSide(Match_GetPlayer(player), 2);
}

bool SSnowballParticipant::HoldsReflectCard() const
{
    return HoldsCardOfSide(Match_GetPlayer(player), 3);
}

// A participant can be hit more than once. Each hit adds its throwers to hitters, but snow is lost
// only on the first one, which is why out is set at the very end.
void SSnowballParticipant::TakeHit(const std::vector<int32_t>& throwers)
{
    CInGamePlayer* p = Match_GetPlayer(player);
    Voice(player, {8, 15, 16});
    Match_SetPlayerMotion(player, 17, 100, 1.0f, 0.6f, 0.6f, 1.0f);
    if (p)
        Match_SetPlayerPoseOverride(*p, 4);
    hitters.insert(hitters.end(), throwers.begin(), throwers.end());
    if (!out) {
        // Integer halving: 7 snow gives n = 3, so the count becomes 3 and three pickups drop; 1
        // snow gives 0 and drops nothing.
        const int n = std::max(0, Match_GetSnowCount(player)) / 2;
        Match_SetSnowCount(player, n, true);
        const SVector3 at = Match_GetPlayerBoardPos(player);
        for (int i = 0; i < n; ++i) {
            const float sx = Eng_RandomFloat(-30.0f, 30.0f);
            const float sy = Eng_RandomFloat(-30.0f, 30.0f);
            const float sz = Eng_RandomFloat(-30.0f, 30.0f);
            const float ex = Eng_RandomFloat(-60.0f, 60.0f);
            const float ey = Eng_RandomFloat(-60.0f, 60.0f);
            // The participant owns the pickups and UpdateEveryTick advances them. They start up to
            // 30 units from the player on each axis and are aimed up to 60 away on x and y.
            droppedPickups.push_back(std::make_unique<CQZAGameObject_SnowCurrency>(
                -1, 1, Board_Vector(at.x + sx, at.y + sy, at.z + sz), Board_Vector(at.x + ex, at.y + ey, at.z + 60.0f),
                0.02f, 0.005f, true));
        }
    }
    out = 1;
}

void SSnowballParticipant::SendDecision(uint16_t token) const
{
    SSnowballDecisionMessage m;
    m.token = token;
    m.player = uint8_t(player);
    // The message has room for two targets; with fewer, the remaining entries keep the message's
    // defaults.
    for (size_t i = 0; i < 2 && i < targets.size(); ++i)
        m.targets[i] = int16_t(targets[i]);
    m.cardHandIndex = int8_t(cardHandIndex);
    SGamePacket packet = Evt_EncodeSnowballDecision(m);
    Match_SendGameMessage(player, packet, kSnowballDecisionChannel);
}

void SSnowballParticipant::ApplyDecision(const SGamePacket& message)
{
    SSnowballDecisionMessage m;
    if (!Evt_DecodeSnowballDecision(message, m))
        return;
    // Targets are appended, not replaced, which relies on StartRound having emptied the list of
    // those still in. A message that cannot be decoded changes nothing and leaves the participant
    // undecided.
    for (int16_t t : m.targets)
        if (t >= 0)
            targets.push_back(t);
    cardHandIndex = m.cardHandIndex;
    decided = 1;
}

// ---- The fight ----

CQZAGameEvent_SnowballFight::CQZAGameEvent_SnowballFight()
{
    m_Kind = 1;
    m_DrawFlag = 0;
    // Each area colour is its options colour with the last three numbers times 0.75: 1.0, 0.3 and
    // 0.31 become 0.75, 0.225 and 0.2325. Changing one of a pair means changing the other to keep
    // that relation.
    m_EnemyOptions = Board_MakeHighlightColour(1.0f, 1.0f, 0.3f, 0.31f, true);
    m_EnemyArea = Board_MakeHighlightColour(1.0f, 0.75f, 0.225f, 0.2325f, true);
    m_OwnOptions = Board_MakeHighlightColour(1.0f, 0.32f, 0.85f, 0.43f, true);
    m_OwnArea = Board_MakeHighlightColour(1.0f, 0.24f, 0.6375f, 0.3225f, true);
    m_Destination = Board_MakeHighlightColour(0.9f, 1.0f, 0.9f, 0.16f, true);
}

CQZAGameEvent_SnowballFight::~CQZAGameEvent_SnowballFight() = default;

// The pointer refers into m_Participants and goes stale once Start rebuilds that vector. Null for
// a player who is not in the fight.
SSnowballParticipant* CQZAGameEvent_SnowballFight::FindParticipant(int32_t player)
{
    for (SSnowballParticipant& p : m_Participants)
        if (p.player == player)
            return &p;
    return nullptr;
}

void CQZAGameEvent_SnowballFight::Start(int32_t initiator, const std::vector<int32_t>& side0,
                                        const std::vector<int32_t>& side1, uint16_t token)
{
    // StartRound adds one before anything else, so the first round is 0 and side 0 attacks in it.
    m_Round = -1;
    m_Initiator = initiator;
    // The band is built with the fight, not with the match: its sprites draw on the shared random
    // numbers, which the set-up of a match without a fight leaves alone.
    m_StageBand = SStageBand();
    m_StageBand.Init();
    m_StageBand.SetColourScheme(2);
    SStageBandSprite drift;
    drift.InitWithTexture(GetBandTexture(), CRect(0, 0, 255, 255), 96.0f, 96.0f);
    m_StageBand.SetDriftTemplate(drift);
    SStageBandSprite corner;
    corner.InitWithTexture(GetSnowflakeTexture(), CRect(0, 0, 255, 255), 256.0f, 256.0f);
    m_StageBand.SetCornerTemplate(corner);
    m_Participants.clear();
    // m_Local points into the vector just cleared. It is set again only after the last push_back,
    // since a growing vector may move its elements.
    m_Local = nullptr;
    for (int side = 0; side < 2; ++side) {
        for (int32_t player : side ? side1 : side0) {
            if (!Match_IsValidPlayerIndex(player))
                continue;
            SSnowballParticipant p;
            p.player = player;
            p.side = side;
            // Groups 0 and 1 are the area and the options of side 0, groups 2 and 3 those of side
            // 1; own and enemy are seen from the participant.
            p.enemyOptionsGroup = side ? 1 : 3;
            p.enemyAreaGroup = side ? 0 : 2;
            p.ownOptionsGroup = side ? 3 : 1;
            p.ownAreaGroup = side ? 2 : 0;
            m_Participants.push_back(std::move(p));
        }
    }
    // The person at this machine; computers run here decide through the computer choices.
    const CInGamePlayer* local = Match_GetPlayer(g_LocalPlayer);
    for (SSnowballParticipant& p : m_Participants)
        if (p.player == g_LocalPlayer && local && local->controllerKind == kControllerLocalHuman)
            m_Local = &p;
    Board_ClearHighlight(-1);
    // The areas must be set before RefreshHighlights, because GetMoveOptions reads them back from
    // these groups. They are laid around the panels the players stand on now.
    for (const SSnowballParticipant& p : m_Participants) {
        const CInGamePlayer* r = Match_GetPlayer(p.player);
        Board_SetHighlightGroup(p.side ? 2 : 0, Board_CollectPanelsInArea(AreaSquare, r->panel, 1, -1), false, false,
                                Board_MakeHighlightColour(0.5f, 1.0f, 0.22f, 0.16f, false));
    }
    RefreshHighlights();
    // Below the team panel's middle, pulsing with the match's frames, without the hover tint.
    SEventButtonLook look;
    look.menuTextId = 635;
    CardButtonPlace(look.x, look.y);
    look.scale = 0.8f;
    look.pulseClock = &g_MatchFrameCounter;
    look.pulseFactor = 0.2f;
    look.hoverHighlight = false;
    m_CardButton = Evt_MakeEventButton(look);
    // A side's speaker is drawn among the members whose unit has voices; -1 stands for a side
    // without one.
    for (int side = 0; side < 2; ++side) {
        std::vector<int32_t> speakers;
        for (const SSnowballParticipant& p : m_Participants) {
            const CInGamePlayer* r = Match_GetPlayer(p.player);
            if (p.side == side && r && Snd_HasCharacterVoices(r->unitId, 1, false))
                speakers.push_back(p.player);
        }
        m_Speaker[side] = speakers.empty() ? -1 : speakers[size_t(Eng_RandomInt(0, int(speakers.size()) - 1))];
    }
    m_Active = 1;
    m_PanelFade = 0.0f;
    m_IntroSlide = 0.0f;
    m_VoiceStep = 0;
    m_Token = token;
    m_CardSelectOpen = 0;
    m_WinningSide = -1;
    m_Current = -1;
    // The smaller ratio to 800 by 600 counts: 1600 by 900 gives min(2, 1.5) = 1.5 and an offset of
    // 150.
    const float s = std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
    m_IntroBallOffset = 100.0f * s;
    Snd_PlayEffect(8);
    SetStage(0, true);
}

// An option lies in the cross around the player's panel and inside the own side's area, and no
// opponent stands on it, not even one who is out. Team mates do not block a panel. The highlight
// group itself is the area, so clearing it in mid-fight would leave no options.
std::vector<int32_t> CQZAGameEvent_SnowballFight::GetMoveOptions(const SSnowballParticipant& p) const
{
    std::vector<int32_t> out;
    const CInGamePlayer* r = Match_GetPlayer(p.player);
    const SHighlightGroup* area = Board_GetHighlightGroup(p.ownAreaGroup);
    if (!r || !area)
        return out;
    const std::vector<int32_t>& inArea = Board_GetGroupPanelList(*area);
    for (int32_t panel : Board_CollectPanelsInArea(AreaCross, r->panel, 1, -1)) {
        if (std::find(inArea.begin(), inArea.end(), panel) == inArea.end())
            continue;
        const bool taken = std::any_of(m_Participants.begin(), m_Participants.end(), [&](const SSnowballParticipant& o) {
            const CInGamePlayer* q = Match_GetPlayer(o.player);
            return o.side != p.side && q && q->panel == panel;
        });
        if (!taken)
            out.push_back(panel);
    }
    return out;
}

// Participants who are out add nothing. The order matters beyond display: AcceptDecision falls
// back on the first entry.
std::vector<int32_t> CQZAGameEvent_SnowballFight::GetSideMoveOptions(int32_t side) const
{
    std::vector<int32_t> out;
    for (const SSnowballParticipant& p : m_Participants)
        if (p.side == side && !p.out) {
            const std::vector<int32_t> own = GetMoveOptions(p);
            out.insert(out.end(), own.begin(), own.end());
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void CQZAGameEvent_SnowballFight::RefreshHighlights()
{
    const auto recolour = [](int group, const SHighlightColour& colour) {
        if (SHighlightGroup* g = Board_GetHighlightGroup(group))
            Board_SetHighlightColour(*g, colour);
    };
    // A person here sees the fight from their own side. Once out, they are shown the options of
    // the team mates still in instead of their own.
    if (m_Local) {
        const SSnowballParticipant& p = *m_Local;
        Board_SetHighlightGroup(p.ownOptionsGroup, p.out ? GetSideMoveOptions(p.side) : GetMoveOptions(p), true, false,
                                m_OwnOptions);
        Board_SetHighlightGroup(p.enemyOptionsGroup, GetSideMoveOptions(1 - p.side), true, false, m_EnemyOptions);
        recolour(p.enemyAreaGroup, m_EnemyArea);
        recolour(p.ownAreaGroup, m_OwnArea);
        return;
    }
    // Without a local person the attacked side wears the enemy colours: in odd rounds side 1
    // attacks, so groups 0 and 1 get them. The time before the first round is drawn like an even
    // round.
    if (m_Round >= 0 && m_Round % 2 == 1) {
        Board_SetHighlightGroup(1, GetSideMoveOptions(0), true, false, m_EnemyOptions);
        Board_SetHighlightGroup(3, GetSideMoveOptions(1), true, false, m_OwnOptions);
        recolour(0, m_EnemyArea);
        recolour(2, m_OwnArea);
    } else {
        Board_SetHighlightGroup(3, GetSideMoveOptions(1), true, false, m_EnemyOptions);
        Board_SetHighlightGroup(1, GetSideMoveOptions(0), true, false, m_OwnOptions);
        recolour(2, m_EnemyArea);
        recolour(0, m_OwnArea);
    }
}

// Gives 0 for an attacker, 1 for a defender and -1 for a player not in the fight, unlike
// m_LocalRole, where 1 attacks and 2 defends. The double remainder keeps the parity from going
// negative: round -1 gives (-1 + 2) % 2 = 1.
int32_t CQZAGameEvent_SnowballFight::GetPlayerRole(int32_t player) const
{
    for (const SSnowballParticipant& p : m_Participants)
        if (p.player == player)
            return p.side != ((m_Round % 2 + 2) % 2) ? 1 : 0;
    return -1;
}

bool CQZAGameEvent_SnowballFight::IsPlayerChoosing(int32_t player) const
{
    if (!IsActive() || m_Stage != 1)
        return false;
    return std::any_of(m_Participants.begin(), m_Participants.end(),
                       [player](const SSnowballParticipant& p) { return p.player == player && !p.out && !p.decided; });
}

void CQZAGameEvent_SnowballFight::ShowMessage(int32_t id) const
{
    Match_MessageView().ShowGameMessage(id, float(g_ResolutionWidth) / 2.0f, float(g_ResolutionHeight) / 2.0f - 150.0f,
                                        -1, true, -1, 0.0f, {});
}

void CQZAGameEvent_SnowballFight::StartRound()
{
    ++m_Round;
    const bool online = Match_HasOnlineHumans();
    for (SSnowballParticipant& p : m_Participants) {
        if (p.out) {
            // Those who are out count as decided, so the choice updates pass over them.
            p.decided = 1;
            p.highlighted = 0;
        } else {
            // Only people in online matches get the timer; UpdateLocalChoice or
            // UpdateRemoteDecisions stops it when their decision is made or comes in.
            CInGamePlayer* r = Match_GetPlayer(p.player);
            if (online && r && !Match_IsComputerControlled(*r, true))
                r->idleTimer.Start(20);
            p.cardHandIndex = -1;
            p.cardUsed = 0;
            p.decided = 0;
            p.targets.clear();
            p.highlighted = 1;
            p.thinkingTime = 0.0f;
        }
        p.cardEffect = 0;
    }
    m_CardSelectOpen = 0;
    m_LocalRole = 0;
    if (m_Local && !m_Local->out)
        m_LocalRole = m_Local->side == m_Round % 2 ? 1 : 2;
    // Has to follow the new round number and precede the area selection, which is started on one
    // of these highlight groups.
    RefreshHighlights();
    Eng_DebugLog("Snowball fight: round %d, side %d attacks\n", m_Round, m_Round % 2);
    m_LocalCardAvailable = 0;
    auto* select = dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
    if (m_LocalRole != 0 && select) {
        const SSnowballParticipant& p = *m_Local;
        // An attacker picks among the opponents' options, a defender among their own.
        // UpdateLocalChoice raises the pick count later if an attack card is chosen.
        select->Start(p.player, false, 1, false, m_LocalRole == 1 ? p.enemyOptionsGroup : p.ownOptionsGroup, 4);
        select->SetStyle(0, m_Destination, Board_MakeHighlightColour(0.5f, 1.0f, 0.9f, 0.16f, true));
    }
    if (m_LocalRole == 1) {
        m_LocalCardAvailable = m_Local->HoldsAttackCard() ? 1 : 0;
        ShowMessage(m_LocalCardAvailable ? 354 : 353);
    } else if (m_LocalRole == 2) {
        m_LocalCardAvailable = m_Local->HoldsReflectCard() ? 1 : 0;
        ShowMessage(m_LocalCardAvailable ? 357 : 356);
    } else {
        ShowMessage(358);
    }
    if (m_LocalRole != 0)
        Eng_DebugLog("Snowball fight: the person here chooses as the %s on panel %d: the card button at %d,%d (%s)\n",
                     m_LocalRole == 1 ? "attacker" : "defender", PanelOfPlayer(m_Local->player), CardButtonX(),
                     CardButtonY(), m_LocalCardAvailable ? "a card to play" : "no card to play");
    SetStage(1, false);
    if (!m_Local)
        FocusOnParticipants(false);
}

// With false the camera takes in all participants, even those who are out; with true only
// attackers still in. If nobody qualifies it is left alone.
void CQZAGameEvent_SnowballFight::FocusOnParticipants(bool onlyAttackersIn)
{
    std::vector<int32_t> players;
    for (const SSnowballParticipant& p : m_Participants)
        if (!onlyAttackersIn || (IsAttacker(p) && !p.out))
            players.push_back(p.player);
    if (!players.empty())
        View_FocusCameraOnPlayers(players, 1.0f, 0.05f, true);
}

void CQZAGameEvent_SnowballFight::UpdateEveryTick()
{
    for (SSnowballParticipant& p : m_Participants) {
        // In stage 5 the participant at m_Current is skipped, so its facing is not overwritten
        // here.
        CInGamePlayer* r = Match_GetPlayer(p.player);
        if (!r || (m_Stage == 5 && m_Current >= 0 && &m_Participants[size_t(m_Current)] == &p))
            continue;
        float sum = 0.0f;
        int n = 0;
        for (const SSnowballParticipant& o : m_Participants)
            if (o.side != p.side)
                if (const CInGamePlayer* q = Match_GetPlayer(o.player)) {
                    sum += q->screenPos[0];
                    ++n;
                }
        // Participants face the mean screen x of their opponents: 300 and 500 give 400. The margin
        // of 2 keeps a player almost level with that point from turning back and forth.
        if (n > 0 && std::fabs(r->screenPos[0] - sum / float(n)) > 2.0f)
            Match_FacePlayerTowards(*r, sum / float(n));
    }
    for (SSnowballParticipant& p : m_Participants)
        for (auto& pickup : p.droppedPickups)
            pickup->Update();
    // At 0.0067 a call, a full fade takes 150 calls; the clamp catches the last step, which would
    // reach 1.005.
    if (m_Stage == 0)
        m_PanelFade = std::max(0.0f, m_PanelFade - 0.0067f);
    else
        m_PanelFade = std::min(1.0f, m_PanelFade + 0.0067f);
    for (SSnowballParticipant& p : m_Participants) {
        p.highlightFade = p.highlighted ? std::min(1.0f, p.highlightFade + 0.0067f)
                                        : std::max(0.0f, p.highlightFade - 0.0067f);
        if (m_Stage == 1 && !p.out && !p.decided) {
            // Counted in seconds. Past 9 it starts again from 0 and does not end the choice.
            p.thinkingTime += g_FrameDeltaMs / 1000.0f;
            if (p.thinkingTime > 9.0f)
                p.thinkingTime = 0.0f;
        }
    }
}

std::unique_ptr<CQZAGameEvent_SnowballFight> Evt_MakeSnowballFight()
{
    return std::make_unique<CQZAGameEvent_SnowballFight>();
}

CQZAGameEvent_SnowballFight* Evt_GetSnowballFight()
{
    // Asked several times an update: the class is final, so comparing the exact type says what a
    // dynamic_cast would, without walking the type's hierarchy.
    CQZAGameEvent* event = g_GameEventSlots[GameEventSlotSnowballFight];
    // The null test must come first: typeid on a dereferenced null pointer to a polymorphic type
    // throws std::bad_typeid.
    return event && typeid(*event) == typeid(CQZAGameEvent_SnowballFight)
               ? static_cast<CQZAGameEvent_SnowballFight*>(event)
               : nullptr;
}
