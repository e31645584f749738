/*
 * Runs the new-game scene, in which the player picks a save slot, enters a name and picks a
 * character. The tasks are visited as page 3, page 2 and page 1, the hundreds digit of the state,
 * and everything they share lives in g_CharacterSelect. An update reads the input, lets the
 * handler of the current page change the state, steps the animations and then draws or leaves.
 * Page changes wait for the transition fade and scene changes for the screen fade. The save is
 * written on leaving for the main menu, and a failure there returns to the character confirmation.
 */
#include "frontend/character_select_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "shell/player_name_texts.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "engine/debug_log.h"
#include "frontend/character_select_texts.h"
#include "frontend/help_line.h"
#include "frontend/save_select_scene.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "database/unit_look.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/interface_sheets.h"
#include "match/state/player_records.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/window_frames.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

SCharacterSelect g_CharacterSelect;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Help line shown when the new save cannot be written or loaded back.
constexpr int kHelpSaveFailed = 80;

bool LeftPressed()
{
    return g_CharacterSelect.input.leftButton == INPUT_PRESSED;
}
bool RightPressed()
{
    return g_CharacterSelect.input.rightButton == INPUT_PRESSED;
}

// The back button of pages 1 and 3, in the bottom right corner.
int BackRight()
{
    return g_ResolutionWidth - int(10.0f * g_ScaleX);
}
int BackBottom()
{
    return g_ResolutionHeight - int(10.0f * g_ScaleY);
}
bool OverBack(int x, int y)
{
    // The margin to the screen corner scales with the resolution, the box itself does not. With
    // BackRight() at 1270 the horizontal limits are 1140 and 1264, around the button that DrawBack
    // centres at 1200; move both together.
    return Menu_IsInsideOpen(x, y, BackRight() - 130, BackRight() - 6, BackBottom() - 52, BackBottom() + 1);
}

// The colour with its alpha scaled by a page alpha.
uint32_t Faded(uint32_t colour, float alpha)
{
    // Alpha 0.5 turns 0x80000000 into 0x40000000: 128 * 0.5 = 64. The clamp keeps the product
    // within the eight alpha bits.
    const uint32_t a = uint32_t(float(colour >> 24) * std::clamp(alpha, 0.0f, 1.0f));
    return (a << 24) | (colour & 0x00FFFFFFu);
}

void ClearName(SCharacterSelect& s)
{
    // Fills the name byte by byte, so the blank code must fit in one byte, and sizeof needs the
    // name to be an array and not a pointer.
    std::memset(s.name, kCharSelBlank, sizeof s.name);
}

void ClearFigures()
{
    SCharacterSelect& s = g_CharacterSelect;
    for (CMenuCharacter& f : s.figures)
        f.Clear();
    for (CMenuCharacter& f : s.slotFigures)
        f.Clear();
    for (int32_t& unit : s.slotUnits)
        unit = 0;
}

// The slot figures from the whole save file; an unreadable file leaves every slot empty. The
// save-slot screens share which unit each slot shows.
void BuildSlotFigures()
{
    SCharacterSelect& s = g_CharacterSelect;
    Menu_ReadSlotFigures(s.headers, s.slotFigures, s.slotUnits);
    for (int i = 0; i < 3; ++i)
        g_SlotFigureUnits[i] = s.slotUnits[i];
}

