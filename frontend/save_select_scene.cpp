/*
 * Runs the save-slot screen as a state machine over one shared record. Each update reads the
 * input, lets the current state act and then either draws or, once the closing fade has ended,
 * leaves. A click on a used slot leads to the confirmation; OK and BACK only note the next scene
 * and start the fade, and the loading itself happens on leaving. Headers, figures, units and name
 * texts belong together by slot index and are filled in one go on entry. The buttons' hover tests
 * and their drawing share position helpers, so a moved button stays clickable.
 */
#include "frontend/save_select_scene.h"

#include <algorithm>
#include <string>

#include "database/head_anchors.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/help_line.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/save_slot_load.h"
#include "frontend/scene_frame.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/player_records.h"
#include "profile/profile_texts.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/interface_sheets.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "sound/effect_table.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"

SSaveSelect g_SaveSelect;
int32_t g_SlotFigureUnits[3] = {0, 0, 0};

namespace {

// The update still adds 1 to the counter after a state's handler has run, so the new state's first
// own update starts from 1.
void Enter(int32_t state)
{
    g_SaveSelect.state = state;
    g_SaveSelect.stateCounter = 0;
}

// Anchor of BACK, not its centre. At width 1280 and scale 1 it is 1270: the button is drawn at
// 1200 and hovered between 1140 and 1264.
int BackX()
{
    return g_ResolutionWidth - int(g_ScaleX * 10.0f);
}
// Only the 10 is scaled, the 27 is fixed pixels. At height 720 and scale 1 this gives 683, and the
// hover range runs from 658 to 711.
int BackY()
{
    return g_ResolutionHeight - int(g_ScaleY * 10.0f) - 27;
}

// Works out the hover afresh from -1 before it looks at the buttons, so a click acts on what lies
// under the pointer in this very update. The right button leaves from anywhere on the screen,
// unless a left click on a used slot comes in the same update.
void ChooseState()
{
    SSaveSelect& s = g_SaveSelect;
    const int x = s.input.pointerX, y = s.input.pointerY, cx = Menu_CentreX(), cy = Menu_CentreY();
    s.hovered = -1;
    // These are the plates' rows as Menu_DrawSaveSelect places them, cy - 130, cy and cy + 130,
    // each 60 up and down. The 10 pixels between two plates hit nothing. A new spacing has to be
    // made in both places.
    const int bands[3][2] = {{cy - 190, cy - 70}, {cy - 60, cy + 60}, {cy + 70, cy + 190}};
    for (int i = 0; i < 3; ++i)
        if (Menu_IsInsideOpen(x, y, cx - 250, cx + 250, bands[i][0], bands[i][1]))
            s.hovered = i;
    // Tested after the slots, so BACK wins where a small window makes it overlap a plate.
    const int B = BackY();
    if (Menu_IsInsideOpen(x, y, BackX() - 130, BackX() - 6, B - 25, B + 28))
        s.hovered = kSaveSelectHoverBack;

    // The range test has to come before the header is looked up, because BACK's 99 would index far
    // past the three slots. A left click on an empty slot does nothing.
    if (s.input.leftButton == INPUT_PRESSED && s.hovered >= 0 && s.hovered < 3 &&
        s.headers[s.hovered].Used()) {
        s.chosenSlot = s.hovered;
        // The confirmation reads this same field as a button number, so a 0 left over from the
        // first slot would light OK in this update's drawing.
        s.hovered = -1;
        Enter(SAVE_SELECT_CONFIRM);
        Snd_PlayEffect(1);
        Menu_SetHelpLine(11, -1, 0);
    } else if ((s.input.leftButton == INPUT_PRESSED && s.hovered == kSaveSelectHoverBack) ||
               s.input.rightButton == INPUT_PRESSED) {
        s.hovered = -1;
        Enter(SAVE_SELECT_LEAVING);
        Snd_PlayEffect(2);
        // The leaving state ends as soon as no fade is active, so the fade has to start together
        // with it; without one the scene would switch on the next update.
        Game_StartScreenFade(0);
        s.nextScene = SCENE_TITLE;
    }
}

// Needs chosenSlot in 0..2, since both buttons are placed beside that slot's plate. The right
// button cancels wherever the pointer is.
void ConfirmState()
{
    SSaveSelect& s = g_SaveSelect;
    const int x = s.input.pointerX, y = s.input.pointerY;
    s.hovered = -1;
    for (int k = 0; k < 2; ++k) {
        int bx = 0, by = 0;
        SIntRect box;
        Menu_GetSaveConfirmButton(k, s.chosenSlot, bx, by, box);
        if (Menu_IsInsideOpen(x, y, box.left, box.right, box.top, box.bottom))
            s.hovered = k;
    }
    // Nothing is loaded yet. The slot is loaded in Menu_LeaveSaveSelect after the fade, so a
    // failure is only found then.
    if (s.input.leftButton == INPUT_PRESSED && s.hovered == 0) {
        Enter(SAVE_SELECT_LEAVING);
        Game_StartScreenFade(0);
        s.nextScene = SCENE_MAIN_MENU;
        Snd_PlayEffect(20);
    } else if ((s.input.leftButton == INPUT_PRESSED && s.hovered == 1) ||
               s.input.rightButton == INPUT_PRESSED) {
        s.chosenSlot = -1;
        s.hovered = -1;
        Enter(SAVE_SELECT_CHOOSE);
        Snd_PlayEffect(2);
        Menu_SetHelpLine(10, -1, 0);
    }
}

// Figures and units are emptied together, because the plate decides by the unit alone whether to
// draw the figure.
void ClearSlotFigures()
{
    for (CMenuCharacter& figure : g_SaveSelect.slotFigures)
        figure.Clear();
    for (int32_t& unit : g_SlotFigureUnits)
        unit = 0;
}

// A font without a record counts as base 0: its text then sits half a base lower, and nothing is
// read through a null pointer.
int FontBase(int fontId)
{
    const SFontRecord* font = Text_GetFont(fontId);
    return font ? font->base : 0;
}

// Darkens everything drawn so far with half-transparent black, then lays the panel and two text
// strips on top. A sheet that is not loaded merely leaves its part out. The source ends are
// inclusive, so columns 0 to 419 fill the panel's 420 pixels unscaled.
void DrawLoadError()
{
    const int cx = Menu_CentreX(), cy = Menu_CentreY();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_FillRect(0, 0, g_ResolutionWidth, g_ResolutionHeight, 0x80000000u);
    Eng_End2DDraw();
    if (CTexture* dialog = g_PrepareSheets[1])
        dialog->DrawRectInclusive(cx - 210, cy - 100, cx + 210, cy + 100, 0.0f, 0, 0, 419, 199,
                                  0xFFFFFFFFu, BLEND_ALPHA);
    if (CTexture* strips = g_LobbyMenuSheet) {
        strips->DrawRectInclusive(cx - 200, cy - 25, cx + 200, cy + 5, 0.0f, 0, 500, 399, 529,
                                  0xFFFFFFFFu, BLEND_ALPHA);
        strips->DrawRectInclusive(cx - 200, cy + 5, cx + 200, cy + 35, 0.0f, 0, 530, 399, 559,
                                  0xFFFFFFFFu, BLEND_ALPHA);
    }
}

} // namespace

