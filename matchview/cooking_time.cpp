// Kind 69: the healing meal. Plain, the hurt players are healed one after another; with unit 20029
// three vegetables per hurt player circle the cook, are cut by two slashes and fly in arcs to their
// players, each healed when its last piece has landed.
#include <algorithm>
#include <cstdlib>

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/player_resources.h"
#include "matchview/board_models.h"
#include "matchview/effect_graphics.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_gifts.h"
#include "match/state/match_camera.h"
#include "online/steam/steam_services.h"
#include "shell/base/frame_globals.h"
#include "sound/effect_table.h"

// One record holds the whole effect, so one meal runs at a time: a start overwrites the targets,
// pieces and unpaid stars. The update moves it on and the draw only reads it.
SCookingTimeRecord g_CookingTime;

namespace {

constexpr int32_t kCook = 20029;

// Reads the unit the user has now, while r.plain keeps the choice made at the start. A user index
// out of range counts as no cook.
bool UserIsCook(const SCookingTimeRecord& r)
{
    return fx::IsValidPlayer(r.user) && g_Players[size_t(r.user)].unitId == kCook;
}

// Stars are collected during the meal and paid here in one sum. The plain meal passes false, so
// the achievement is open to the cook's meal alone. Outside co-op, one player healed by 9 gives 5
// * 9 + 5 = 50, just enough.
void PayAndEnd(SCookingTimeRecord& r, bool achievement)
{
    Match_AddStars(r.user, r.starsToPay, 1, -1, true, true);
    if (achievement && fx::IsLocalHuman(r.user) && r.starsToPay >= 50)
        Net_UnlockAchievement(135);
    r.active = 0;
}

void HealFirstTarget(SCookingTimeRecord& r)
{
    // The index is copied first, because the erase destroys the element it came from.
    const int t = r.targets.front();
    r.targets.erase(r.targets.begin());
    View_CookingTimeHeal(t);
}

// True while a piece for this target is still in the list, waiting or in the air.
bool AimedAt(const SCookingTimeRecord& r, int target)
{
    return std::any_of(r.veggies.begin(), r.veggies.end(),
                       [target](const auto& v) { return v->targetPlayer == target; });
}

} // namespace

void View_StartCookingTime(int user, uint8_t unitIs20029)
{
    SCookingTimeRecord& r = g_CookingTime;
    const CInGamePlayer* u = Match_GetPlayer(user);
    if (!u)
        return;
    r.plain = unitIs20029 ? 0 : 1;
    r.veggies.clear();
    r.stateClock = 0.0f;
    r.state = r.slashCount = r.slashStep = r.starsToPay = 0;
    r.targets.clear();
    r.user = user;
    // In co-op only the user and the user's team are fed; in other modes opponents are too.
    // Players at 0 HP or at full HP are left out.
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        if (Match_IsCoopMode() && int(i) != user && !Match_IsSameTeam(*u, int(i)))
            continue;
        if (p.hp > 0 && p.hp < p.maxHp)
            r.targets.push_back(int32_t(i));
    }
    // With nobody to heal, the function leaves before active is set, so no stars are paid.
    if (r.targets.empty()) {
        Snd_PlayEffect(19);
        fx::Motion(user, 2);
        return;
    }
    if (r.plain) {
        r.state = 0;
        fx::CameraToOrigin(2.0f, 0.03f);
    } else {
        r.state = 1;
        float s[2] = {0.0f, 0.0f};
        // The screen position is taken once, here, and the slashes are later drawn around it.
        Match_ProjectToScreen(Match_GetPlayerBoardPos(user), s);
        r.userScreen[0] = int(s[0]);
        r.userScreen[1] = int(s[1]);
        SVector3 at = Board_Vector(0.0f, 0.0f, 0.0f);
        Match_ComputePlayerUnitPos(user, at);
        at = View_Point(at.x + 5.0f, at.y - 5.0f, 47.0f);
        // Three consecutive pieces share a target: k 0 to 2 go to the first, 3 to 5 to the second.
        // Four targets give 12 pieces 30 degrees apart. The targets are not empty here, so n is
        // never zero in the division.
        const int n = int(r.targets.size()) * 3;
        for (int k = 0; k < n; ++k) {
            auto v = std::make_unique<SFlyingItem>();
            View_InitFlyingItem(*v, std::rand() % 3, at, float(k * (360 / n)), r.targets[size_t(k / 3)]);
            r.veggies.push_back(std::move(v));
        }
    }
    r.active = 1;
}

