/*
 * Plays the opening of a bag or basket and shows the rewards that come out of it.
 * Profile_OpenRewardReveal stores the rewards, builds a figure for each and restarts the timer.
 * Every draw then computes a layout from the timer and the screen size, paints it from back to
 * front and advances the timer by one. The layout touches no globals and draws nothing, so
 * positions and sizes can be changed there alone. Release deletes the figures, while the basket
 * textures stay loaded.
 */
#include "profile/results/reward_reveal.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "database/roster.h"
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/menu_character.h"
#include "matchview/message_popups.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/texture_registry.h"
#include "sound/effect_table.h"

SRewardReveal g_RewardReveal;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kTwoPi = 6.2831855f;

bool IsRosterIndex(int32_t v)
{
    return v >= 0 && v < kRosterSize;
}

// The picture a reward shows; false for rewards that show nothing.
bool ShowsPicture(const SRewardEntry& e)
{
    // The bounds keep the value usable as a texture or roster index. The layout and the log at
    // opening share this test, so they agree on what appears.
    switch (e.kind) {
    case RESULT_REWARD_LOOK: return IsRosterIndex(e.value);
    case RESULT_REWARD_DICE: return e.value >= 0 && e.value < kDiceSkinCount;
    case RESULT_REWARD_HOME_MARK: return e.value >= 0 && e.value < kHomeMarkIds;
    case RESULT_REWARD_EVENT_CURRENCY:
    case RESULT_REWARD_VORNS: return true;
    default: return false;
    }
}

// The height of a bobbing reward. The absolute value gives two rises in 50 counts, and truncation
// limits them to 19 px: on a screen 1080 high, y runs from 640 up to 621.
int Bob(int h, int32_t counter)
{
    // The second remainder keeps a negative counter in range: -1 becomes 49.
    const int32_t c = ((counter % 50) + 50) % 50;
    return h / 2 - std::abs(int(20.0f * std::sin(kTwoPi * float(c) / 50.0f))) + 100;
}

SRevealRect Around(int x, int y, int half)
{
    return {x - half, y - half, x + half, y + half};
}

void DestroyFigures()
{
    // The record owns these figures. The list is emptied afterwards so that no deleted pointer
    // stays in it.
    for (CMenuCharacter* f : g_RewardReveal.figures) {
        f->Clear();
        delete f;
    }
    g_RewardReveal.figures.clear();
}

// The basket's frames: the start-up leaves its table empty, so the autumn style loads them on its
// first reveal and keeps them for the run.
CTexture* s_BasketFrames[7] = {};

// A picture from the shared table wins over one loaded here. A frame still null is tried again on
// the next call.
CTexture* const* BasketFrames()
{
    for (int i = 0; i < 7; ++i) {
        if (g_RewardBadgePictures[i])
            s_BasketFrames[i] = g_RewardBadgePictures[i];
        else if (!s_BasketFrames[i])
            s_BasketFrames[i] = Game_LoadRegistryTexture("qzaadd/hbF0" + std::to_string(i));
    }
    return s_BasketFrames;
}

CTexture* Loaded(CTexture* t)
{
    // Treats a texture that exists but is not loaded like a missing one, so Picture skips both.
    return t && t->IsLoaded() ? t : nullptr;
}

void Picture(CTexture* t, const SRevealRect& d, int sl, int st, int sr, int sb, bool inclusive)
{
    if (!(t = Loaded(t)))
        return;
    if (inclusive)
        t->DrawRectInclusive(d.l, d.t, d.r, d.b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
    else
        t->DrawRect(d.l, d.t, d.r, d.b, 0.0f, sl, st, sr, sb, kWhite, BLEND_ALPHA);
}

} // namespace

// The bag waits closed through update 27, then opens in uneven steps. Frame 6, from update 50 on,
// is the one that lets the rewards appear.
int Profile_RevealBagFrame(int t)
{
    if (t <= 27)
        return 0;
    if (t <= 33)
        return 1;
    if (t <= 39)
        return 2;
    if (t <= 43)
        return 3;
    if (t <= 45)
        return 4;
    if (t <= 49)
        return 5;
    return 6;
}

// Half the glow's side, growing over six updates: 0 at t = 34, 128 at t = 37 and the full 256 from
// t = 40.
int Profile_RevealGlowHalf(int t)
{
    float d = 0.0f;
    if (t >= 40)
        d = 1.0f;
    else if (t >= 34)
        d = float(t - 34) / 6.0f;
    return int(d * 256.0f);
}

int32_t Profile_ClampRevealAmount(int32_t amount)
{
    return amount < 0 ? 0 : amount > 99 ? 99 : amount;
}