// The caller must have read the headers beforehand: a slot gets a figure only when both its header
// here and the one in the file just read are used. All figures and units are emptied first, so
// whichever way a slot drops out, nothing of an earlier call remains.
bool Menu_ReadSlotFigures(SSaveSlotHeader (&headers)[3], CMenuCharacter (&figures)[3],
                          int32_t (&units)[3])
{
    for (int i = 0; i < 3; ++i) {
        figures[i].Clear();
        units[i] = 0;
    }
    SSaveFileSlots slots;
    // A damaged file, or one of a newer release, shows three empty slots (without ending the
    // program the way loading such a file does).
    if (!Game_ReadSaveSlotsRaw(slots)) {
        for (SSaveSlotHeader& h : headers)
            h = SSaveSlotHeader();
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const SSaveSlotData& slot = slots.slots[i];
        if (!headers[i].Used() || !slot.header.Used())
            continue;
        int32_t unit = 0;
        std::vector<SUnitLookEntry> looks;
        // The size tests keep a slot with fewer than two stored looks from being read past its
        // list; a missing look becomes a default one.
        if (slot.header.Version() >= 1700) {
            unit = slot.profile[1];
            const SUnitLook first = slot.looks.size() > 0 ? slot.looks[0] : SUnitLook();
            const SUnitLook second = slot.looks.size() > 1 ? slot.looks[1] : SUnitLook();
            looks = Match_MakeUnitLookList(unit, first, second);
        } else {
            unit = slot.header.StartingUnit();
            looks = Match_MakeUnitLookList(unit, SUnitLook(), SUnitLook());
        }
        figures[i].SetLooks(looks, 1);
        // A unit that no table knows loads no graphics and gives the slot no figure.
        const bool shown = figures[i].GetGraphics(0).loaded || figures[i].GetGraphics(1).loaded;
        // One loaded look of the two is enough. Unit 0 is what tells the plate to draw no
        // portrait, so a figure without graphics must not keep its unit.
        units[i] = shown ? unit : 0;
    }
    return true;
}

