/*
 * Carries out the match's view upkeep by passing each stage on to matchview: loading, resetting,
 * the updates, the draw and the release. The one lifecycle object has no fields and works on
 * globals such as g_CandySlots, g_PlayerVoiceLists and g_PointerAlpha. It has to be installed
 * before the match can reach these functions through it.
 */
#include "matchview/match_view_lifecycle.h"

#include <memory>

#include "frontend/ui/mouse_pointer.h"
#include "match/state/character_voice_list.h"
#include "match/presentation/match_view_lifecycle.h"
#include "match/state/player_voice_lists.h"
#include "matchview/candy_exchange.h"
#include "matchview/candy_icons.h"
#include "matchview/effect_graphics.h"
#include "matchview/match_scene_draw.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/stage_lights.h"
#include "matchview/star_confetti.h"

namespace {

class CMatchViewLifecycle final : public IMatchViewLifecycle {
public:
    void LoadMatchGraphics() override
    {
        View_LoadEffectGraphics();
    }
    // Leaves the message bubble and the loaded effects alone; ReleaseMatchView handles those too.
    void ResetMatchView() override
    {
        View_ClearPickupSprites();
        View_ClearStarConfetti();
        View_ClearMessagePopups();
    }
    void SetUpCandySlots() override
    {
        // Emptied before the build so that no slot of an earlier call carries over.
        g_CandySlots.clear();
        View_BuildCandySlots();
    }
    void UpdateAfterInput(const SInputState& input) override
    {
        Menu_UpdatePointer(input);
        View_UpdateStageLights();
    }
    void UpdateShownItems() override
    {
        View_UpdatePickupSprites();
        View_UpdateStarConfetti();
        View_UpdateMessagePopups();
        View_UpdateMessageBubble();
    }
    void UpdateSubtitles() override
    {
        // Most of the time no one speaks: a list without bubbles has nothing to age.
        if (CQZACharacterVoiceList::CountShownBubbles() == 0)
            return;
        // An entry may be null, so that is tested before its bubbles are looked at.
        for (const std::unique_ptr<CQZACharacterVoiceList>& list : g_PlayerVoiceLists)
            if (list && !list->GetBubbles().empty())
                list->UpdateForFrame();
    }
    // UpdateShownItems steps the popups as well, so calling both in one frame updates them twice.
    void UpdatePopups() override
    {
        View_UpdateMessagePopups();
    }
    void ReleaseMatchView() override
    {
        View_ClearPickupSprites();
        View_ClearStarConfetti();
        View_ClearMessagePopups();
        View_HideMessageBubble();
        View_ReleaseInMatchEffects();
        // The pointer's alpha is a global that outlives the match, so a value changed during play
        // would otherwise stay in force afterwards.
        g_PointerAlpha = 255;
    }
    void DrawMatchScene() override
    {
        Match_DrawMatchScene();
    }
};

CMatchViewLifecycle g_MatchViewLifecycle;

} // namespace

void View_InstallMatchViewLifecycle()
{
    Match_InstallViewLifecycle(&g_MatchViewLifecycle);
}

void View_UninstallMatchViewLifecycle()
{
    Match_InstallViewLifecycle(nullptr);
}
