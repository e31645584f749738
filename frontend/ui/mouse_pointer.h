// The game's own mouse pointer and the pointer position that every hit test reads. Screens call
// Menu_UpdatePointer with their input record in their update and Menu_DrawPointer last in their
// draw; a minigame may swap in its own pair of images and restore the default pair afterwards.
#pragma once

#include <cstdint>
#include <string>

struct SInputState;
class CTexture;

extern int32_t g_PointerX, g_PointerY; // client pixels
extern uint8_t g_PointerButtonUp;      // 1 while the left button is not held
extern int32_t g_PointerAlpha;         // 0..255, 255 by default
// g_SystemCursorShown (shell/input_records.h) hides the drawn pointer.

struct SPointerImages {
    CTexture* normal = nullptr;         // system/pointer
    CTexture* pressed = nullptr;        // system/pointer2
    CTexture* specialNormal = nullptr;  // a minigame's pair, while it is set
    CTexture* specialPressed = nullptr;
    CTexture* currentNormal = nullptr;  // what the draw uses
    CTexture* currentPressed = nullptr;
};
extern SPointerImages g_PointerImages;

// Start-up: the default pair, made current. Shutdown: all four released and cleared.
void Menu_LoadPointerTextures();
void Menu_ReleasePointerTextures();
// Releases a previous special pair, loads the two named images and makes them current.
void Menu_SetSpecialPointer(const std::string& normalName, const std::string& pressedName);
// Releases the special pair and makes the default pair current again.
void Menu_RestoreDefaultPointer();

// Position and left-button-up state (state below 2) from the record.
void Menu_UpdatePointer(const SInputState& input);
// A shadow and the pointer, 80 x 80 turned by -30 degrees with the hot spot 20 pixels inside the
// top-left corner; the pressed image while the button is held; nothing while the system cursor
// shows.
void Menu_DrawPointer();