void Menu_BuildSlotFigures()
{
    SSaveSelect& s = g_SaveSelect;
    Menu_ReadSlotFigures(s.headers, s.slotFigures, g_SlotFigureUnits);
}

// Runs on the first update after sceneInit is set and clears that flag at the end, so the screen
// is set up once for each entry.
void Menu_InitSaveSelect()
{
    SSaveSelect& s = g_SaveSelect;
    s.state = SAVE_SELECT_INTRO;
    s.stateCounter = 0;
    s.hovered = -1;
    s.panelAlpha = 0.0f;
    s.chosenSlot = 0;
    s.globalCounter = 0;
    s.input = SInputState();
    s.nextScene = SCENE_MAIN_MENU;
    // The order matters: the figures test the headers and empty them when the file is unreadable,
    // and the names are then made only for headers that are still used.
    Game_ReadSaveSlotHeaders(s.headers);
    g_MainMenuCharacter.Clear();
    Menu_BuildSlotFigures();
    for (int i = 0; i < 3; ++i) {
        if (s.headers[i].Used())
            Game_MakePlayerNameText(s.slotTexts[i], s.headers[i].Name(), 1.0f);
        else
            Text_ResetTextObject(s.slotTexts[i]);
    }
    Game_StartScreenFade(2);
    Menu_SetHelpLine(10, -1, 0);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(3);
    g_Game.sceneInit = 0;
}

// The state acts before the drawing, so a change of state is visible in the same update. The
// screen fade advances last, which means the states test it as the previous update left it.
void Menu_UpdateSaveSelect()
{
    SSaveSelect& s = g_SaveSelect;
    if (g_Game.sceneInit)
        Menu_InitSaveSelect();
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);

    bool finished = false;
    switch (s.state) {
    case SAVE_SELECT_INTRO:
        // Until the opening fade is over no handler looks at the pointer, so early clicks are
        // ignored.
        if (!g_ScreenFade.active) {
            Eng_DebugLog("Save select: shown\n");
            Enter(SAVE_SELECT_CHOOSE);
        }
        break;
    case SAVE_SELECT_CHOOSE: ChooseState(); break;
    case SAVE_SELECT_CONFIRM: ConfirmState(); break;
    case SAVE_SELECT_LOAD_ERROR:
        // Menu_LeaveSaveSelect sets this counter to 0 after that update's increment, so the tests
        // see 0, 1, 2 and so on, and the 201st update returns to the slots. Input has no effect
        // meanwhile.
        if (s.globalCounter >= 200)
            Enter(SAVE_SELECT_CHOOSE);
        break;
    case SAVE_SELECT_LEAVING: finished = !g_ScreenFade.active; break;
    default: break;
    }

    const bool brighten = s.state == SAVE_SELECT_INTRO || s.state == SAVE_SELECT_CHOOSE ||
                          s.state == SAVE_SELECT_CONFIRM;
    s.panelAlpha = brighten ? std::min(1.0f, s.panelAlpha + 0.05f) : std::max(0.0f, s.panelAlpha - 0.05f);

    ++s.stateCounter;
    // 10001 becomes 1, not 0.
    if (++s.globalCounter > 10000)
        s.globalCounter -= 10000;
    // An update that leaves draws nothing, since leaving may already have emptied the figures. If
    // the load fails, the next update draws the error.
    if (finished)
        Menu_LeaveSaveSelect();
    else if (Menu_IsDrawingUpdate())
        Menu_DrawSaveSelect();
    Game_UpdateScreenFade();
    Menu_UpdateSnowfall(g_Snowfall);
}

