/*
 * The profile scene runs the shared placeholder scene; the other two bodies do nothing.
 */
#include "profile/profile_scenes_stub.h"

#include "shell/placeholder_frame.h"

void Profile_UpdateProfileScene() { Game_RunPlaceholderScene(0xFF383018); }
void Profile_LoadGalleryTexts() {}
void Profile_InitStatsPage() {}
