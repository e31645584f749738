/*
 * Runs a page whose one control is a back button: the update finds the hover and handles leaving,
 * and the drawing reads the resulting g_Room.hoverId for its colour. Both take the centre from
 * Room_GetLobbyBackButtonCentre, so the clickable area follows the drawn button.
 */
#include "room/room_lobby_list_stub.h"

#include <cstdlib>

#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/shared_label_buttons.h"
#include "shell/base/display_state.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"

namespace {

constexpr int kBackStyle = 20;
constexpr int kHalfWidth = 75;
constexpr int kHalfHeight = 26;

bool OverBack()
{
    int x = 0, y = 0;
    Room_GetLobbyBackButtonCentre(x, y);
    // The borders are excluded: at 1280x720 the centre is 1160, 660 and the button reacts from x
    // 1086 to 1234 and y 635 to 685.
    return std::abs(g_Room.input.pointerX - x) < kHalfWidth && std::abs(g_Room.input.pointerY - y) < kHalfHeight;
}

} // namespace

void Room_GetLobbyBackButtonCentre(int& x, int& y)
{
    x = g_ResolutionWidth - 120;
    y = g_ResolutionHeight - 60;
}

void Room_UpdateLobbyList()
{
    SRoomState& r = g_Room;
    r.hoverId = OverBack() ? 0 : -1;
    const bool back = (r.hoverId == 0 && r.input.leftButton == INPUT_PRESSED) ||
                      r.input.rightButton == INPUT_PRESSED || r.input.keyEscape == INPUT_PRESSED;
    if (!back)
        return;
    Snd_PlayEffect(2);
    r.nextScene = SCENE_MAIN_MENU;
    r.state = ROOM_LEAVE;
    Game_StartScreenFade(0);
}

void Room_DrawLobbyList()
{
    CQZALabelButton* button = Menu_GetSharedLabelButton(kBackStyle);
    if (!button)
        return;
    int x = 0, y = 0;
    Room_GetLobbyBackButtonCentre(x, y);
    button->SetScale(1.1f);
    button->SetPosition(float(x), float(y));
    button->SetColor(g_Room.hoverId == 0 ? 0xFFFFFFFFu : 0xFFBFBFBFu);
    button->Draw();
}
