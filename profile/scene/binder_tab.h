// The binder tab: two facing pages of nine card slots, one spread at a time, with copies badges,
// paging and sort buttons, the normal and co-op views, and the enlarged card of a click.
#pragma once

#include <cstdint>

class CQZALabelButton;

extern CQZALabelButton g_BinderViewButtons[2];

// Where slot n (0..8) of page p (0 left, 1 right) stands about the centre (cx, cy) at scale s.
void Profile_BinderSlotCentre(int cx, int cy, float s, int page, int slot, int& x, int& y);
// The binder's centre in the content window.
void Profile_BinderCentre(int& cx, int& cy);

void Profile_SetUpBinderViewButtons();
void Profile_ReleaseBinderViewButtons();
// Asks for view 0 or 3 (a view button's click): the list rebuilt on a change (sound 1), sound 2
// otherwise. True when the view changed.
bool Profile_ChooseBinderView(int32_t view);
// The action code the draw left, on a left press: paging, sorting and the card zoom.
void Profile_ApplyBinderAction(int32_t code);
void Profile_UpdateBinderTab();
void Profile_DrawBinderTab();
void Profile_DrawCardZoom();