// Page 3.
void SlotPage()
{
    SCharacterSelect& s = g_CharacterSelect;
    const int x = s.input.pointerX, y = s.input.pointerY, cx = Menu_CentreX(), cy = Menu_CentreY();
    switch (s.state) {
    case CHARSEL_SLOT: {
        s.hovered = -1;
        // The bands reach 60 pixels to each side of the plate centres cy - 130, cy and cy + 130
        // used by DrawSlotPage. The 10-pixel gaps between them select nothing.
        const int bands[3][2] = {{cy - 190, cy - 70}, {cy - 60, cy + 60}, {cy + 70, cy + 190}};
        for (int i = 0; i < 3; ++i)
            if (Menu_IsInsideOpen(x, y, cx - 250, cx + 250, bands[i][0], bands[i][1]))
                s.hovered = i;
        if (OverBack(x, y))
            s.hovered = kCharSelHoverBack;
        if (LeftPressed() && s.hovered >= 0 && s.hovered < 3) {
            s.chosenSlot = s.hovered;
            s.state = CHARSEL_SLOT_CONFIRM;
            Snd_PlayEffect(1);
            Menu_SetHelpLine(6, -1, 0);
        } else if ((LeftPressed() && s.hovered == kCharSelHoverBack) || RightPressed()) {
            s.state = CHARSEL_SLOT_LEAVE;
            s.nextScene = SCENE_TITLE;
            Game_StartScreenFade(0);
            Snd_PlayEffect(2);
        }
        break;
    }
    case CHARSEL_SLOT_CONFIRM: {
        // Yes and No beside the chosen plate, where the save select puts its OK and CANCEL.
        s.hovered = -1;
        for (int k = 0; k < 2; ++k) {
            int bx = 0, by = 0;
            SIntRect box;
            // DrawSlotPage asks the same function for the button positions, so the clickable boxes
            // follow the drawn buttons.
            Menu_GetSaveConfirmButton(k, s.chosenSlot, bx, by, box);
            if (Menu_IsInsideOpen(x, y, box.left, box.right, box.top, box.bottom))
                s.hovered = k;
        }
        if (LeftPressed() && s.hovered == 0) {
            s.state = CHARSEL_SLOT_DONE;
            Snd_PlayEffect(20);
            // A page change has two halves: fade 5 starts here while the state moves to one that
            // ignores input, and once g_TransitionFade is inactive that state switches the page
            // and starts fade 6. The fade has to be started together with the state, because the
            // waiting state tests nothing else.
            Game_StartTransitionFade(5);
        } else if ((LeftPressed() && s.hovered == 1) || RightPressed()) {
            s.state = CHARSEL_SLOT;
            s.chosenSlot = -1;
            s.chosenUnit = 0;
            Snd_PlayEffect(2);
            Menu_SetHelpLine(5, -1, 0);
        }
        break;
    }
    case CHARSEL_SLOT_ENTER:
        if (!g_TransitionFade.active) {
            Eng_DebugLog("Character select: the slots page takes clicks\n");
            s.state = CHARSEL_SLOT;
        }
        break;
    case CHARSEL_SLOT_DONE:
        if (!g_TransitionFade.active) {
            s.state = CHARSEL_NAME_ENTER;
            s.cursor = 0;
            // Coming from the slots page starts with a blank name. Coming back from the characters
            // page does not pass here, so the typed name survives.
            ClearName(s);
            Game_StartTransitionFade(6);
            Menu_SetHelpLine(7, -1, 0);
            Menu_SetMenuTitle(1);
        }
        break;
    default: break;
    }
}

// The key under the pointer on page 2, -1 for none.
int KeyAt(int x, int y)
{
    // The codes have gaps, for which Menu_GetNameKeyCentre returns false. Centres are 40 apart and
    // the distance must be below 20, so at most one key matches: a pointer at cx - 240 is 20 away
    // from both the keys at cx - 260 and cx - 220 and hits neither.
    for (int code = 10; code <= 95; ++code) {
        int kx = 0, ky = 0;
        if (Menu_GetNameKeyCentre(code, kx, ky) && std::abs(x - kx) < 20 && std::abs(y - ky) < 20)
            return code;
    }
    return -1;
}

