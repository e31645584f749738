// The snowball fight of the Christmas-2018 mode: the players within one panel of the player who
// started it (side 0) against those within one panel of the target panel (side 1). The sides take
// turns attacking for at most six rounds, side 0 first: every participant still in decides at the
// same time (attackers aim at panels, defenders pick the panel to step to, either may play its
// special card), then the defenders move, the attackers' cards show and every attacker throws at
// each aimed panel; whoever stands where a snowball lands is out, and the first hit drops half the
// player's snow, which flies to the hitters. It runs on the event stack while the turn waits in
// phase 211; every machine runs every fight from the same decisions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/highlight_colour.h"
#include "ingame_events/aoe_select_event_button.h"
#include "ingame_events/stage_band.h"
#include "match/state/game_event.h"
#include "match/state/game_packet.h"
#include "match/state/snow_currency.h"

constexpr int32_t kSnowballAttackCard = 1110;
constexpr int32_t kSnowballReflectCard = 1111;
constexpr int32_t kSnowballBanStatus = 1112;

struct SSnowballParticipant {
    int32_t player = -1;
    int32_t side = 0;
    std::vector<int32_t> targets;
    int32_t cardHandIndex = -1;
    int32_t cardEffect = 0;
    uint8_t cardUsed = 0;
    uint8_t decided = 0;
    uint8_t out = 0;
    int32_t enemyOptionsGroup = 0;
    int32_t enemyAreaGroup = 0;
    int32_t ownOptionsGroup = 0;
    int32_t ownAreaGroup = 0;
    uint8_t highlighted = 0;
    float highlightFade = 0.0f;
    float thinkingTime = 0.0f;
    std::vector<int32_t> hitters;
    std::vector<std::unique_ptr<CQZAGameObject_SnowCurrency>> droppedPickups;

    // Any hand card whose record is used in a fight (use timing 4) on battle side 2 (attack, 1110)
    // or 3 (reflect, 1111).
    bool HoldsAttackCard() const;
    bool HoldsReflectCard() const;
    // Hit by a snowball of these throwers (see the fight).
    void TakeHit(const std::vector<int32_t>& throwers);
    // The round's decision as a message on the decision channel, sent for this participant.
    void SendDecision(uint16_t token) const;
    // Takes a decision message as it stands: its targets of 0 or more, its hand index; decided.
    void ApplyDecision(const SGamePacket& message);
};

class CQZAGameEvent_SnowballFight final : public CQZAGameEvent {
public:
    CQZAGameEvent_SnowballFight();
    ~CQZAGameEvent_SnowballFight() override;

    void Update() override;
    void Draw() override;

    void Start(int32_t initiator, const std::vector<int32_t>& side0, const std::vector<int32_t>& side1,
               uint16_t token);
    void StartRound();
    // -1 not in the fight; 0 attacking this round, 1 defending.
    int32_t GetPlayerRole(int32_t player) const;
    // In the choice stage with a participant that is neither out nor decided.
    bool IsPlayerChoosing(int32_t player) const;
    // The participant's own panel and its straight neighbours inside its side's area, less the
    // panels on which players of the other side stand.
    std::vector<int32_t> GetMoveOptions(const SSnowballParticipant& p) const;
    // Those of every participant of the side still in, ascending, without repeats.
    std::vector<int32_t> GetSideMoveOptions(int32_t side) const;
    void RefreshHighlights();

    bool IsAttacker(const SSnowballParticipant& p) const { return m_Round >= 0 && p.side == m_Round % 2; }
    SSnowballParticipant* FindParticipant(int32_t player);

    // The decision steps of the choice stage (local input, computer players here, messages).
    void UpdateLocalChoice();
    void UpdateComputerChoices();
    void UpdateRemoteDecisions();
    // A received decision checked against the fight: false (dropped) unless its player is a
    // participant still in and undecided that another machine runs; its targets and card are
    // brought within what the participant may do.
    bool AcceptDecision(const SGamePacket& message, int32_t polledPlayer);
    void ComputerDecide(SSnowballParticipant& c);

    static void LoadTextures();
    static void ReleaseTextures();
    static CTexture* GetLogoBallTexture();
    static CTexture* GetBandTexture();
    static CTexture* GetSnowflakeTexture();
    // The intro's slide and rolling ball, advanced in every update of the intro.
    void UpdateIntro();

    std::vector<SSnowballParticipant> m_Participants;
    SSnowballParticipant* m_Local = nullptr;
    int32_t m_Round = -1;
    int32_t m_LocalRole = 0;
    SHighlightColour m_EnemyOptions, m_EnemyArea, m_OwnOptions, m_OwnArea, m_Destination;
    int32_t m_Current = -1;
    uint8_t m_CardSelectOpen = 0;
    uint16_t m_Token = 0;
    int32_t m_WinningSide = -1;
    int32_t m_Initiator = -1;
    SStageBand m_StageBand;
    float m_IntroSlide = 0.0f, m_IntroBallSize = 0.0f, m_IntroBallOffset = 0.0f;
    int32_t m_VoiceStep = 0;
    int32_t m_Speaker[2] = {-1, -1};
    float m_PanelFade = 0.0f;
    std::unique_ptr<IEventButton> m_CardButton;
    uint8_t m_LocalCardAvailable = 0;

private:
    void SelectNextDefender();
    void FinishDefender();
    void PlayCurrentCard(bool defender);
    void ThrowSnowballs();
    void UpdateFlight();
    void HandOutPickups();
    void EndRound();
    void Finish();
    void ShowMessage(int32_t id) const;
    // The intro's challenge (side 0) and answer (side 1), and the result's victory and defeat
    // lines; a participant of a side drawn at random (-1 for none).
    void PlayIntroLine(int32_t side);
    void PlayResultLines();
    int32_t RandomParticipantOf(int32_t side) const;
    void DrawIntro() const;
    void DrawPanel() const;
    void FocusOnParticipants(bool onlyAttackersIn);
    void UpdateEveryTick();
    std::vector<int32_t> SideTargetsOf(const SSnowballParticipant& attacker) const;
};

// A test's own aim or step for the person here while that person plays by itself (the lobby
// script's): given the round, the role (1 attacking, 2 defending) and the area selection's
// candidates, the candidate picked in place of the selection's own first one; -1 (or any panel
// that is no candidate) leaves the selection to pick. Null: none.
using SnowballAutoPick = int32_t (*)(int32_t round, int32_t role, const std::vector<int32_t>& candidates);
void Evt_SetSnowballAutoPick(SnowballAutoPick pick);

std::unique_ptr<CQZAGameEvent_SnowballFight> Evt_MakeSnowballFight();
// The fight of the event slots (null before the match's events exist).
CQZAGameEvent_SnowballFight* Evt_GetSnowballFight();
