/*
 * Keeps the life of the single pop-up notice in g_UnlockPopupState, from building its record to
 * releasing what it holds. Opening closes an older notice, checks the record, lays out the text
 * and prepares the figures, item rows or dice that the kind needs. The update then counts frames,
 * moves the dice or the field and waits for a press to close. The drawing code relies on what was
 * prepared here, so the check has to run before the setup, and closing has to free what the setup
 * made.
 */
#include "frontend/unlock_popup.h"

#include <cstdlib>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/board_piece_textures.h"
#include "shell/base/display_state.h"
#include "shell/base/input_records.h"
#include "frontend/screen_records.h"
#include "shop/shop_item_cells.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

namespace {

constexpr int kFirstFieldItem = 200;
constexpr int kLastFieldItem = 217;
// Stand in for the look entries when a notice brings none; the setup loop counts on exactly four.
constexpr int kDefaultLookUnits[4] = {100, 101, 102, 103};
constexpr int kDiceFaceSound = 16;
constexpr int kDiceBounceSound = 7;
constexpr int kOpenSound = 18;
constexpr int kCloseSound = 1;

bool ValidField(int32_t index)
{
    return index >= 0 && index <= kUnlockPopupLastField;
}

bool Pressed(int32_t button)
{
    return button == INPUT_PRESSED;
}

// The preview camera looks across the field from the front right; the draw moves it a little
// for the next frame.
void AimFieldCamera(CCamera& camera, float eyeX, float targetX)
{
    // Setup passes 350 and -150, while the draw repeats these steps with 400 and -100. Eye and
    // target shift by the same 50, so the view direction stays (-500, -500, -300).
    camera.SetOrthographic(float(g_ResolutionWidth) / 2.0f, float(g_ResolutionHeight) / 2.0f, 1.0f, 5000.0f);
    camera.Reset();
    const SVector3 eye{{eyeX, 450.0f, 300.0f}};
    const SVector3 target{{targetX, -50.0f, 0.0f}};
    const SVector3 up{{0.0f, 0.0f, 1.0f}};
    camera.LookAt(eye, target, &up);
    camera.UpdateViewMatrix();
    camera.Apply();
}

// Checks what the notice's kind reads and drops what cannot be shown, with a log line: a kind
// outside the table, a field outside the list, a dice or a picture that does not exist, a card
// notice without cards. The notice still opens and closes normally.
void CheckNotice(SUnlockPopup& p)
{
    switch (p.kind) {
    case UNLOCK_POPUP_LOOKS: case UNLOCK_POPUP_ITEMS: case UNLOCK_POPUP_DICE: case UNLOCK_POPUP_PICTURE:
    case UNLOCK_POPUP_CARD: case UNLOCK_POPUP_MESSAGE: case UNLOCK_POPUP_PETS:
        break;
    default:
        Eng_DebugLog("A notice of kind %d shows only its frame.", p.kind);
        break;
    }
    // Only the field index is corrected here, with -1 meaning no field. A bad dice, picture or
    // card list is merely logged, and the drawing tests for it again.
    if (p.fieldIndex != -1 && !ValidField(p.fieldIndex)) {
        Eng_DebugLog("A notice names field %d, which does not exist; no preview.", p.fieldIndex);
        p.fieldIndex = -1;
    }
    if (p.kind == UNLOCK_POPUP_DICE && (p.diceId < 0 || p.diceId >= kDiceSkinCount))
        Eng_DebugLog("A notice tosses dice %d, which does not exist; no dice drawn.", p.diceId);
    if (p.kind == UNLOCK_POPUP_PICTURE && Game_GetNoticePicture(p.pictureIndex) == nullptr)
        Eng_DebugLog("A notice shows picture %d, which the table does not hold.", p.pictureIndex);
    if (p.kind == UNLOCK_POPUP_CARD && p.cardIds.empty())
        Eng_DebugLog("A card notice without a card shows no card.");
}

void LayOutText(SUnlockPopupState& s)
{
    // A message is wrapped at 420 pixels; the other kinds get a short caption fitted to a width of
    // 300.
    if (s.popup.kind == UNLOCK_POPUP_MESSAGE) {
        s.text = Text_SetTextObject(g_FontDialogue, s.popup.text, 9999, 9999);
        Text_WrapToWidth(s.text, 420, 400);
        return;
    }
    STextFitSpec spec;
    spec.text = s.popup.text;
    spec.scale = 1.0f;
    spec.maxWidth = 300;
    spec.maxHeight = 0;
    s.text = Text_MakeFittedTextObject(g_FontSystemLarge, spec);
}

void SetUpLookFigures(SUnlockPopupState& s)
{
    const SUnlockPopup& p = s.popup;
    // The length of figureUnits tells the draw and the close how many of lookFigures are in use,
    // so both must be filled together.
    s.figureUnits.clear();
    if (p.lookEntries.empty()) {
        for (int i = 0; i < 4; ++i) {
            s.lookFigures[i].SetLooks(Match_MakeUnitLookList(kDefaultLookUnits[i], p.firstLook, p.secondLook), 0);
            s.figureUnits.push_back(kDefaultLookUnits[i]);
        }
        return;
    }
    // Entries beyond kUnlockPopupMaxFigures are dropped, as the figure array has no room for them.
    for (size_t i = 0; i < p.lookEntries.size() && i < size_t(kUnlockPopupMaxFigures); ++i) {
        const SUnitLookEntry& e = p.lookEntries[i];
        s.lookFigures[i].SetLooks(Match_MakeUnitLookList(e.unitId, e.look, SUnitLook()), 0);
        s.figureUnits.push_back(e.unitId);
    }
}

void SetUpItemRows(SUnlockPopupState& s)
{
    const SUnlockPopup& p = s.popup;
    if (ValidField(p.fieldIndex))
        Board_ResetFieldAnimation(p.fieldIndex, 0);
    // Closing leaves null pointers in the list; they are thrown away here before new rows come in.
    s.itemRows.clear();
    for (int32_t id : p.itemIds) {
        const SShopItem* item = Shop_FindShopItem(id);
        if (!item) {
            Eng_DebugLog("A notice lists shop item %d, which the catalogue does not hold.", id);
            continue;
        }
        // The state owns the row; Menu_CloseUnlockPopup deletes it.
        s.itemRows.push_back(new CShopItemWindowItem(*item));
    }
    // After CheckNotice the index is either -1 or valid. Without a field no camera exists, so its
    // users must test for null.
    if (p.fieldIndex != -1) {
        s.camera = CCamera::Create();
        AimFieldCamera(*s.camera, 350.0f, -150.0f);
    }
}

void StartDiceToss(SUnlockPopupState& s)
{
    SUnlockDiceToss& d = s.dice;
    d = SUnlockDiceToss();
    d.spin = std::rand() % 10;
    d.face = std::rand() % 6;
    // This unit throws low and flat, reaching the ground after about 32 moving updates; the other
    // throw rises first and takes about 77.
    if (s.popup.unitId == 20016) {
        d.y = 20.0f;
        d.vx = 5.8f;
        d.vy = 2.6f;
    } else {
        d.y = 60.0f;
        d.vx = 2.2f;
        d.vy = 7.0f;
    }
}

void SetUpSingleFigure(SUnlockPopupState& s, int loadOption)
{
    const SUnlockPopup& p = s.popup;
    s.figure.SetLooks(Match_MakeUnitLookList(p.unitId, p.firstLook, p.secondLook), loadOption);
}

void TossDice(SUnlockPopupState& s)
{
    SUnlockDiceToss& d = s.dice;
    if (s.frameCounter == 50)
        Snd_PlayEffect(kDiceFaceSound);
    // The dice waits for update 51 of the count, when the figure has already changed its pose.
    if (s.frameCounter < 51)
        return;
    // Set from the first moving update, not on touching the ground: the draw uses it to decide
    // whether the dice is visible.
    d.landed = 1;
    ++d.spin;
    if (d.spin % 2 == 0)
        d.face = std::rand() % 6;
    d.x += d.vx;
    d.vy -= 0.2f;
    d.y += d.vy;
    // After the toss vx is 0, so the small fall that gravity still causes each update neither
    // bounces nor sounds again.
    if (d.y < 0.0f && d.vx != 0.0f) {
        ++d.bounces;
        d.y = 0.0f;
        d.vy *= -0.75f;
        Snd_PlayEffect(kDiceBounceSound);
    }
    // The first touch ends the toss within the same update. The block repeats on later updates and
    // undoes the spin, face and fall added above, which holds the dice still on its resting face.
    if (d.bounces >= 1) {
        d.x = d.y = d.vx = d.vy = 0.0f;
        d.spin = 0;
        d.face = Menu_GetRestingDiceFace(s.popup.diceId);
    }
}

} // namespace