// Page 2.
void NamePage()
{
    SCharacterSelect& s = g_CharacterSelect;
    const int x = s.input.pointerX, y = s.input.pointerY, cx = Menu_CentreX(), cy = Menu_CentreY();
    switch (s.state) {
    case CHARSEL_NAME: {
        s.hovered = KeyAt(x, y);
        // The button row lies below the lowest keys, whose hit area ends before cy + 160, so it
        // replaces a -1 here and not a key.
        if (y > cy + 175 && y < cy + 225) {
            const struct {
                int32_t code;
                int l, r;
            } buttons[] = {{kCharSelCursorBack, cx - 340, cx - 220},
                           {kCharSelCursorForward, cx - 220, cx - 100},
                           {kCharSelClearName, cx - 100, cx + 20},
                           {kCharSelNameBack, cx + 100, cx + 220},
                           {kCharSelNameDone, cx + 220, cx + 340}};
            for (const auto& b : buttons)
                if (x > b.l && x < b.r)
                    s.hovered = b.code;
        }
        // Tested first, so the right button goes back whatever the pointer is over.
        if (RightPressed() || (LeftPressed() && s.hovered == kCharSelNameBack)) {
            s.state = CHARSEL_NAME_BACK;
            Snd_PlayEffect(2);
            Game_StartTransitionFade(5);
        } else if (LeftPressed()) {
            // hovered may also be -1 or a button code, so it is checked before it is stored in the
            // name. The cursor stops at cell 9: after ten keys, an eleventh overwrites the tenth
            // character and the write stays inside the ten cells.
            if (Menu_IsNameKeyCode(s.hovered)) {
                s.name[s.cursor] = uint8_t(s.hovered);
                if (s.cursor < 9)
                    ++s.cursor;
                Snd_PlayEffect(1);
            } else if (s.hovered == kCharSelCursorBack) {
                s.cursor = std::max(0, s.cursor - 1);
                Snd_PlayEffect(2);
            } else if (s.hovered == kCharSelCursorForward) {
                s.cursor = std::min(9, s.cursor + 1);
                Snd_PlayEffect(2);
            } else if (s.hovered == kCharSelClearName) {
                s.cursor = 0;
                ClearName(s);
                Snd_PlayEffect(2);
            } else if (s.hovered == kCharSelNameDone) {
                s.state = CHARSEL_NAME_DONE;
                Snd_PlayEffect(20);
                Game_StartTransitionFade(5);
            }
        }
        break;
    }
    case CHARSEL_NAME_ENTER:
        if (!g_TransitionFade.active) {
            Eng_DebugLog("Character select: the name page takes keys\n");
            s.state = CHARSEL_NAME;
            s.cursor = 0;
        }
        break;
    case CHARSEL_NAME_DONE:
        if (!g_TransitionFade.active) {
            s.state = CHARSEL_CHARACTER_ENTER;
            s.cursor = 0;
            // Unit 0 stands for no choice here; it keeps the figures unturned when the page
            // appears.
            s.chosenUnit = 0;
            Game_StartTransitionFade(6);
            Menu_SetHelpLine(8, -1, 0);
            Menu_SetMenuTitle(2);
        }
        break;
    case CHARSEL_NAME_BACK:
        if (!g_TransitionFade.active) {
            // chosenSlot keeps its old value, but DrawSlotPage ignores it in this state, and the
            // next click on a plate replaces it.
            s.state = CHARSEL_SLOT_ENTER;
            Game_StartTransitionFade(6);
            Menu_SetHelpLine(5, -1, 0);
            Menu_SetMenuTitle(0);
        }
        break;
    default: break;
    }
}

// Page 1.
void CharacterPage()
{
    SCharacterSelect& s = g_CharacterSelect;
    const int x = s.input.pointerX, y = s.input.pointerY, cx = Menu_CentreX(), cy = Menu_CentreY();
    switch (s.state) {
    case CHARSEL_CHARACTER: {
        s.hovered = -1;
        if (y > cy - 120 && y < cy + 120) {
            // Later ranges win where two overlap.
            const int ranges[kStartingCharacters][2] = {
                {cx - 360, cx - 120}, {cx - 200, cx + 40}, {cx - 40, cx + 200}, {cx + 120, cx + 360}};
            // The ranges reach 120 pixels to each side of the figure centres cx - 240 + 160 * k,
            // so neighbours share 80 pixels. A pointer at cx - 150 is inside ranges 0 and 1, and
            // the loop ends with hovered = 1.
            for (int k = 0; k < kStartingCharacters; ++k)
                if (x > ranges[k][0] && x < ranges[k][1])
                    s.hovered = k;
        }
        if (OverBack(x, y))
            s.hovered = kCharSelHoverBack;
        if (LeftPressed() && s.hovered >= 0 && s.hovered < kStartingCharacters) {
            // Setting the unit also starts the turn of the figure, which the update steps while
            // chosenUnit matches.
            s.chosenUnit = kStartingUnits[s.hovered];
            s.state = CHARSEL_CHARACTER_CONFIRM;
            Snd_PlayEffect(1);
            Menu_SetHelpLine(9, -1, 0);
        } else if ((LeftPressed() && s.hovered == kCharSelHoverBack) || RightPressed()) {
            s.state = CHARSEL_CHARACTER_BACK;
            Snd_PlayEffect(2);
            Game_StartTransitionFade(5);
        }
        break;
    }
    case CHARSEL_CHARACTER_CONFIRM:
        s.hovered = -1;
        // The two boxes are centred at cx - 120 and cx + 120, cy + 150, where DrawConfirm puts the
        // buttons. In this state hovered means Yes (0) or No (1), not a figure.
        if (Menu_IsInsideOpen(x, y, cx - 220, cx - 20, cy + 100, cy + 200))
            s.hovered = 0;
        else if (Menu_IsInsideOpen(x, y, cx + 20, cx + 220, cy + 100, cy + 200))
            s.hovered = 1;
        if (LeftPressed() && s.hovered == 0) {
            // The save is not touched yet: the update calls Menu_LeaveCharacterSelect when the
            // screen fade has ended, and until then chosenUnit, chosenSlot and the name must stay
            // as they are.
            s.state = CHARSEL_CHARACTER_LEAVE;
            s.nextScene = SCENE_MAIN_MENU;
            Snd_PlayEffect(20);
            Game_StartScreenFade(0);
        } else if ((LeftPressed() && s.hovered == 1) || RightPressed()) {
            s.state = CHARSEL_CHARACTER;
            // Dropping the choice also sets the turn angle back to 0 in the same update.
            s.chosenUnit = 0;
            Snd_PlayEffect(2);
            Menu_SetHelpLine(8, -1, 0);
        }
        break;
    case CHARSEL_CHARACTER_ENTER:
        if (!g_TransitionFade.active) {
            Eng_DebugLog("Character select: the characters page takes clicks\n");
            s.state = CHARSEL_CHARACTER;
            s.cursor = 0;
        }
        break;
    case CHARSEL_CHARACTER_BACK:
        if (!g_TransitionFade.active) {
            s.state = CHARSEL_NAME_ENTER;
            s.cursor = 0;
            Game_StartTransitionFade(6);
            Menu_SetHelpLine(7, -1, 0);
            Menu_SetMenuTitle(1);
        }
        break;
    default: break;
    }
}