// Expects the closing fade to be over. Only the way to the main menu loads a slot; any other next
// scene just empties the figures and switches.
void Menu_LeaveSaveSelect()
{
    SSaveSelect& s = g_SaveSelect;
    if (s.nextScene == SCENE_MAIN_MENU) {
        if (Game_LoadSaveSlot(s.chosenSlot)) {
            // Set before the finishing step, because that step writes the save file and the new
            // last slot should already be in the data.
            g_SaveData.LastSlot = int8_t(s.chosenSlot);
            Game_FinishSaveSlotLoad();
            ClearSlotFigures();
            g_Game.sceneSubState = 2;
            Game_SwitchScene(SCENE_MAIN_MENU);
            return;
        }
        // The scene stays, the figures stay in their slots and the load error shows.
        g_ProfileUnitLooks[0] = SUnitLook();
        g_ProfileUnitLooks[1] = SUnitLook();
        g_ProfileDiceSkin = g_SaveData.SelectedDice;
        Enter(SAVE_SELECT_LOAD_ERROR);
        // Enter restarts only the state's own counter, while the error's duration is measured on
        // this one.
        s.globalCounter = 0;
        Snd_PlayEffect(2);
        return;
    }
    ClearSlotFigures();
    g_Game.sceneSubState = 2;
    Game_SwitchScene(s.nextScene);
}

void Menu_GetSlotPortraitRects(int slot, int y, SFigureRect& source, SFigureRect& destination)
{
    Menu_GetPortraitRects(g_SaveSelect.slotFigures[slot], g_SlotFigureUnits[slot], y, source,
                          destination);
}

// Cuts the head of the figure's first look out of its graphics and places it in a 128 x 98 area
// right of the centre. Unit 20034 asks for a 166 x 127 cut that goes into the same area, so it
// appears at about 77 percent. A figure without looks is treated as having the default look.
void Menu_GetPortraitRects(const CMenuCharacter& figure, int32_t unit, int y, SFigureRect& source,
                           SFigureRect& destination)
{
    const int cx = Menu_CentreX();
    const std::vector<SUnitLookEntry>& looks = figure.GetLooks();
    const SUnitLook look = looks.empty() ? SUnitLook() : looks[0].look;
    const bool wide = unit == 20034;
    const SHeadRect head = Db_GetUnitHeadRect(unit, look, wide ? 166 : 128, wide ? 127 : 98);
    source = {head.x0, head.y0, head.x1, head.y1};
    destination = {cx + 113, y - 52, cx + 241, y + 46};
    const int32_t pose = look.pose;
    auto moveDestX = [&](int dx) {
        destination.x0 += dx;
        destination.x1 += dx;
    };
    // Moving the source works the opposite way to moving the destination: 4 to the right shows the
    // figure further left within an area that stays put.
    auto moveSourceX = [&](int dx) {
        source.x0 += dx;
        source.x1 += dx;
    };
    // Corrections for single units and poses; a pose not listed keeps its place. For example, pose
    // 4 of unit 20018 moves the area's left edge from cx + 113 to cx + 93.
    if (unit == 20018) {
        if (pose == 0 || pose == 1)
            moveDestX(-13);
        else if (pose == 2)
            moveDestX(3);
        else if (pose == 4)
            moveDestX(-20);
        else if (pose == 5)
            moveDestX(-4);
    } else if (unit == 20027) {
        if (pose == 1)
            moveSourceX(4);
        else if (pose == 3)
            moveSourceX(-16);
    } else if (unit == 20029) {
        if (pose == 0)
            moveSourceX(-10);
        else if (pose == 4) {
            destination.y0 += 4;
            destination.y1 += 4;
        }
    } else if (unit == 20034 && pose == 5) {
        moveSourceX(-15);
    }
    // Has to follow the shifts, which can push the cut below 0: columns 4 to 132 moved by -10
    // become -6 to 122, and are then cut to 0 to 122.
    source.x0 = std::max(source.x0, 0);
    source.y0 = std::max(source.y0, 0);
}