int32_t Menu_GetRestingDiceFace(int32_t diceId)
{
    // The result is a row of the dice sheet: the listed skins rest on row 0, the others on row 5.
    const bool showsZero = diceId == 3 || diceId == 21 || (diceId >= 24 && diceId <= 33);
    return showsZero ? 0 : 5;
}

SUnlockPopup Menu_InitUnlockPopup()
{
    return SUnlockPopup();
}

SUnlockPopup Menu_MakeFieldPopup(const std::vector<int32_t>& fieldIndices, CTexture* headerPicture)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_ITEMS;
    p.unitId = 0;
    p.variant = -1;
    p.headerPicture = headerPicture;
    for (int32_t index : fieldIndices) {
        // Two limits apply, the highest field number and the actual length of the list, so a short
        // list is not read past its end.
        if (!ValidField(index) || size_t(index) >= g_FieldList.size())
            continue;
        const int32_t item = g_FieldList[size_t(index)].shopItemId;
        if (item >= kFirstFieldItem && item <= kLastFieldItem)
            p.itemIds.push_back(item);
    }
    // Taken unfiltered; an index that does not exist becomes -1 when the notice opens.
    if (!fieldIndices.empty())
        p.fieldIndex = fieldIndices.front();
    return p;
}

SUnlockPopup Menu_MakeItemPopup(const std::vector<int32_t>& itemIds, bool alternateStrip, CTexture* headerPicture)
{
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = UNLOCK_POPUP_ITEMS;
    p.variant = 3;
    p.itemIds = itemIds;
    p.alternateStrip = alternateStrip ? 1 : 0;
    p.itemViewLayout = 0;
    p.headerPicture = headerPicture;
    p.fieldIndex = -1;
    return p;
}