// Full strength takes about 20 updates at 0.05 each; the clamp absorbs rounding and holds the
// value at either end.
float StepAlpha(float alpha, bool up)
{
    return std::clamp(alpha + (up ? 0.05f : -0.05f), 0.0f, 1.0f);
}

bool OnPage(int page, int32_t state)
{
    // States are numbered in hundreds by page, the same rule the switch in
    // Menu_UpdateCharacterSelect relies on. A new state must be numbered within its page.
    return state / 100 == page;
}

// The buttons of the shared table at a point, lit when hovered.
void DrawSharedButton(int style, int x, int y, bool lit, float alpha, float scale = 1.0f)
{
    CQZALabelButton* b = Menu_GetSharedLabelButton(style);
    b->SetPosition(float(x), float(y));
    b->SetColor(Faded(lit ? 0xFFFFFFFFu : 0xFF7F7F7Fu, alpha));
    // The button object is shared, and the scale is applied as a factor, so it has to be put back.
    // Otherwise a button drawn at 0.9 would shrink to 0.81 on the next frame and go on shrinking.
    // Position and colour are simply overwritten on each draw.
    const float oldX = b->GetScaleX(), oldY = b->GetScaleY(), oldZ = b->GetScaleZ();
    b->SetScale(oldX * scale, oldY * scale, oldZ);
    b->Draw();
    b->SetScale(oldX, oldY, oldZ);
}

void DrawBack(float alpha)
{
    DrawSharedButton(58, BackRight() - 70, BackBottom() - 27,
                     g_CharacterSelect.hovered == kCharSelHoverBack, alpha);
}

void DrawConfirm(int y, float alpha)
{
    const SCharacterSelect& s = g_CharacterSelect;
    for (int j = 0; j < 2; ++j)
        DrawSharedButton(53 + j, Menu_CentreX() - 120 + 240 * j, y, s.hovered == j, alpha);
}