// Works out every rectangle for one moment of the reveal. It returns one item per reward in the
// same order, or no items while the bag is still opening.
SRevealLayout Profile_LayoutRewardReveal(const std::vector<SRewardEntry>& rewards, const SRevealInput& in)
{
    SRevealLayout out;
    const int cx = in.w / 2, cy = in.h / 2, n = int(rewards.size()), t = in.t;
    const int e = Profile_RevealGlowHalf(t);
    out.glow = e > 0;
    // Each glow frame lasts 4 updates, so the three repeat every 12.
    out.glowFrame = (t / 4) % 3;
    out.glowRect = {cx - e, cy - e + 30, cx + e, cy + e + 30};
    out.bagFrame = Profile_RevealBagFrame(t);
    out.bagRect = Around(cx, cy, 256);
    // The boxes stand behind the rewards they belong to, rewards 1..n-1.
    for (int i = 1; i < n; ++i) {
        // Spaces the rewards 128 px apart, centred on the screen: three rewards sit at cx - 128,
        // cx and cx + 128. The items below use the same formula, which keeps each box under its
        // reward.
        const int x = cx + 64 * (2 * i - n + 1);
        out.boxes.push_back({x - 96, cy + 54, x + 96, cy + 246});
    }
    if (out.bagFrame != 6)
        return out;
    // Carried from one reward to the next. An event currency sets no height of its own, so it
    // takes that of the reward before it, or the screen's centre when it comes first.
    int y = cy;
    for (int v = 0; v < n; ++v) {
        const SRewardEntry& r = rewards[size_t(v)];
        SRevealItem item;
        item.kind = r.kind;
        item.centreX = cx + 64 * (2 * v - n + 1);
        const int A = item.centreX;
        const bool shown = ShowsPicture(r);
        // Only the first reward gets a plate, and it is placed before the switch changes y. It
        // therefore stays at the screen's centre while the picture takes its own height.
        if (v == 0 && shown &&
            (r.kind == RESULT_REWARD_LOOK || r.kind == RESULT_REWARD_DICE || r.kind == RESULT_REWARD_HOME_MARK)) {
            item.backplate = true;
            item.plate = {A - 149, y - 59, A + 149, y + 59};
        }
        if (shown) {
            switch (r.kind) {
            case RESULT_REWARD_LOOK: {
                y = Bob(in.h, in.bobCounter);
                const int32_t c2 = ((in.swayCounter % 50) + 50) % 50;
                const float s = std::sin(kTwoPi * float(c2) / 50.0f);
                // Only the top edge sways, by up to 2 px after truncation, so the figure stretches
                // slightly instead of moving sideways.
                item.picture = {A - 120, y - int(3.0f * s) - 118, A + 120, y + 120};
                break;
            }
            case RESULT_REWARD_DICE:
                y = in.h / 2 + 100;
                item.picture = Around(A, y, 32);
                break;
            case RESULT_REWARD_HOME_MARK:
                y = in.h / 2 + 100;
                item.picture = Around(A, y, 128);
                break;
            case RESULT_REWARD_EVENT_CURRENCY: {
                const int32_t amount = Profile_ClampRevealAmount(r.value);
                // A style other than 0 or 1 leaves these at -1, which means no icon; the digits
                // are still laid out.
                int high = -1, low = -1;
                if (in.style == 0)
                    high = 40, low = 15;
                else if (in.style == 1)
                    high = 32, low = 12;
                item.hasIcon = high >= 0;
                // The larger icon needs more while experience is still pending. In style 0 an
                // amount of 20 is small during the tally and large once nothing is pending.
                item.large = item.hasIcon && ((in.pendingExperience > 0 && amount >= high) ||
                                              (in.pendingExperience <= 0 && amount >= low));
                item.picture = Around(A, y, 127);
                break;
            }
            case RESULT_REWARD_VORNS:
                y = Bob(in.h, in.bobCounter);
                item.picture = Around(A, y, 64);
                break;
            default: break;
            }
            if (r.kind == RESULT_REWARD_EVENT_CURRENCY || r.kind == RESULT_REWARD_VORNS) {
                const int32_t amount = Profile_ClampRevealAmount(r.value);
                // The clamp to 99 guarantees at most two digits: 73 gives 7 and 3. Their cells
                // overlap by 4 px around the centre.
                if (amount >= 10) {
                    item.digitCount = 2;
                    item.digits[0] = amount / 10;
                    item.digits[1] = amount % 10;
                    item.digitRects[0] = {A - 62, y - 32, A + 2, y + 32};
                    item.digitRects[1] = {A - 2, y - 32, A + 62, y + 32};
                } else {
                    item.digitCount = 1;
                    item.digits[0] = amount;
                    item.digitRects[0] = Around(A, y, 32);
                }
            }
        }
        item.y = y;
        out.items.push_back(item);
    }
    return out;
}