void Menu_OpenUnlockPopup(SUnlockPopup popup)
{
    SUnlockPopupState& s = g_UnlockPopupState;
    // The old notice must be released while its own state is still in place, since the lines below
    // overwrite the counter, the record and the camera pointer.
    if (s.active)
        Menu_CloseUnlockPopup();
    s.active = 1;
    s.frameCounter = 0;
    s.popup = std::move(popup);
    s.camera = nullptr;
    // Must precede the setup, which uses the field index without a full check of its own.
    CheckNotice(s.popup);
    LayOutText(s);
    switch (s.popup.kind) {
    case UNLOCK_POPUP_LOOKS: SetUpLookFigures(s); break;
    case UNLOCK_POPUP_ITEMS: SetUpItemRows(s); break;
    case UNLOCK_POPUP_DICE:
        SetUpSingleFigure(s, 1);
        StartDiceToss(s);
        break;
    case UNLOCK_POPUP_PETS:
        if (s.popup.unitId != 0)
            SetUpSingleFigure(s, 1);
        break;
    default: break;
    }
    Snd_PlayEffect(kOpenSound);
    Eng_DebugLog("Notice: open, kind %d\n", s.popup.kind);
}

void Menu_CloseUnlockPopup()
{
    SUnlockPopupState& s = g_UnlockPopupState;
    // Makes a second call harmless.
    if (!s.active)
        return;
    s.active = 0;
    for (size_t i = 0; i < s.figureUnits.size() && i < size_t(kUnlockPopupMaxFigures); ++i)
        s.lookFigures[i].Clear();
    s.figureUnits.clear();
    s.figure.Clear();
    for (CShopItemWindowItem*& row : s.itemRows) {
        if (!row)
            continue;
        // The image is released through the row's item, so this has to happen before the row is
        // deleted.
        Shop_ReleaseShopItemImage(*row->GetShopItem());
        delete row;
        // The list itself is not emptied, so the null keeps a later close from deleting the row
        // twice.
        row = nullptr;
    }
    if (s.camera)
        s.camera->Release();
    s.camera = nullptr;
}

void Menu_UpdateUnlockPopup()
{
    SUnlockPopupState& s = g_UnlockPopupState;
    if (!s.active)
        return;
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);
    if (s.popup.kind == UNLOCK_POPUP_ITEMS && ValidField(s.popup.fieldIndex))
        Board_UpdateFieldAnimation(s.popup.fieldIndex);
    if (s.popup.kind == UNLOCK_POPUP_DICE)
        TossDice(s);
    // The count starts at 0, so the values 0 to 99 ignore presses. This keeps a click meant for
    // the screen below from dismissing the notice unread.
    if (s.frameCounter >= kUnlockPopupCloseGuard &&
        (Pressed(s.input.leftButton) || Pressed(s.input.rightButton) || Pressed(s.input.keyEscape) ||
         Pressed(s.input.keyEnter))) {
        Snd_PlayEffect(kCloseSound);
        Menu_CloseUnlockPopup();
        Eng_DebugLog("Notice: closed\n");
    } else if (s.frameCounter == kUnlockPopupCloseGuard) {
        Eng_DebugLog("Notice: takes a click\n");
    }
    // The count runs from 0 to 10000 and then starts over.
    s.frameCounter = s.frameCounter + 1 > 10000 ? 0 : s.frameCounter + 1;
}