void DrawCharacterPage(float alpha)
{
    SCharacterSelect& s = g_CharacterSelect;
    const int W = g_ResolutionWidth, cx = Menu_CentreX(), cy = Menu_CentreY();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, cy - 40, W, cy + 120, Faded(0xFFC0FFC0u, alpha), Faded(0xFFC0FFC0u, alpha),
                         Faded(0xFFFFFFFFu, alpha), Faded(0xFFFFFFFFu, alpha));
    Eng_FillRect(0, cy - 140, W, cy - 40, Faded(0xFFC0FFC0u, alpha));
    Eng_FillRect(0, cy - 143, W, cy - 137, Faded(0xFF646464u, alpha));
    Eng_FillRect(0, cy + 117, W, cy + 123, Faded(0xFF646464u, alpha));
    Eng_End2DDraw();

    CTexture* sheet = g_NameEntrySheets[1];
    const bool deciding = s.state == CHARSEL_CHARACTER_CONFIRM || s.state == CHARSEL_CHARACTER_LEAVE;
    // Gives a vertical offset around 4 that repeats every 50 frames. At frame 5 the sine is about
    // 0.588, int(-2.35) is -2 and bob is 6.
    const int bob = 4 - int(-4.0f * std::sin(kTwoPi * float(s.frameCounter % 50) / 50.0f));
    for (int k = 0; k < kStartingCharacters; ++k) {
        const int x = cx - 240 + 160 * k;
        const bool chosen = s.chosenUnit == kStartingUnits[k];
        const bool lit = chosen || (s.state == CHARSEL_CHARACTER && s.hovered == k);
        // The grey level is 255 for a lit figure and 192 otherwise; once a choice is pending, the
        // others drop to 96 so that the chosen one stands out.
        int level = lit ? 255 : 192;
        if (deciding && !chosen)
            level /= 2;
        if (sheet)
            sheet->DrawRectInclusive(x - 80, cy + 95, x + 80, cy + 125, 0.0f, 160, 260, 309, 309,
                                     Faded(0xC8FFFFFFu, alpha), BLEND_ALPHA);
        // The turn is faked by the width: the cosine takes half from 128 through 0 to -128 and
        // back, and a negative half swaps the left and right edges. It passes 0 again at three
        // quarters of a turn, so pose 3 comes in while the figure is edge on and the change is
        // hard to see.
        const int half = int(128.0f * std::cos(s.turnAngle[k]));
        const int pose = s.turnAngle[k] >= 1.5f * std::numbers::pi_v<float> ? 3 : -1;
        s.figures[k].Draw({0, 0, 255, 255}, {x - half, cy - 148 + bob, x + half, cy + 108}, pose,
                          Faded(Menu_GreyColour(level), alpha), BLEND_ALPHA, 0, false);
        if (sheet) {
            // Name pictures are 160 by 60 cells, three to a row, starting at y = 200 of the sheet.
            // k = 3 therefore reads from (0, 260).
            const int sx = 160 * (k % 3), sy = 200 + 60 * (k / 3);
            sheet->DrawRectInclusive(x - 80, cy - 130, x + 80, cy - 70, 0.0f, sx, sy, sx + 159, sy + 59,
                                     Faded(Menu_GreyColour(lit ? 255 : 192), alpha), BLEND_ALPHA);
        }
    }

    // The description of the chosen character, else of the hovered one.
    int shown = -1;
    for (int k = 0; k < kStartingCharacters; ++k)
        if (s.chosenUnit == kStartingUnits[k])
            shown = k;
    // While deciding, hovered numbers the Yes and No buttons and must not be taken for a figure.
    if (shown < 0 && !deciding && s.hovered >= 0 && s.hovered < kStartingCharacters)
        shown = s.hovered;
    if (shown >= 0) {
        STextObject text = Menu_GetCharacterSelectText(kStartingUnitTextIds[shown]);
        if (!text.text.empty()) {
            // The frame grows upwards from a fixed bottom edge at cy - 153. For a text height of
            // 40 the top is cy - 215 and the text starts at cy - 206. The width follows the text
            // with 22 pixels added on each side.
            const int w = text.width, h = text.height;
            const int top = cy - 153 - h - 22;
            Game_DrawWindowFrame(cx - (w / 2 + 22), top, cx + w / 2 + 22, cy - 153, 0,
                                 Faded(0xFFFFFFFFu, alpha));
            Text_DrawCentered(text, cx, top + 9, 0.0f, Faded(0xFF606060u, alpha), false, false);
        }
    }
    if (s.state == CHARSEL_CHARACTER_CONFIRM)
        DrawConfirm(cy + 150, alpha);
    DrawBack(alpha);
}