// At scale 0.85 the skin is 129 x 84 pixels after truncation, so the halves are 64 and 42. OK's
// centre is then cx - 322 and its box runs from cx - 386 to cx - 258, which leaves the 8 pixels to
// the plate.
void Menu_GetSaveConfirmButton(int k, int chosenSlot, int& x, int& y, SIntRect& box)
{
    // Beside the plate (cx - 250..cx + 250) with 8 px between: over the plate they covered its
    // counts and its portrait. The skins of OK and CANCEL are 152 x 99.
    const int halfW = int(152.0f * kSaveConfirmButtonScale) / 2, halfH = int(99.0f * kSaveConfirmButtonScale) / 2;
    const int side = k == 0 ? -1 : 1;
    x = Menu_CentreX() + side * (250 + 8 + halfW);
    y = Menu_CentreY() - 130 + 130 * chosenSlot;
    box = {x - halfW, y - halfH, x + halfW, y + halfH};
}

void Menu_DrawSaveSlotPlate(int y, const SSaveSlotHeader& header, STextObject& name,
                            CMenuCharacter& figure, int32_t unit, bool lit, float alpha)
{
    const int cx = Menu_CentreX();
    // Divides the grey of plate, portrait and name only: 255 becomes 127 and the name's 100
    // becomes 50. The labels and counts keep their colour.
    const int d = lit ? 1 : 2;
    // Scales the top byte alone: 0xFF606060 at alpha 0.5 becomes 0x7F606060. The clamp matters
    // because a product above 255 would lose its high bits in the shift.
    auto faded = [alpha](uint32_t colour) {
        const uint32_t a = uint32_t(float(colour >> 24) * std::clamp(alpha, 0.0f, 1.0f));
        return (a << 24) | (colour & 0x00FFFFFFu);
    };
    const uint32_t shade = faded(Menu_GreyColour(255 / d));
    const bool used = header.Used();
    if (CTexture* plates = g_NameEntrySheets[2])
        plates->DrawRectInclusive(cx - 250, y - 60, cx + 250, y + 60, 0.0f, 0, used ? 0 : 120, 499,
                                  used ? 119 : 239, shade, BLEND_ALPHA);
    // An empty slot ends here, so its header's counts are not read.
    if (!used) {
        STextObject empty = Profile_GetProfileText(436);
        if (!empty.text.empty())
            Text_DrawCentered(empty, cx,
                              y - int(empty.topOffset + float(FontBase(g_FontSystemLarger)) / 2.0f),
                              0.0f, faded(0xFF606060u), false, false);
        return;
    }
    if (unit != 0) {
        SFigureRect source, destination;
        Menu_GetPortraitRects(figure, unit, y, source, destination);
        figure.Draw(source, destination, -1, shade, BLEND_ALPHA, 1, false);
    }
    if (!name.text.empty())
        Text_DrawMidline(name, cx - 218, y - 36, 0, faded(Menu_GreyColour(100 / d)), 0, false, false);

    STextObject labels[2] = {Profile_GetProfileAltText(434), Profile_GetProfileAltText(435)};
    const int32_t counts[2] = {header.Stars(), header.OwnedCount()};
    STextObject numbers[2];
    // Both rows are measured before either is drawn, so the numbers share one right edge. Labels
    // 60 and 80 wide with numbers 10 and 30 wide put it at cx - 170 + 80 + 30 + 10, which is cx -
    // 50.
    int widestLabel = 0, widestNumber = 0;
    for (int k = 0; k < 2; ++k) {
        numbers[k] = Text_SetTextObject(g_FontSystemLarge, std::to_string(counts[k]), 200, 40);
        widestLabel = std::max(widestLabel, labels[k].width);
        widestNumber = std::max(widestNumber, numbers[k].width);
    }
    const int base = FontBase(g_FontSystemLarge);
    for (int k = 0; k < 2; ++k) {
        // Centres the text's base on the row: with base 30 and top offset 2 the first line starts
        // at y - 17 and the second, 24 lower, at y + 7.
        const int top = y - int(labels[k].topOffset + float(base) / 2.0f) + 24 * k;
        if (!labels[k].text.empty())
            Text_Draw(labels[k], cx - 170, top, 0.0f, faded(0xFF606060u), false, false);
        const int numberTop = y - int(numbers[k].topOffset + float(base) / 2.0f) + 24 * k;
        Text_DrawRightAligned(numbers[k], cx - 170 + widestLabel + widestNumber + 10, numberTop,
                              0.0f, faded(0xFF606060u), false, false);
    }
}

