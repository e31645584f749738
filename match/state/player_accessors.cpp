/*
 * Reads and writes single fields of a player record and derives small values from them, such as
 * colours, poses, the ranking score and the unit card. Functions that take a player index test it
 * before touching g_Players, then use the record directly. The co-op setters store their value in
 * every mode, while the getters hide it outside co-op. A move between panels is a cycle on
 * moveProgress: reset to 0, advanced step by step, and finished once it reaches 1.
 */
#include "match/state/player_accessors.h"

#include <algorithm>

#include "database/unit_def.h"
#include "match/state/coop_boss_queries.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "match/state/status_effect_list.h"

// Orange, blue, green, yellow.
const std::vector<uint32_t> g_PlayerDisplayColours = {0xFFFF8C32u, 0xFF6464FFu, 0xFF50FF50u, 0xFFFFFF64u};

namespace {

constexpr uint32_t kBossColour = 0xFF646464u;
constexpr float kPi = 3.14159265358979323846f;

uint32_t SeatColour(int32_t turnSlot)
{
    const int32_t n = int32_t(g_PlayerDisplayColours.size());
    // The double modulo keeps the index in range for a negative slot too: with 4 colours, -1 gives
    // (-1 + 4) % 4 = 3.
    return g_PlayerDisplayColours[size_t(((turnSlot % n) + n) % n)];
}

// Unit and status must match as a pair; the status of one unit doesn't transform another.
bool IsTransformed(const CInGamePlayer& p)
{
    return (p.unitId == 20004 && Rule_RecordHasStatus(p, 116)) ||
           (p.unitId == 20016 && Rule_RecordHasStatus(p, 3000)) ||
           (p.unitId == 20020 && Rule_RecordHasStatus(p, 3001)) ||
           (p.unitId == 20024 && Rule_RecordHasStatus(p, 3005));
}

bool IsCoop()
{
    return g_GameMode == GameModeCoopBoss;
}

} // namespace

int32_t Match_GetStars(const CInGamePlayer& p) { return p.stars; }
int32_t Match_GetWins(const CInGamePlayer& p) { return p.wins; }
int32_t Match_GetPlayerPet(const CInGamePlayer& p) { return p.petId; }

void Match_SetPlayerPet(CInGamePlayer& p, int32_t petId)
{
    p.petId = petId;
    p.petPos = Board_Vector(0.0f, 0.0f, 0.0f);
    // The write position and the points are reset together, so the new pet doesn't follow the old
    // pet's path.
    p.trailWrite = 0;
    p.petTrail.assign(kPetTrailPoints, STrailPoint());
}

int32_t Match_GetPlayerPoseOverride(const CInGamePlayer& p) { return p.poseOverride; }
void Match_ClearPlayerPoseOverride(CInGamePlayer& p) { p.poseOverride = -1; }

int32_t Match_PoseForForm(const CInGamePlayer& p, int32_t pose)
{
    // Pose 2 becomes 8, and poses from 6 up stay, so a raised pose isn't raised twice. A value of
    // -1 would become 5 in the transformed form, which is why clearing the override writes the
    // field directly.
    return pose < 6 && IsTransformed(p) ? pose + 6 : pose;
}

void Match_SetPlayerPoseOverride(CInGamePlayer& p, int32_t pose)
{
    p.poseOverride = Match_PoseForForm(p, pose);
}

void Match_GetPlayerScreenPos(const CInGamePlayer& p, float out[2])
{
    out[0] = p.screenPos[0];
    out[1] = p.screenPos[1];
}

void Match_SetPlayerScreenPos(CInGamePlayer& p, float x, float y)
{
    p.screenPos[0] = x;
    p.screenPos[1] = y;
}

SVector3 Match_GetPlayerBoardPos(int player)
{
    return Match_IsValidPlayerIndex(player) ? g_Players[size_t(player)].boardPos : Board_Vector(0.0f, 0.0f, 0.0f);
}

void Match_SetPlayerBoardPos(int player, const SVector3& position)
{
    if (Match_IsValidPlayerIndex(player))
        g_Players[size_t(player)].boardPos = position;
}

uint32_t Match_GetPlayerColour(const CInGamePlayer& p) { return p.displayColour; }

void Match_SetPlayerColourFrom(CInGamePlayer& p, int n)
{
    if (!Match_IsValidPlayerIndex(n))
        return;
    const CInGamePlayer& from = g_Players[size_t(n)];
    // Stores the colour as it is now: a later change of the turn slot doesn't reach displayColour,
    // whereas Match_GetPlayerSeatColour works it out at each call.
    p.displayColour = from.playerIndex < 4 ? SeatColour(from.turnSlot) : kBossColour;
}

uint32_t Match_GetPlayerSeatColour(const CInGamePlayer& p)
{
    return p.playerIndex > 3 ? kBossColour : SeatColour(p.turnSlot);
}

int32_t Match_GetPlayerTeam(const CInGamePlayer& p) { return IsCoop() ? p.teamId : -1; }
void Match_SetPlayerTeam(CInGamePlayer& p, int32_t team) { p.teamId = team; }
int32_t Match_GetCoopRole(const CInGamePlayer& p) { return IsCoop() ? p.coopRole : -1; }