// Starts a new reveal, replacing one that may still be showing. The list is taken by value, so
// clearing the stored rewards cannot empty the caller's.
void Profile_OpenRewardReveal(std::vector<SRewardEntry> rewards, int32_t style)
{
    SRewardReveal& rv = g_RewardReveal;
    rv.style = style;
    rv.visible = 1;
    rv.state = kRewardRevealOpening;
    rv.timer = 0;
    rv.rewards.clear();
    DestroyFigures();
    for (const SRewardEntry& r : rewards) {
        rv.rewards.push_back(r);
        // Every reward gets a figure, even one that is not a look, so that figures and rewards
        // share the same index when drawn.
        auto* figure = new CMenuCharacter();
        if (r.kind == RESULT_REWARD_LOOK) {
            if (IsRosterIndex(r.value))
                figure->SetLooks(Match_MakeUnitLookList(Text_GetUnitIdForRosterIndex(r.value), r.look, r.look), 1);
            else
                Eng_DebugLog("  Reward reveal: roster index %d is not a unit's; its figure is left out\n",
                             int(r.value));
        } else if (!ShowsPicture(r)) {
            Eng_DebugLog("  Reward reveal: a reward of kind %d with value %d shows nothing\n", int(r.kind),
                         int(r.value));
        } else if ((r.kind == RESULT_REWARD_EVENT_CURRENCY || r.kind == RESULT_REWARD_VORNS) &&
                   Profile_ClampRevealAmount(r.value) != r.value) {
            Eng_DebugLog("  Reward reveal: amount %d shown as %d\n", int(r.value),
                         int(Profile_ClampRevealAmount(r.value)));
        }
        rv.figures.push_back(figure);
    }
    // Must happen before the first draw, which reads the basket's frames directly without loading
    // them.
    if (style != 0)
        BasketFrames();
    Snd_PlayEffect(22);
}

void Profile_AdvanceRewardReveal()
{
    SRewardReveal& rv = g_RewardReveal;
    if (!rv.visible)
        return;
    // Tested before the increment, so the state turns open at the end of the draw that first shows
    // the rewards, at timer 50. The timer keeps counting afterwards.
    if (rv.timer >= 50)
        rv.state = kRewardRevealOpen;
    ++rv.timer;
}

// Draws the glow, the bag, the boxes and then the rewards, so each covers what came before.
void Profile_DrawRewardReveal()
{
    SRewardReveal& rv = g_RewardReveal;
    if (!rv.visible)
        return;
    SRevealInput in;
    in.w = g_ResolutionWidth;
    in.h = g_ResolutionHeight;
    in.t = rv.timer;
    in.style = rv.style;
    in.pendingExperience = g_ResultsPendingExperience;
    // The main menu's counters stand still during the results: the results' own timer bobs them.
    in.bobCounter = g_Results.sceneTimer;
    in.swayCounter = g_Results.sceneTimer;
    const SRevealLayout L = Profile_LayoutRewardReveal(rv.rewards, in);

    CTexture* const* front = rv.style == 0 ? g_BagFrontPictures : s_BasketFrames;
    if (L.glow)
        Picture(g_BagBackPictures[L.glowFrame], L.glowRect, 0, 0, 511, 511, false);
    Picture(front[L.bagFrame], L.bagRect, 0, 0, 511, 511, false);
    for (const SRevealRect& box : L.boxes)
        Picture(g_PresentBoxes[1], box, 0, 0, 255, 255, false);
    for (size_t v = 0; v < L.items.size(); ++v) {
        const SRevealItem& it = L.items[v];
        const SRewardEntry& r = rv.rewards[v];
        if (it.backplate)
            Picture(g_HudPlayerSheet2, it.plate, 140, 361, 438, 479, false);
        switch (it.kind) {
        case RESULT_REWARD_LOOK:
            if (IsRosterIndex(r.value) && v < rv.figures.size())
                rv.figures[v]->Draw({0, 0, 255, 255}, {it.picture.l, it.picture.t, it.picture.r, it.picture.b}, -1,
                                    kWhite, BLEND_ALPHA, 0, true);
            break;
        case RESULT_REWARD_DICE:
            if (r.value >= 0 && r.value < kDiceSkinCount)
                Picture(g_DiceTextures[r.value], it.picture, 192, 0, 255, 63, true);
            break;
        case RESULT_REWARD_HOME_MARK:
            // Each mark owns a run of kHomeMarkVariants textures; the product picks the first of
            // its run.
            if (r.value >= 0 && r.value < kHomeMarkIds)
                Picture(g_HomeMarkTextures[r.value * kHomeMarkVariants], it.picture, 0, 0, 255, 255, true);
            break;
        case RESULT_REWARD_EVENT_CURRENCY:
            if (it.hasIcon) {
                CTexture* const* icons = rv.style == 0 ? g_CandyCanePictures : g_CandyPictures;
                Picture(icons[it.large ? 1 : 0], it.picture, 0, 0, 255, 255, false);
            }
            break;
        case RESULT_REWARD_VORNS: Picture(g_VornPicture, it.picture, 0, 0, 128, 128, true); break;
        default: break;
        }
        // The count is 0 for rewards without an amount, so nothing is drawn for them here.
        for (int d = 0; d < it.digitCount; ++d)
            Picture(g_MessagePopupDigits[it.digits[d]], it.digitRects[d], 0, 0, 63, 63, false);
    }
    // Drawing drives the timer. Advancing it elsewhere as well, or drawing twice in a frame, would
    // speed the reveal up.
    Profile_AdvanceRewardReveal();
}

void Profile_ReleaseRewardReveal()
{
    // The figures go first: the fresh record would overwrite the only pointers to them.
    DestroyFigures();
    g_RewardReveal = SRewardReveal();
}
