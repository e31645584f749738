/*
 * Shows a list of rewards as a row and times its reveal by counting updates. Opening closes the
 * former list, copies the entries and loads the unit figures; updating moves the state on; drawing
 * reads the copy until closing resets the display. Opening and drawing walk the entries in the
 * same order with the same IsShown test, which is what pairs a look entry with its loaded figure.
 */
#include "profile/results/results_reward_list_stub.h"

#include <string>

#include "database/roster.h"
#include "database/unit_look.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/menu_character.h"
#include "shell/board_piece_textures.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"
#include "text/text_object.h"

SRewardListDisplay g_RewardListDisplay;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The figure of each unit-look entry, in the order of those entries.
CMenuCharacter s_Figures[kRewardListFigures];

CTexture* Loaded(CTexture* t)
{
    return t && t->IsLoaded() ? t : nullptr;
}

// This is also the bounds check for the texture tables: Results_DrawRewardList indexes them by
// e.value without a test of its own.
bool IsShown(const SResultReward& e)
{
    switch (e.kind) {
    case RESULT_REWARD_LOOK: return true;
    case RESULT_REWARD_DICE: return e.value >= 0 && e.value < kDiceSkinCount;
    case RESULT_REWARD_HOME_MARK: return e.value >= 0 && e.value < kHomeMarkIds;
    case RESULT_REWARD_EVENT_CURRENCY:
    case RESULT_REWARD_VORNS: return true;
    default: return false;
    }
}

void Amount(CTexture* coin, int32_t value, int x, int y)
{
    // Only the coin depends on its texture; the amount is written either way.
    if (CTexture* c = Loaded(coin))
        c->DrawRectInclusive(x - 48, y - 72, x + 48, y + 24, 0.0f, 0, 0, 127, 127, kWhite, BLEND_ALPHA);
    STextObject t = Text_SetTextObject(g_FontSystemLarger, "+" + std::to_string(value), 120, 30);
    Text_DrawMidline(t, x, y + 44, 1, 0xFF646464u, 0, false, false);
}

} // namespace

void Results_OpenRewardList(const std::vector<SResultReward>& entries, int32_t mode)
{
    SRewardListDisplay& d = g_RewardListDisplay;
    // Closing first drops the former list's figures and counters. It also empties
    // g_RewardListDisplay.entries, so the caller has to pass another vector than that one.
    Results_CloseRewardList();
    d.entries = entries;
    d.mode = mode;
    for (const SResultReward& e : entries) {
        if (!IsShown(e)) {
            Eng_DebugLog("  Results: a reward of kind %d with value %d is not one of ours; not shown\n", int(e.kind),
                         int(e.value));
            continue;
        }
        if (e.kind != RESULT_REWARD_LOOK)
            continue;
        // Looks past the eighth are counted but get no figure; the drawing applies the same limit
        // and leaves their places empty.
        if (d.figures < kRewardListFigures)
            s_Figures[d.figures].SetLooks(Match_MakeUnitLookList(Text_GetUnitIdForRosterIndex(e.value), e.look, {}), 0);
        ++d.figures;
    }
    Snd_PlayEffect(22);
    d.state = 100;
}

void Results_UpdateRewardList()
{
    SRewardListDisplay& d = g_RewardListDisplay;
    // The count runs only in state 100, so it ends once 200 is set and does not start while the
    // list is closed.
    if (d.state == 100 && ++d.updates >= 60)
        d.state = 200;
}

int32_t Results_GetRewardListState()
{
    return g_RewardListDisplay.state;
}

void Results_CloseRewardList()
{
    for (CMenuCharacter& f : s_Figures)
        f.Clear();
    g_RewardListDisplay = SRewardListDisplay();
}

void Results_DrawRewardList(int cx, int cy)
{
    const auto& entries = g_RewardListDisplay.entries;
    const int n = int(entries.size());
    int figure = 0;
    for (int k = 0; k < n; ++k) {
        const SResultReward& e = entries[size_t(k)];
        // A hidden entry still takes up its place, because n counts it: with cx 400 and three
        // entries at 260, 400 and 540, a hidden second one leaves a gap at 400.
        if (!IsShown(e))
            continue;
        const int x = Results_RewardListEntryX(cx, n, k);
        switch (e.kind) {
        case RESULT_REWARD_LOOK:
            if (figure < kRewardListFigures)
                s_Figures[figure].Draw({0, 0, 255, 255}, {x - 96, cy - 136, x + 96, cy + 56}, -1, kWhite, BLEND_ALPHA, 0,
                                       false);
            ++figure;
            break;
        case RESULT_REWARD_DICE:
            if (CTexture* dice = Loaded(g_DiceTextures[e.value]))
                dice->DrawRectInclusive(x - 32, cy - 32, x + 32, cy + 32, 0.0f, 192, 0, 255, 63, kWhite, BLEND_ALPHA);
            break;
        case RESULT_REWARD_HOME_MARK:
            if (CTexture* mark = Loaded(g_HomeMarkTextures[e.value * kHomeMarkVariants]))
                mark->DrawRectInclusive(x - 56, cy - 56, x + 56, cy + 56, 0.0f, 0, 0, 255, 255, kWhite, BLEND_ALPHA);
            break;
        case RESULT_REWARD_EVENT_CURRENCY: Amount(g_SnowCurrencyPicture, e.value, x, cy); break;
        case RESULT_REWARD_VORNS: Amount(g_VornPicture, e.value, x, cy); break;
        default: break;
        }
    }
}
