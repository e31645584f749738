/*
 * Holds the live popups in one list and draws them from pictures and digits loaded beforehand, as
 * textures for the screen and as planes for the board. Adding a popup places it and parts it from
 * others on the same spot; the update then runs its jump and removes it when its time is over. The
 * draw is called with a mode and passes over popups of other modes. Textures and planes share
 * their index, the picture number or the digit.
 */
#include "matchview/message_popups.h"

#include <algorithm>
#include <string>

#include "engine/debug_log.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_utils.h"
#include "shell/texture_registry.h"

std::vector<SMessagePopup> g_MessagePopups;
CTexture* g_MessagePopupTextures[kMessagePopupPictures] = {};
CModel* g_MessagePopupModels[kMessagePopupPictures] = {};
CTexture* g_MessagePopupDigits[10] = {};
CModel* g_MessagePopupDigitModels[10] = {};

namespace {

// The position in this table is the picture number that callers pass and that indexes the textures
// and planes, so reordering it changes which picture a popup shows.
const char* const kPicturePaths[kMessagePopupPictures] = {
    "system/message_heal",           "system/message_dmg",           "system/message_down",
    "system/message_stck",           "system/message_trsh",          "system/message_draw",
    "system/message_chk",            "system/message_miss",          "system/message_move",
    "system/message_mix",            "system/message_blazing",       "system/message_barrier",
    "system/message_stars",          "system/messages_battle",       "system/messages_skip",
    "system/messages_reverse",       "system/messages_win",          "system/message_bomb",
    "system/message_warp",           "system/message_hyper",         "system/message_dice",
    "system/message_frostwalk",      "system/message_cipher_rightarm", "system/message_cipher_torso",
    "system/message_cipher_leftleg", "system/message_cipher_rightleg", "system/message_trick",
    "system/message_treat",
};

constexpr float kPictureSize = 72.0f;
constexpr float kDigitSize = 32.0f;

CModel* Plane(CTexture* texture, float size)
{
    return Game_BuildTexturePlane(texture, size, size, kRegistryLightingFlat, REGISTRY_PLANE_VERTEX_0);
}

// Reset, placed, turned -45 degrees about z and then 45 about x, drawn.
void DrawFacing(CModel* model, float x, float y, float z, float scale)
{
    if (!model)
        return;
    // One plane serves every popup with the same picture or digit, so what the previous draw left
    // in its transform has to go first.
    model->ResetTransform();
    model->SetScale(scale, scale, scale);
    model->SetRotationZ(Eng_DegreesToAngle(-45));
    model->SetRotationX(Eng_DegreesToAngle(45));
    model->SetPosition(x, y, z);
    model->UpdateTransform(0.0f);
    model->Draw();
}

void DrawSquare(CTexture* texture, float cx, float cy, float half, float sourceSize)
{
    if (!texture)
        return;
    texture->Draw(CRect{cx - half, cy - half, cx + half, cy + half}, 0.0f, CRect{0.0f, 0.0f, sourceSize, sourceSize},
                  0xFFFFFFFFu, 1);
}

void DrawBoardPopup(const SMessagePopup& p)
{
    const SVector3& at = p.position;
    if (p.value < 0) {
        DrawFacing(g_MessagePopupModels[p.picture], at.x, at.y, at.z + p.height, 1.5f);
        return;
    }
    // The picture moves up by 25 to leave room for the number beneath it.
    DrawFacing(g_MessagePopupModels[p.picture], at.x, at.y, at.z + p.height + 25.0f, 1.0f);
    const int n = Game_CountDigits(p.value);
    for (int k = 1; k <= n; ++k) {
        // Digits are spread evenly about the popup's centre, digit 1 at the far end. Two digits
        // stand at +7 and -7, three at +14, 0 and -14. Adding this to x and taking it from y
        // follows the diagonal that the planes are turned to.
        const float along = 7.0f * float(n - 1) - 14.0f * float(k - 1);
        DrawFacing(g_MessagePopupDigitModels[Game_GetDigit(p.value, k)], at.x + along, at.y - along, at.z + p.height,
                   1.0f);
    }
}

void DrawScreenPopup(const SMessagePopup& p)
{
    const float s = std::min(g_ScaleX, g_ScaleY);
    const float x = p.position.x, y = p.position.y;
    CTexture* picture = g_MessagePopupTextures[p.picture];
    if (p.value < 0) {
        DrawSquare(picture, x, y, 64.0f * s, 256.0f);
        return;
    }
    // The number stays at y while the picture hops above it. Once the height has settled at 60,
    // the picture's centre is 30 * s above the digits.
    DrawSquare(picture, x, y - p.height * s + 30.0f * s, 64.0f * s, 256.0f);
    const int n = Game_CountDigits(p.value);
    for (int k = 1; k <= n; ++k)
        DrawSquare(g_MessagePopupDigits[Game_GetDigit(p.value, k)],
                   x + 12.0f * s * float(n - 1) - 24.0f * s * float(k - 1), y, 16.0f * s, 64.0f);
}

} // namespace

