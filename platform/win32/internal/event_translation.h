// Turning SDL events into window messages (platform code and its tests only).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/win32/win_types.h"

// The virtual-key code of a key, 0 for keys without one. Letters and digits follow the key's
// symbol in the current layout; every other key its position (scancode). Left and right modifier
// keys give their own codes (VK_LSHIFT, VK_RCONTROL, ...).
uint8_t Win32_VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode key);
// The code a key message carries in wParam: the pair code for modifier keys (VK_LSHIFT and
// VK_RSHIFT give VK_SHIFT, likewise VK_CONTROL and VK_MENU), the key's own code otherwise.
uint8_t Win32_MessageKeyCode(uint8_t virtualKey);

// Translates one SDL event into zero or more messages appended to the queue.
void Win32_TranslateSdlEvent(const SDL_Event& event);
// Forgets the translation state (focus, composition, activation click).
void Win32_ResetEventTranslation();

// Queue and state plumbing shared by the layer's files.
void Win32_EnqueueMessage(HWND window, uint32_t message, uint32_t wParam, int32_t lParam);
void Win32_SetKeyDown(uint8_t virtualKey, bool down);
bool Win32_IsKeyDown(uint8_t virtualKey);
// Headless runs follow the pointer from the motion events (client position of the main window).
void Win32_SetTrackedCursor(int x, int y);
// The window that receives the messages of an SDL window id (the main window for id 0 and for
// unknown ids); null when there is none.
HWND Win32_WindowForSdlId(uint32_t windowId);
// Starts SDL's event subsystem (headless) or its video subsystem. False on failure.
bool Win32_EnsureSdlStarted();