// Draws from back to front, with the screen fade over the whole scene and the pointer above even
// that. When the frame cannot begin it returns at once, without the matching end call.
void Menu_DrawSaveSelect()
{
    SSaveSelect& s = g_SaveSelect;
    if (!Menu_BeginSceneFrame(0xFF5599DDu))
        return;
    const int W = g_ResolutionWidth, H = g_ResolutionHeight, cy = Menu_CentreY();
    Eng_Begin2DDraw(BLEND_ALPHA);
    Eng_DrawGradientRect(0, 0, W, H, 0xFFFFFFFFu, 0xFFFFE6C8u, 0xFFFFC896u, 0xFFFFE1C8u);
    Eng_End2DDraw();
    Menu_DrawSnowfallBack(g_Snowfall, 60.0f, H);
    Menu_DrawSnowfallFront(g_Snowfall, 60.0f, H);
    Menu_LayoutHeaderEmblem();
    Menu_DrawTitleHeader(true);

    for (int i = 0; i < 3; ++i) {
        // While confirming, hovered counts buttons instead of slots, so the lit plate then comes
        // from chosenSlot.
        const bool lit = (s.state == SAVE_SELECT_CHOOSE && s.hovered == i) ||
                         (s.state == SAVE_SELECT_CONFIRM && s.chosenSlot == i);
        Menu_DrawSaveSlotPlate(cy - 130 + 130 * i, s.headers[i], s.slotTexts[i], s.slotFigures[i],
                               g_SlotFigureUnits[i], lit, 1.0f);
    }

    if (s.state == SAVE_SELECT_CONFIRM) {
        for (int k = 0; k < 2; ++k) {
            CQZALabelButton* b = Menu_GetSharedLabelButton(53 + k);
            int x = 0, y = 0;
            SIntRect box;
            Menu_GetSaveConfirmButton(k, s.chosenSlot, x, y, box);
            // These buttons are shared, so the scale found on them is put back after drawing;
            // otherwise later users would get them at 0.85.
            const float scaleX = b->GetScaleX(), scaleY = b->GetScaleY();
            b->SetScale(kSaveConfirmButtonScale, kSaveConfirmButtonScale, 0.0f);
            b->SetPosition(float(x), float(y));
            b->SetColor(s.hovered == k ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
            b->Draw();
            b->SetScale(scaleX, scaleY, 0.0f);
        }
    }
    // Comes before BACK and the help line, so that its darkening does not cover them.
    if (s.state == SAVE_SELECT_LOAD_ERROR)
        DrawLoadError();

    CQZALabelButton* back = Menu_GetSharedLabelButton(58);
    back->SetPosition(float(BackX() - 70), float(BackY()));
    back->SetColor(s.hovered == kSaveSelectHoverBack ? 0xFFFFFFFFu : 0xFF7F7F7Fu);
    back->Draw();

    Menu_DrawHelpLine();
    Game_DrawScreenFade();
    Menu_DrawPointer();
    Menu_EndSceneFrame();
}