void DrawNamePage(float alpha)
{
    SCharacterSelect& s = g_CharacterSelect;
    const int cx = Menu_CentreX(), cy = Menu_CentreY();
    CTexture* panel = g_NameEntrySheets[4];
    CTexture* keys = g_NameEntrySheets[0];
    if (panel) {
        // The same picture is drawn twice: first in translucent black, 4 pixels to the right and
        // down, as a shadow, then in full colour. The order matters, since the second covers the
        // first.
        panel->DrawRectInclusive(cx - 371, cy - 151, cx + 379, cy + 199, 0.0f, 0, 0, 749, 349,
                                 Faded(0x40000000u, alpha), BLEND_ALPHA);
        panel->DrawRectInclusive(cx - 375, cy - 155, cx + 375, cy + 195, 0.0f, 0, 0, 749, 349,
                                 Faded(0xFFFFFFFFu, alpha), BLEND_ALPHA);
    }
    if (keys) {
        const int groupFirst[4] = {10, 40, 70, 80}, groupRow[4] = {0, 200, 350, 400};
        for (int code = 10; code <= 95; ++code) {
            int x = 0, y = 0;
            if (!Menu_GetNameKeyCentre(code, x, y))
                continue;
            // Finds the last group that starts at or before the code. For code 72, g goes from 3
            // to 2, n is 2 and the picture is read from (96, 350). Codes below 10 do not occur in
            // this loop, so g cannot fall below 0.
            int g = 3;
            while (code < groupFirst[g])
                --g;
            const int n = code - groupFirst[g];
            // Keys swell and shrink by up to about two pixels over 200 frames. The 2 * n puts each
            // key two frames ahead of its predecessor in the group, so a wave runs through the
            // keys.
            const int half =
                20 + int(2.0f * std::sin(kTwoPi * float((2 * n) % 200 + s.frameCounter) / 200.0f));
            const int sx = 48 * (n % 10), sy = groupRow[g] + 48 * (n / 10);
            keys->DrawRectInclusive(x - half + 2, y - half + 2, x + half + 2, y + half + 2, 0.0f, sx, sy,
                                    sx + 46, sy + 46, Faded(0x80000000u, alpha), BLEND_ALPHA);
            keys->DrawRectInclusive(x - half, y - half, x + half, y + half, 0.0f, sx, sy, sx + 46, sy + 46,
                                    Faded(s.hovered == code ? 0xFFFFFFFFu : 0xFF7F7F7Fu, alpha),
                                    BLEND_ALPHA);
        }
    }
    if (panel) {
        panel->DrawRectInclusive(cx - 246, cy - 206, cx + 254, cy - 126, 0.0f, 0, 350, 499, 429,
                                 Faded(0x40000000u, alpha), BLEND_ALPHA);
        panel->DrawRectInclusive(cx - 250, cy - 210, cx + 250, cy - 130, 0.0f, 0, 350, 499, 429,
                                 Faded(0xFFFFFFFFu, alpha), BLEND_ALPHA);
        for (int k = 0; k < 10; ++k)
            panel->DrawRectInclusive(cx - 214 + 42 * k, cy - 150, cx - 164 + 42 * k, cy - 140, 0.0f, 500,
                                     350, 549, 369, Faded(0xC0FFFFFFu, alpha), BLEND_ALPHA);
    }
    for (int k = 0; k < 10; ++k) {
        CTexture* glyphs = nullptr;
        int cell = 0;
        // A code without a glyph leaves its cell empty; the remaining cells are still drawn.
        if (!Game_GetLetterGlyph(s.name[k], &glyphs, &cell) || !glyphs)
            continue;
        const int sx = 48 * (cell % 10), sy = 48 * (cell / 10);
        glyphs->DrawRectInclusive(cx - 209 + 42 * k, cy - 192, cx - 169 + 42 * k, cy - 152, 0.0f, sx, sy,
                                  sx + 47, sy + 47, Faded(0xFF404040u, alpha), BLEND_ALPHA);
    }
    if (panel && s.state == CHARSEL_NAME) {
        // The cursor mark shrinks from 40 to about 30 pixels to each side and then jumps back,
        // every 25 frames. Its centre, cx - 189 + 42 * cursor, is the centre of the glyph drawn in
        // that cell.
        const float half = 40.0f - 10.0f * float(s.frameCounter % 25) / 25.0f;
        const int x = cx - 189 + 42 * s.cursor, y = cy - 172;
        panel->DrawRectInclusive(x - int(half), y - int(half), x + int(half), y + int(half), 0.0f, 750, 0,
                                 829, 79, Faded(0xFFFFFFFFu, alpha), BLEND_ALPHA);
    }
    // The x values are the middles of the click ranges in NamePage; a button that moves must move
    // in both tables.
    const struct {
        int style;
        int32_t code;
        int x;
    } buttons[] = {{55, kCharSelCursorBack, cx - 280}, {56, kCharSelCursorForward, cx - 160},
                   {57, kCharSelClearName, cx - 40},   {58, kCharSelNameBack, cx + 160},
                   {59, kCharSelNameDone, cx + 280}};
    for (const auto& b : buttons)
        DrawSharedButton(b.style, b.x, cy + 198, s.hovered == b.code, alpha, 0.9f);
}

void DrawSlotPage(float alpha)
{
    SCharacterSelect& s = g_CharacterSelect;
    const int cy = Menu_CentreY();
    for (int i = 0; i < 3; ++i) {
        // The plate follows the pointer during the choice. After that hovered belongs to the Yes
        // and No buttons, so the chosen slot decides.
        const bool lit = (s.state == CHARSEL_SLOT && s.hovered == i) ||
                         ((s.state == CHARSEL_SLOT_CONFIRM || s.state == CHARSEL_SLOT_DONE) &&
                          s.chosenSlot == i);
        Menu_DrawSaveSlotPlate(cy - 130 + 130 * i, s.headers[i], s.slotNames[i], s.slotFigures[i],
                               s.slotUnits[i], lit, alpha);
    }
    if (s.state == CHARSEL_SLOT_CONFIRM)
        for (int k = 0; k < 2; ++k) {
            int x = 0, y = 0;
            SIntRect box;
            Menu_GetSaveConfirmButton(k, s.chosenSlot, x, y, box);
            CQZALabelButton* b = Menu_GetSharedLabelButton(53 + k);
            const float oldX = b->GetScaleX(), oldY = b->GetScaleY(), oldZ = b->GetScaleZ();
            // Here the scale is set outright and not as a factor as in DrawSharedButton, but the
            // old one is still restored for the other users of the shared button.
            b->SetScale(kSaveConfirmButtonScale, kSaveConfirmButtonScale, 0.0f);
            b->SetPosition(float(x), float(y));
            b->SetColor(Faded(s.hovered == k ? 0xFFFFFFFFu : 0xFF7F7F7Fu, alpha));
            b->Draw();
            b->SetScale(oldX, oldY, oldZ);
        }
    DrawBack(alpha);
}

} // namespace

