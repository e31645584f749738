#include "rules/orbit_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "database/card_def.h"
#include "engine/random.h"
#include "match/presentation/match_particle_view.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "rules/status_effects.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"

float g_StatusSparkleTimer = 0.0f;

namespace {

constexpr float kPi = 3.14159265358979323846f;

constexpr size_t kOrbitCards = std::size(g_OrbitCardIds);

// The position of each card in g_OrbitCardIds by card id, -1 for the others: every status and
// hand card of every player is looked up each update, so the table is made at compile time.
constexpr int32_t kHighestOrbitCard = *std::max_element(std::begin(g_OrbitCardIds), std::end(g_OrbitCardIds));
constexpr std::array<int8_t, size_t(kHighestOrbitCard) + 1> kOrbitSlots = [] {
    std::array<int8_t, size_t(kHighestOrbitCard) + 1> table{};
    for (int8_t& slot : table)
        slot = -1;
    for (size_t k = kOrbitCards; k-- > 0;)
        table[size_t(g_OrbitCardIds[k])] = int8_t(k);
    return table;
}();

int OrbitSlotOf(int32_t cardId)
{
    return uint32_t(cardId) < kOrbitSlots.size() ? kOrbitSlots[size_t(cardId)] : -1;
}

// Whether any of the player's statuses or hand cards is one that circles (a gift card or not).
[[gnu::always_inline]] inline bool HoldsOrbitCard(const CInGamePlayer& p)
{
    for (const SStatusEffect& e : p.statusEffects)
        if (OrbitSlotOf(e.cardId) >= 0)
            return true;
    for (const SHandCard& c : p.hand)
        if (OrbitSlotOf(c.cardId) >= 0)
            return true;
    return false;
}

} // namespace

int Rule_CountOrbitIcons(int player, int32_t cardId)
{
    if (!Match_IsValidPlayerIndex(player))
        return 0;
    const auto& icons = g_Players[size_t(player)].orbitIcons;
    return int(std::count_if(icons.begin(), icons.end(), [cardId](const SOrbitIcon& i) { return i.cardId == cardId; }));
}

void Rule_RemoveOrbitIcon(int player, int32_t cardId)
{
    if (!Match_IsValidPlayerIndex(player))
        return;
    auto& icons = g_Players[size_t(player)].orbitIcons;
    auto it = std::find_if(icons.begin(), icons.end(), [cardId](const SOrbitIcon& i) { return i.cardId == cardId; });
    if (it != icons.end())
        icons.erase(it);
}

void Rule_UpdateOrbitIcons()
{
    // Most of the time no player has an icon or wants one: one tight pass says so, and nothing
    // is set up, counted or moved.
    bool any = false;
    for (const CInGamePlayer& p : g_Players)
        if (!p.orbitIcons.empty() || HoldsOrbitCard(p)) {
            any = true;
            break;
        }
    if (!any)
        return;
    // Held gift cards count from the hand, the others from the statuses: a card's kind is looked
    // up once an update, and only when a player holds the card or has its status.
    int8_t giftKind[kOrbitCards];
    std::fill(std::begin(giftKind), std::end(giftKind), int8_t(-1));
    const auto gift = [&giftKind](int k) {
        if (giftKind[k] < 0) {
            const SCardDef* def = Db_FindCard(g_OrbitCardIds[k]);
            giftKind[k] = def && def->kind == CARD_KIND_GIFT ? 1 : 0;
        }
        return giftKind[k] == 1;
    };
    for (size_t n = 0; n < g_Players.size(); ++n) {
        const int player = int(n);
        auto& icons = g_Players[n].orbitIcons;
        // Most of the time a player has no icon and wants none: nothing to count or move.
        if (icons.empty() && !HoldsOrbitCard(g_Players[n]))
            continue;
        const SVector3 anchor = Match_GetPlayerBoardPos(player);
        const float factor = Text_GetFrameStepFactor();
        // How many icons each card wants (held gift cards from the hand, the others from the
        // statuses' stacks) and has, counted in one pass over each list.
        int wanted[kOrbitCards] = {}, present[kOrbitCards] = {};
        for (const SStatusEffect& e : g_Players[n].statusEffects)
            if (const int k = OrbitSlotOf(e.cardId); k >= 0 && !gift(k))
                wanted[k] += e.stacks;
        for (const SHandCard& c : g_Players[n].hand)
            if (const int k = OrbitSlotOf(c.cardId); k >= 0 && gift(k))
                ++wanted[k];
        for (const SOrbitIcon& icon : icons)
            if (const int k = OrbitSlotOf(icon.cardId); k >= 0)
                ++present[k];
        bool changed = false;
        for (size_t k = 0; k < kOrbitCards; ++k) {
            const int32_t card = g_OrbitCardIds[k];
            const int want = std::max(wanted[k], 0);
            for (int have = present[k]; have < want; ++have) {
                SOrbitIcon icon;
                icon.zStep = 0.0f;
                icon.scale = 0.0f;
                icon.cardId = card;
                icons.push_back(icon);
                changed = true;
            }
            for (int have = present[k]; have > want; --have) {
                Rule_RemoveOrbitIcon(player, card);
                changed = true;
            }
        }
        if (changed) {
            // Drawn at every change, also when the last icon went: the draws of g_Random keep
            // their order whatever the icons are.
            const float speed = Eng_RandomFloat(0.01f, 0.02f);
            const float count = float(icons.size());
            for (size_t i = 0; i < icons.size(); ++i) {
                SOrbitIcon& icon = icons[i];
                icon.angle = 2.0f * kPi * float(i) / count;
                icon.angularSpeed = speed;
                icon.x = anchor.x;
                icon.y = anchor.y;
                icon.z = anchor.z;
                icon.scale = 1.0f;
                icon.spare0 = 0.0f;
                icon.rotation = Eng_RandomFloat(0.0f, 360.0f);
                icon.rising = 1;
                icon.zStep = 0.1f;
            }
        }
        for (SOrbitIcon& icon : icons) {
            icon.angle += icon.angularSpeed * factor;
            if (icon.angle > kPi)
                icon.angle -= 2.0f * kPi;
            icon.x = anchor.x + 30.0f * std::cos(icon.angle);
            icon.y = anchor.y + 30.0f * std::sin(icon.angle);
            if (icon.rising) {
                icon.z += 0.1f * factor;
                if (icon.z > anchor.z)
                    icon.rising = 0;
            } else {
                icon.z -= 0.1f * factor;
                if (icon.z < anchor.z + 40.0f)
                    icon.rising = 1;
            }
        }
    }
}

void Rule_UpdateStatusSparkles()
{
    g_StatusSparkleTimer += g_FrameDeltaMs / 1000.0f;
    if (g_StatusSparkleTimer < 0.45f)
        return;
    g_StatusSparkleTimer = 0.0f;
    for (size_t n = 0; n < g_Players.size(); ++n) {
        const int player = int(n);
        if (!Rule_HasStatusEffect(player, 2544) && !Rule_HasStatusEffect(player, 3006))
            continue;
        SVector3 at = Match_GetPlayerBoardPos(player);
        at.x += Eng_RandomFloat(-20.0f, 20.0f);
        at.y += Eng_RandomFloat(-20.0f, 20.0f);
        Match_ParticleView().SpawnParticle(14, 0, player, at, Eng_RandomFloat(-1.0f, 1.0f), 1.0f, 1.0f, 1.0f, -1);
    }
}
