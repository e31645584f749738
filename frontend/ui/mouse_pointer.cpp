#include "frontend/ui/mouse_pointer.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "shell/base/input_records.h"
#include "shell/texture_registry.h"

int32_t g_PointerX = 0, g_PointerY = 0;
uint8_t g_PointerButtonUp = 1;
int32_t g_PointerAlpha = 255;
SPointerImages g_PointerImages;

namespace {

void ReleaseSpecial()
{
    SPointerImages& p = g_PointerImages;
    Game_ReleaseRegistrySlot(p.specialNormal);
    Game_ReleaseRegistrySlot(p.specialPressed);
}

void DrawImage(CTexture* image, int l, int t, int r, int b, uint32_t colour)
{
    if (!image)
        return;
    image->DrawRectRotatedInclusive(l, t, r, b, 0.0f, 0, 0, 127, 127, Eng_DegreesToAngle(-30),
                                    colour, BLEND_ALPHA, 0, 0.5f, 0.5f);
}

} // namespace

void Menu_LoadPointerTextures()
{
    SPointerImages& p = g_PointerImages;
    Game_ReleaseRegistrySlot(p.normal);
    Game_ReleaseRegistrySlot(p.pressed);
    p.normal = Game_LoadRegistryTexture("system/pointer");
    p.pressed = Game_LoadRegistryTexture("system/pointer2");
    p.currentNormal = p.normal;
    p.currentPressed = p.pressed;
}

void Menu_ReleasePointerTextures()
{
    SPointerImages& p = g_PointerImages;
    ReleaseSpecial();
    Game_ReleaseRegistrySlot(p.normal);
    Game_ReleaseRegistrySlot(p.pressed);
    p.currentNormal = p.currentPressed = nullptr;
}

void Menu_SetSpecialPointer(const std::string& normalName, const std::string& pressedName)
{
    SPointerImages& p = g_PointerImages;
    ReleaseSpecial();
    p.specialNormal = Game_LoadRegistryTexture(normalName);
    p.specialPressed = Game_LoadRegistryTexture(pressedName);
    p.currentNormal = p.specialNormal;
    p.currentPressed = p.specialPressed;
}

void Menu_RestoreDefaultPointer()
{
    SPointerImages& p = g_PointerImages;
    ReleaseSpecial();
    p.currentNormal = p.normal;
    p.currentPressed = p.pressed;
}

void Menu_UpdatePointer(const SInputState& input)
{
    g_PointerX = input.pointerX;
    g_PointerY = input.pointerY;
    g_PointerButtonUp = input.leftButton < INPUT_HELD ? 1 : 0;
}

void Menu_DrawPointer()
{
    if (g_SystemCursorShown)
        return;
    const SPointerImages& p = g_PointerImages;
    CTexture* image = g_PointerButtonUp ? p.currentNormal : p.currentPressed;
    const int x = g_PointerX, y = g_PointerY;
    DrawImage(image, x - 15, y - 10, x + 65, y + 70, 0x60000000u);
    const uint32_t alpha = uint32_t(g_PointerAlpha < 0 ? 0 : g_PointerAlpha > 255 ? 255 : g_PointerAlpha);
    DrawImage(image, x - 20, y - 20, x + 60, y + 60, (alpha << 24) | 0x00FFFFFFu);
}