int32_t Match_GetCoopRole(int32_t player)
{
    return Match_IsValidPlayerIndex(player) ? Match_GetCoopRole(g_Players[size_t(player)]) : -1;
}

void Match_SetCoopRole(CInGamePlayer& p, int32_t role) { p.coopRole = role; }
int32_t Match_GetCoopLevel(const CInGamePlayer& p) { return IsCoop() ? p.coopLevel : 0; }
void Match_SetCoopLevel(CInGamePlayer& p, int32_t level) { p.coopLevel = level; }
bool Match_UsesCoopRoleHyper(const CInGamePlayer& p) { return IsCoop() && p.useRoleHyper != 0; }

bool Match_UsesCoopRoleHyper(int32_t player)
{
    return Match_IsValidPlayerIndex(player) && Match_UsesCoopRoleHyper(g_Players[size_t(player)]);
}

void Match_SetCoopRoleHyper(CInGamePlayer& p, bool use) { p.useRoleHyper = use ? 1 : 0; }
void Match_SetPlayerIndex(CInGamePlayer& p, int32_t index) { p.playerIndex = index; }
// Points into the record itself, so it holds only while the record stays where it is.
std::vector<SStatusEffect>* Match_GetStatusListAddress(CInGamePlayer& p) { return &p.statusEffects; }
SVoiceState* Match_GetVoiceState(CInGamePlayer& p) { return &p.voiceState; }
// The clock holds references to the record's fields, so calling Start or Clear on the returned
// object changes the record.
SPlayerIdleClock Match_GetIdleClock(CInGamePlayer& p) { return SPlayerIdleClock{p.idleClockSeconds, p.idleClockRunning}; }
bool Match_IsKnockedOut(const CInGamePlayer& p) { return p.hp < 1; }

bool Match_IsComputerControlled(const CInGamePlayer& p, bool withAutoPlay)
{
    return p.controllerKind == kControllerLocalCpu || p.controllerKind == kControllerRemoteCpu ||
           (withAutoPlay && p.autoPlay != 0);
}

bool Match_IsCoopBoss(const CInGamePlayer& p) { return Match_IsCoopBossIndex(p.coopBossIndex); }
bool Match_HasArrived(const CInGamePlayer& p) { return p.moveProgress >= 1.0f; }
void Match_ResetMoveProgress(CInGamePlayer& p) { p.moveProgress = 0.0f; }

void Match_AdvanceStep(CInGamePlayer& p, float x)
{
    float cards = 0.0f;
    if (Match_AllowsHeldCardEffects(p.unitId))
        cards = 0.01f * float(std::count_if(p.hand.begin(), p.hand.end(),
                                            [](const SHandCard& c) { return c.cardId == 1031; }));
    // With x = 1 the step is 0.025, with one card 0.035, and with two or more 0.045, which covers
    // a panel in 23 steps instead of about 40. Progress isn't clamped and may end above 1.
    p.moveProgress += (0.025f + std::min(0.02f, cards)) * x;
}

void Match_FacePlayerTowards(CInGamePlayer& p, float x)
{
    p.facingAngle = p.screenPos[0] > x ? 0.0f : kPi;
}

void Match_StartPlayerIdleTimer(CInGamePlayer& p, int seconds)
{
    // For a computer or auto-play the timer isn't touched, so an earlier countdown keeps its
    // state.
    if (Match_IsComputerControlled(p, true))
        return;
    p.idleTimer.Start(seconds);
}

int32_t Match_GetRankingScore(const CInGamePlayer& p)
{
    if (g_GameMode == GameModeSnowCastle)
        return p.snow + 10 * p.level + 3000 * p.castles;
    // 50 stars, 2 wins and level 3 give 50 + 20 + 9000 = 9070; one level weighs as much as 300
    // wins.
    return p.stars + 10 * p.wins + 3000 * p.level;
}

// The two status forms are tested first and so win over the boss card and the unit table. A unit
// without a definition gives 0.
int32_t Match_GetPlayerUnitCard(const CInGamePlayer& p)
{
    if (p.unitId == 20020 && Rule_RecordHasStatus(p, 3001))
        return 2014;
    if (p.unitId == 20024 && Rule_RecordHasStatus(p, 3005))
        return 2019;
    if (Match_IsCoopBoss(p))
        return Match_GetCoopBossCard();
    const SUnitDef* def = Db_FindUnit(p.unitId);
    return def ? def->unitCard : 0;
}

void Match_AddPetTrailPoint(CInGamePlayer& p, const SVector3& pos, float z)
{
    if (p.petTrail.size() != size_t(kPetTrailPoints))
        p.petTrail.assign(kPetTrailPoints, STrailPoint());
    // Write and read positions lie 14 apart in a ring of 15, so a point is reached 14 calls after
    // it was written. After a reset the first 14 calls read zero points, which keeps the pet's x
    // and y at 0.
    STrailPoint& written = p.petTrail[(p.trailWrite + 14u) % kPetTrailPoints];
    written.x = pos.x;
    written.y = pos.y;
    const STrailPoint& reached = p.petTrail[p.trailWrite % kPetTrailPoints];
    p.petPos = Board_Vector(reached.x, reached.y, z);
    ++p.trailWrite;
}