void View_CookingTimeHeal(int target)
{
    SCookingTimeRecord& r = g_CookingTime;
    // The healing is the user's level plus one; an invalid user counts as level 0 and still heals
    // 1.
    const int level = fx::IsValidPlayer(r.user) ? g_Players[size_t(r.user)].level : 0;
    const int healed = Match_HealPlayer(target, level + 1, false, true, false);
    // 5 stars a point restored (none in the co-op mode), and 5 more for each player the cook heals.
    if (!Match_IsCoopMode())
        r.starsToPay += 5 * healed;
    // This bonus stands outside the mode test, so co-op pays it as well. It needs at least one
    // point restored.
    if (UserIsCook(r) && healed > 0)
        r.starsToPay += 5;
    if (!r.plain)
        fx::Motion(target, 13);
    else
        fx::Motion(target, healed > 0 ? 1 : 2);
}

void View_UpdateCookingTime()
{
    SCookingTimeRecord& r = g_CookingTime;
    if (!r.active)
        return;
    // Landed pieces go before the switch runs, so a piece that lands in the step below frees its
    // target in the next update.
    r.veggies.erase(std::remove_if(r.veggies.begin(), r.veggies.end(), [](const auto& v) { return v->done != 0; }),
                    r.veggies.end());
    for (auto& v : r.veggies)
        View_StepArcFlight(*v);
    // A reference, so the resets in the states and the addition at the end change the record
    // itself.
    float& c = r.stateClock;
    switch (r.state) {
    case 0:
        // Two targets are healed after about 1600 and 3200 ms, and the pay follows about 2000 ms
        // after the last one.
        if (!r.targets.empty()) {
            if (c >= 1600.0f) {
                HealFirstTarget(r);
                c = 0.0f;
            }
        } else if (c >= 2000.0f) {
            PayAndEnd(r, false);
        }
        break;
    case 1:
        if (c >= 2200.0f) {
            fx::Motion(r.user, 11);
            r.state = 2;
            c = 0.0f;
        }
        break;
    case 2:
        if (r.slashCount >= 2) {
            r.state = 3;
            c = 0.0f;
        } else if (c >= 350.0f) {
            Snd_PlayEffect(31);
            // Each slash has two steps of 350 ms. The increment in this condition also feeds the
            // test below it. The count reaches 1 at about 700 ms and 2 at about 1400 ms.
            if (++r.slashStep == 2) {
                ++r.slashCount;
                r.slashStep = 0;
            } else if (r.slashCount == 1 && r.slashStep == 1) {
                // Reached once, halfway through the second slash, at about 1050 ms.
                for (auto& v : r.veggies)
                    View_SelectTowerModel(*v);
            }
            c = 0.0f;
        }
        break;
    case 3:
        if (c >= 1000.0f) {
            fx::CameraToOrigin(2.0f, 0.01f);
            fx::Motion(r.user, 1);
            r.state = 4;
            c = 0.0f;
        }
        break;
    default:
        // One waiting piece takes off every 300 ms. The clock is reset even when none is left to
        // launch, so it stands below 300 when the last target is healed, and the end comes 700 to
        // 1000 ms later.
        if (!r.targets.empty() && c >= 300.0f) {
            const auto next = std::find_if(r.veggies.begin(), r.veggies.end(), [](const auto& v) { return !v->flying; });
            if (next != r.veggies.end())
                View_StartArcFlight(**next);
            c = 0.0f;
        }
        // The index moves on only when nothing is erased, since an erase brings the next target to
        // the same place.
        for (size_t i = 0; i < r.targets.size();) {
            const int t = r.targets[i];
            if (AimedAt(r, t)) {
                ++i;
                continue;
            }
            r.targets.erase(r.targets.begin() + std::ptrdiff_t(i));
            View_CookingTimeHeal(t);
        }
        if (r.targets.empty() && c >= 1000.0f)
            PayAndEnd(r, true);
        break;
    }
    // Added after the switch, so a new state begins with this frame's time already counted.
    c += g_FrameDeltaMs;
}

void View_DrawCookingTime()
{
    const SCookingTimeRecord& r = g_CookingTime;
    if (!r.active)
        return;
    for (const auto& v : r.veggies)
        View_DrawTowerModel(*v);
    // The step also indexes the two slash textures, hence the range test.
    if (r.state != 2 || r.slashStep < 0 || r.slashStep > 1)
        return;
    CTexture* slash = g_CookingSlashTextures[r.slashStep];
    if (!slash)
        return;
    const int cx = r.userScreen[0], cy = r.userScreen[1] - 24;
    // The second slash swaps the left and right edges, which mirrors the picture. With cx = 640
    // the edges are 512 and 768, then 768 and 512.
    const int left = r.slashCount == 0 ? cx - 128 : cx + 128;
    const int right = r.slashCount == 0 ? cx + 128 : cx - 128;
    const uint32_t colour = r.slashStep == 0 ? 0xFFFFFFFFu : 0x3FFFFFFFu;
    slash->DrawRectRotated(left, cy - 128, right, cy + 128, 0.0f, 0, 0, 127, 127, 0, colour, BLEND_ADD_ALPHA, 0,
                           0.5f, 0.5f);
}