const char* View_GetMessagePopupPath(int picture)
{
    return picture >= 0 && picture < kMessagePopupPictures ? kPicturePaths[picture] : "";
}

void View_AddMessagePopup(int32_t picture, int32_t value, int32_t player, SVector3 position, int32_t mode,
                          int32_t lifetime, bool lifetimeInMs)
{
    if (picture < 0 || picture >= kMessagePopupPictures) {
        Eng_DebugLog("Message popup: no picture %d\n", picture);
        return;
    }
    SMessagePopup p;
    p.picture = picture;
    p.player = player;
    p.value = value;
    p.position = position;
    p.lifetime = lifetime;
    p.mode = mode;
    p.lifetimeInMs = lifetimeInMs;
    // Screen popups keep the exact position given; the others are moved off the spot and raised by
    // 30.
    if (mode != 2) {
        p.position.x += 10.0f;
        p.position.y += 10.0f;
        p.position.z += 30.0f;
    }
    g_MessagePopups.push_back(p);

    // Popups on exactly the same spot spread along the diagonal around it.
    const float x = p.position.x, y = p.position.y;
    // The pointers are gathered after push_back, which may move the whole list in memory. The new
    // popup is always among those compared, so a popup alone on its spot gets f = 0 and does not
    // move.
    std::vector<SMessagePopup*> same;
    for (SMessagePopup& other : g_MessagePopups)
        if (other.position.x == x && other.position.y == y)
            same.push_back(&other);
    const float f = 24.0f * float(same.size() - 1);
    for (size_t k = 0; k < same.size(); ++k) {
        // Neighbours end up 48 apart on both axes, centred on the old spot. Two popups move by -24
        // and +24 in x and by +24 and -24 in y; three move by -48, 0 and +48 in x.
        same[k]->position.x += -f + 48.0f * float(k);
        same[k]->position.y += f - 48.0f * float(k);
    }
}

void View_UpdateMessagePopups()
{
    // Several updates can run in one frame, and the frame's time may be added just once, or popups
    // timed in milliseconds would end too early.
    const bool firstOfFrame = g_UpdateIndex == 0;
    for (size_t i = 0; i < g_MessagePopups.size();) {
        SMessagePopup& p = g_MessagePopups[i];
        if (p.lifetimeInMs && firstOfFrame)
            p.elapsed += g_FrameDeltaMs;
        ++p.age;
        // The speed starts at 6 and loses 0.15 per update, so the height peaks at 123 after 40
        // updates, falls, and rests at 60 from about update 70. The floor applies only while
        // falling, so the rise from 0 is not cut short.
        p.height += p.verticalSpeed;
        if (p.verticalSpeed < 0.0f && p.height < 60.0f)
            p.height = 60.0f;
        p.verticalSpeed -= 0.15f;
        // An update lifetime of 60 ends on update 61, while a millisecond lifetime ends as soon as
        // it is reached.
        const bool over = p.lifetimeInMs ? int(p.elapsed) >= p.lifetime : p.age > p.lifetime;
        // After an erase the next popup slides into index i, so i stays put. The reference p must
        // not be used past this point.
        if (over)
            g_MessagePopups.erase(g_MessagePopups.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void View_DrawMessagePopups(int32_t mode)
{
    Eng_SetBlendMode(1);
    for (const SMessagePopup& p : g_MessagePopups) {
        if (p.mode != mode)
            continue;
        if (mode == 1)
            DrawBoardPopup(p);
        else if (mode == 2)
            DrawScreenPopup(p);
    }
}

void View_ClearMessagePopups()
{
    g_MessagePopups.clear();
}

void View_LoadMessagePopupTextures()
{
    for (int i = 0; i < kMessagePopupPictures; ++i) {
        g_MessagePopupTextures[i] = Game_LoadRegistryTexture(kPicturePaths[i]);
        g_MessagePopupModels[i] = Plane(g_MessagePopupTextures[i], kPictureSize);
    }
    for (int d = 0; d < 10; ++d) {
        g_MessagePopupDigits[d] = Game_LoadRegistryTexture("system/message_" + std::to_string(d));
        g_MessagePopupDigitModels[d] = Plane(g_MessagePopupDigits[d], kDigitSize);
    }
}

void View_ReleaseMessagePopupTextures()
{
    // Planes are released before the textures they were built from.
    Game_ReleaseRegistrySlots(g_MessagePopupModels);
    Game_ReleaseRegistrySlots(g_MessagePopupTextures);
    Game_ReleaseRegistrySlots(g_MessagePopupDigitModels);
    Game_ReleaseRegistrySlots(g_MessagePopupDigits);
}
