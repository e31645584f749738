// Floating message popups: a picture word (optionally with a number) that pops up over a unit,
// jumps, settles and goes. Board popups are planes turned to the camera, drawn in the board pass;
// screen popups are squares drawn in the 2-D pass. The match update ages them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"

class CModel;
class CTexture;

struct SMessagePopup {
    int32_t picture = 0;  // 0..27
    int32_t player = -1;  // kept with the popup
    int32_t value = -1;   // shown after the picture; negative for none
    int32_t age = 0;      // match updates since added
    float elapsed = 0.01f; // milliseconds since added (lifetimes in milliseconds)
    SVector3 position{};
    float height = 0.0f;
    float verticalSpeed = 6.0f;
    int32_t lifetime = 0;
    int32_t mode = 1; // 1 board, 2 screen; other modes are never drawn
    bool lifetimeInMs = false;
};

extern std::vector<SMessagePopup> g_MessagePopups;

constexpr int kMessagePopupPictures = 28;
extern CTexture* g_MessagePopupTextures[kMessagePopupPictures];
extern CModel* g_MessagePopupModels[kMessagePopupPictures];
extern CTexture* g_MessagePopupDigits[10];
extern CModel* g_MessagePopupDigitModels[10];
// The path of picture n (0..27) without extension; empty outside.
const char* View_GetMessagePopupPath(int picture);

// Adds a popup and fans out the popups that stand on exactly the same spot. A picture outside
// 0..27 is refused with a log line.
void View_AddMessagePopup(int32_t picture, int32_t value, int32_t player, SVector3 position, int32_t mode,
                          int32_t lifetime, bool lifetimeInMs);
void View_UpdateMessagePopups();
void View_DrawMessagePopups(int32_t mode);
void View_ClearMessagePopups();
void View_LoadMessagePopupTextures();
void View_ReleaseMessagePopupTextures();
