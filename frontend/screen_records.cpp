/*
 * Gives the screens' records and the pop-up notice their storage and binds the records' reference
 * members to separate globals. Nothing runs here beyond construction; afterwards a screen using
 * its record and code using the global directly change the same object.
 */
#include "frontend/screen_records.h"

#include "board/field_flyers.h"
#include "board/field_names.h"
#include "board/field_particles.h"
#include "shell/board_piece_textures.h"
#include "shell/texture_registry.h"

int32_t g_UnlockPopupActive = 0;
SUnlockPopup g_UnlockPopup;

// References must be bound while the record is built and cannot be redirected later; figures gets
// its binding from the default in the header.
SSharedFiguresState::SSharedFiguresState()
    : bombFrames(g_BombFrames),
      bombFrameModels(g_BombFrameModels),
      bombFramesB(g_BombFramesB),
      bombFrameModelsB(g_BombFrameModelsB)
{
}

SFieldListState::SFieldListState()
    : randomFieldName(g_RandomFieldNameText), unknownFieldName(g_UnknownFieldNameText)
{
}

// The backdrop members refer to the pointer variables themselves, so a texture loaded or released
// later is seen here without copying.
SFieldBackdropState::SFieldBackdropState()
    : snowBackdrop(g_FieldSnowBackdrop),
      snowBackdropModel(g_FieldSnowBackdropModel),
      whiteMaskBackdrop(g_WhiteMaskBackdrop),
      whiteMaskBackdropModel(g_WhiteMaskBackdropModel),
      auroraBackdrop(g_AuroraBackdrop),
      auroraBackdropModel(g_AuroraBackdropModel),
      stars(g_FieldStars),
      trailSpheres(g_FieldTrailSpheres),
      bubbles(g_FieldBubbles),
      flyers(g_FieldFlyers),
      petals(g_FieldPetals)
{
}

STitleScreenState g_TitleScreenState;
SMainMenuState g_MainMenuState;
SSaveSelectState g_SaveSelectState;
SUnlockPopupState g_UnlockPopupState;
SSharedFiguresState g_SharedFiguresState;
SFieldListState g_FieldListState;
SFieldBackdropState g_FieldBackdropState;
SCampaignSelectState g_CampaignSelectState;
SStoryState g_StoryState;
SChatState g_ChatState;
SProfileFiguresState g_ProfileFiguresState;