bool Menu_IsNameKeyCode(int code)
{
    // Three runs of 26 codes. The gaps 36 to 39 and 66 to 69 are no keys, and the loops over 10 to
    // 95 depend on their being refused.
    return (code >= 10 && code <= 35) || (code >= 40 && code <= 65) || (code >= 70 && code <= 95);
}

bool Menu_GetNameKeyCentre(int code, int& x, int& y)
{
    const int cx = Menu_CentreX(), cy = Menu_CentreY();
    // Keys fill rows of four, 40 pixels apart. Code 47 has i = 7 in the second block, column 3 and
    // row 1, so its centre is (cx + 60, cy - 60). The blocks for 70 to 79 and 80 to 95 share their
    // columns; the first ends at cy - 20 and the second starts at cy + 20.
    if (code >= 10 && code <= 35) {
        const int i = code - 10;
        x = cx - 260 + 40 * (i % 4);
        y = cy - 100 + 40 * (i / 4);
    } else if (code >= 40 && code <= 65) {
        const int i = code - 40;
        x = cx - 60 + 40 * (i % 4);
        y = cy - 100 + 40 * (i / 4);
    } else if (code >= 70 && code <= 79) {
        const int i = code - 70;
        x = cx + 140 + 40 * (i % 4);
        y = cy - 100 + 40 * (i / 4);
    } else if (code >= 80 && code <= 95) {
        const int i = code - 80;
        x = cx + 140 + 40 * (i % 4);
        y = cy + 20 + 40 * (i / 4);
    } else {
        return false;
    }
    return true;
}

void Menu_InitCharacterSelect()
{
    SCharacterSelect& s = g_CharacterSelect;
    s.state = CHARSEL_SLOT_ENTER;
    s.hovered = -1;
    s.cursor = 0;
    s.chosenSlot = -1;
    s.nextScene = SCENE_CHARACTER_SELECT;
    for (float& a : s.pageAlpha)
        a = 0.0f;
    s.chosenUnit = 0;
    s.saveFailed = false;
    s.frameCounter = 0;
    // g_CharacterSelect outlives the scene, so input left from an earlier visit is cleared and
    // cannot count as a click.
    s.input = SInputState();
    ClearName(s);
    for (int k = 0; k < kStartingCharacters; ++k) {
        s.figures[k].SetLooks(Match_MakeUnitLookList(kStartingUnits[k], SUnitLook(), SUnitLook()), 1);
        s.turnAngle[k] = 0.0f;
    }
    // The headers are read before the slot figures and name texts, which are both given them
    // below.
    Game_ReadSaveSlotHeaders(s.headers);
    g_MainMenuCharacter.Clear();
    BuildSlotFigures();
    for (int i = 0; i < 3; ++i) {
        // An unused slot gets its text reset, or the name from an earlier visit would still be
        // shown.
        if (s.headers[i].Used())
            Game_MakePlayerNameText(s.slotNames[i], s.headers[i].Name(), 1.0f);
        else
            Text_ResetTextObject(s.slotNames[i]);
    }
    Game_StartScreenFade(2);
    Game_StartTransitionFade(2);
    Menu_SetHelpLine(5, -1, 0);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(0);
    Snd_PlayMusic(2, true);
    // Cleared so that the next update does not set the scene up again and lose the progress.
    g_Game.sceneInit = 0;
}

