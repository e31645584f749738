// Kind 70: a present box rises over the user, opens and lets hearts float up; then the user's
// discarded hand comes back as new hyper cards, drawn by a generator seeded with the match's
// shared seed and twice the user's index, so every machine gives the same cards.
#include <algorithm>

#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "match/state/card_id_mappings.h"
#include "matchview/effect_graphics.h"
#include "matchview/effect_sequence_helpers.h"
#include "matchview/hyper_card_gifts.h"
#include "match/state/match_camera.h"
#include "matchview/message_popups.h"
#include "match/state/card_entry_packing.h"
#include "match/state/board_setup_utils.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "sound/effect_table.h"

SWonderRoverRecord g_WonderRover;

namespace {

constexpr int32_t kPresentCard = 758;
// Given for each draw when the list of hyper cards comes back empty.
constexpr int32_t kFallbackCard = 116;

std::unique_ptr<CWonderRoverPresent> MakePresent(int user, int32_t count)
{
    // The position is projected when the box is made, half a second after the start, by which time
    // the camera has begun its move to the user.
    float s[2] = {0.0f, 0.0f};
    Match_ProjectToScreen(Match_GetPlayerBoardPos(user), s);
    auto present =
        std::make_unique<CWonderRoverPresent>(View_MakeCentredSprite(g_PresentBoxTexture, s[0], s[1]), count);
    present->Rise();
    return present;
}

} // namespace

void View_StartWonderRover(int user, int32_t count)
{
    if (!fx::IsValidPlayer(user)) {
        Eng_DebugLog("  Present box: no player %d\n", user);
        return;
    }
    SWonderRoverRecord& r = g_WonderRover;
    // Drops the box of an earlier run, which would otherwise be updated and drawn until state 0
    // makes the new one.
    r.present.reset();
    r.user = user;
    // A peer's count beyond a whole hand is cut to one (hearts and cards alike).
    r.count = std::clamp(count, -kWonderRoverMostCards, kWonderRoverMostCards);
    if (r.count != count)
        Eng_DebugLog("  Present box: count %d cut to %d\n", count, r.count);
    r.state = 0;
    r.stateClock = 0.0f;
    fx::Motion(user, 1, 300);
    View_MoveCameraTo(fx::UnitPos(user, true), 0.35f, 0.025f);
    r.active = 1;
}

void View_GiveWonderRoverCards()
{
    SWonderRoverRecord& r = g_WonderRover;
    const std::vector<int32_t> excluded = {kPresentCard};
    // The draw below picks by index, so the machines agree only if this list has the same content
    // and order on each of them. The card that opened the present is excluded.
    const std::vector<int32_t> list = Game_ListRandomHyperCards(g_GameMode, &excluded);
    SRandomGenerator rng;
    Eng_InitRandomGenerator(rng);
    // The generator is local and freshly seeded, so random numbers drawn elsewhere cannot shift
    // the result. With a match seed of 1000, user 3 draws from seed 1006.
    Eng_SeedRandomGenerator(rng, int(g_MatchSeed) + 2 * r.user);
    // The list is not shortened after a draw, so the same card can be given more than once.
    for (int k = 0; k < r.count; ++k) {
        const int32_t card =
            list.empty() ? kFallbackCard : list[size_t(Eng_RandomGeneratorInt(rng, 0, int(list.size()) - 1))];
        Db_GiveCardToPlayer(r.user, Rule_InitCardEntry(card, 0, 0), -1);
    }
    if (CInGamePlayer* u = Match_GetPlayer(r.user))
        u->cardPlayed = 0;
}

void View_UpdateWonderRover()
{
    SWonderRoverRecord& r = g_WonderRover;
    if (!r.active)
        return;
    // The box moves before the states are examined, so IsReady and IsFinished answer for the
    // current frame.
    if (r.present)
        r.present->Update();
    // A reference, so resetting c restarts the record's clock. It counts seconds, and each new
    // state already includes the frame that entered it, added after the switch.
    float& c = r.stateClock;
    switch (r.state) {
    case 0:
        if (c >= 0.5f) {
            r.present = MakePresent(r.user, r.count);
            Snd_PlayEffect(12);
            r.state = 1;
            c = 0.0f;
        }
        break;
    case 1:
        // States 1 and 2 wait for the box's own animation, not for the clock.
        if (r.present && r.present->IsReady()) {
            r.present->Open();
            r.state = 2;
            c = 0.0f;
        }
        break;
    case 2:
        if (r.present && r.present->IsFinished()) {
            r.state = 3;
            c = 0.0f;
        }
        break;
    case 3:
        // A count of zero or below is the failed outcome: another sound and motion, and no cards
        // or message.
        if (r.count <= 0) {
            Snd_PlayEffect(19);
            fx::Motion(r.user, 2);
        } else {
            View_GiveWonderRoverCards();
            View_AddMessagePopup(19, -1, r.user, fx::UnitPos(r.user, false), 1, 200, false);
            fx::Motion(r.user, 1);
            Snd_PlayEffect(10);
        }
        r.state = 4;
        c = 0.0f;
        break;
    default:
        // The sequence stays active for one more second after the payout, and the box goes on
        // being updated and drawn meanwhile.
        if (c >= 1.0f)
            r.active = 0;
        break;
    }
    c += g_FrameDeltaMs / 1000.0f;
}

void View_DrawWonderRover()
{
    if (g_WonderRover.active && g_WonderRover.present)
        g_WonderRover.present->Draw();
}

void View_ResetHyperCardGifts()
{
    // Clears the activity flags and the objects held. User, count, state and clock of
    // g_WonderRover may keep old values, because View_StartWonderRover sets them again.
    g_CookingTime.active = 0;
    g_CookingTime.veggies.clear();
    g_WonderRover.active = 0;
    g_WonderRover.present.reset();
}