void Menu_UpdateCharacterSelect()
{
    SCharacterSelect& s = g_CharacterSelect;
    if (g_Game.sceneInit)
        Menu_InitCharacterSelect();
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);

    switch (s.state / 100) {
    case 1: CharacterPage(); break;
    case 2: NamePage(); break;
    case 3: SlotPage(); break;
    default: break;
    }
    // Evaluated after the page handler, so it sees the state that this update has just set. A
    // leave state holds the scene until the screen fade is no longer active.
    const bool leaving = (s.state == CHARSEL_CHARACTER_LEAVE || s.state == CHARSEL_SLOT_LEAVE) &&
                         !g_ScreenFade.active;

    // A page gains strength in the states that take input and loses it in the entering and leaving
    // ones, so it fades along with the transition.
    s.pageAlpha[0] = StepAlpha(s.pageAlpha[0], s.state == CHARSEL_CHARACTER || s.state == CHARSEL_CHARACTER_CONFIRM);
    s.pageAlpha[1] = StepAlpha(s.pageAlpha[1], s.state == CHARSEL_NAME);
    s.pageAlpha[2] = StepAlpha(s.pageAlpha[2], s.state == CHARSEL_SLOT || s.state == CHARSEL_SLOT_CONFIRM);
    // The chosen figure turns by 0.25 per update and stops at a full turn after 26 updates; the
    // others are held at 0.
    for (int k = 0; k < kStartingCharacters; ++k)
        s.turnAngle[k] = s.chosenUnit == kStartingUnits[k] ? std::min(kTwoPi, s.turnAngle[k] + 0.25f) : 0.0f;
    // 10000 is a multiple of the animation periods 25, 50 and 200, so going on with 1 continues
    // them without a jump.
    if (++s.frameCounter > 10000)
        s.frameCounter = 1;

    // Leaving replaces the drawing for this update, since a successful leave has cleared the
    // figures that the pages draw.
    if (leaving)
        Menu_LeaveCharacterSelect();
    else if (Menu_IsDrawingUpdate())
        Menu_DrawCharacterSelect();
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
    Menu_UpdateSnowfall(g_Snowfall);
}

void Menu_LeaveCharacterSelect()
{
    SCharacterSelect& s = g_CharacterSelect;
    if (s.nextScene == SCENE_MAIN_MENU) {
        Game_StartNewSave(s.chosenSlot, s.chosenUnit, s.name);
        g_MainMenuCharacter.Clear();
        g_MainMenuCharacter.SetLooks(Match_MakeUnitLookList(g_SaveData.CurrentUnit, SUnitLook(), SUnitLook()), 1);
        // A save that cannot be written or read back keeps the player on the confirmation with a
        // message, instead of a menu on a save that is not there.
        const bool written = Game_WriteSaveFile(s.chosenSlot, false);
        // The short circuit skips loading after a failed write, so an older file in the slot is
        // not loaded by mistake.
        const bool loaded = written && Game_LoadSaveSlot(s.chosenSlot);
        if (!loaded) {
            Eng_DebugLog(written ? "The new game could not be loaded back from slot %d."
                                 : "The new game could not be written to slot %d.",
                         s.chosenSlot);
            g_MainMenuCharacter.Clear();
            s.saveFailed = true;
            // Slot, unit and name are kept, so Yes on the confirmation tries the save again.
            // nextScene is reset, the picture is faded back in, and the early return skips
            // ClearFigures and the scene switch because the page is still needed.
            s.state = CHARSEL_CHARACTER_CONFIRM;
            s.nextScene = SCENE_CHARACTER_SELECT;
            s.hovered = -1;
            Game_StartScreenFade(2);
            Snd_PlayEffect(2);
            Menu_SetHelpLine(kHelpSaveFailed, -1, 0);
            return;
        }
        // The profile globals change just after the save has been loaded back, so a failed attempt
        // leaves them alone.
        g_ProfileUnitId = s.chosenUnit;
        g_ProfileUnitLooks[0] = SUnitLook();
        g_ProfileUnitLooks[1] = SUnitLook();
        g_ProfileDiceSkin = 0;
        Db_ApplyPlayerNameToCardTexts();
    }
    // Reached both for the title and for a successful new game.
    ClearFigures();
    g_Game.sceneSubState = 0;
    Game_SwitchScene(s.nextScene);
}

void Menu_DrawCharacterSelect()
{
    SCharacterSelect& s = g_CharacterSelect;
    // When no frame can be started, nothing is drawn and Menu_EndSceneFrame is not called either.
    if (!Menu_BeginSceneFrame(0xFF55DD99u))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight;
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, H);
    // The current state selects a single page, so the old and new pages do not overlap; the alphas
    // of the other two run down unseen.
    if (OnPage(1, s.state))
        DrawCharacterPage(s.pageAlpha[0]);
    if (OnPage(2, s.state))
        DrawNamePage(s.pageAlpha[1]);
    if (OnPage(3, s.state))
        DrawSlotPage(s.pageAlpha[2]);
    // The order sets what each fade covers: the transition fade hides the page but not the help
    // line and the header, the screen fade hides those too, and the pointer stays on top of both.
    Game_DrawTransitionFade();
    Menu_DrawHelpLine();
    Menu_LayoutHeaderEmblem();
    Menu_DrawTitleHeader(true);
    Game_DrawScreenFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}
