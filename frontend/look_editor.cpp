/*
 * Edits a unit's look, pet, dice skin and home mark for the room or the profile.
 * Menu_OpenLookEditor points g_LookEditor at the caller's own data, so accepted choices are
 * written there directly, while previewLooks is a separate copy that feeds the shared figure and
 * may hold a look that is only hovered. Menu_SetLookEditorUnit fills the lists and loads the
 * figure, which opening does not do. Menu_UpdateLookEditor then runs the parts in a fixed order,
 * and a part that uses a press turns it from INPUT_PRESSED to INPUT_HELD so that later parts do
 * not act on it again.
 */
#include "frontend/look_editor.h"

#include <algorithm>
#include <array>
#include <set>

#include "database/outfits.h"
#include "shell/outfit_unlocks.h"
#include "database/roster.h"
#include "engine/debug_log.h"
#include "frontend/menu_character.h"
#include "frontend/room_state.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/tooltip_item_select.h"
#include "frontend/unit_picker.h"
#include "shell/board_piece_textures.h"
#include "shell/community_flags.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "frontend/screen_records.h"
#include "shell/unit_availability.h"
#include "shell/daily_challenge_slots.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "shop/pet_select_panel.h"
#include "shop/inventory/steam_inventory.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SLookEditor g_LookEditor;

SLookEditor::SLookEditor()
{
    // The lists are built for a unit when one is set; until then they are empty.
    const int32_t kinds[kLookEditorLists] = {LOOK_OPTION_COLOUR, LOOK_OPTION_HAIR, LOOK_OPTION_ACCESSORY,
                                             LOOK_OPTION_POSE};
    // The order of kinds has to match kColourList to kPoseList, because the rest of the code
    // reaches the lists by those indices.
    for (int i = 0; i < kLookEditorLists; ++i)
        lists[i].kind = kinds[i];
}
SLookEditor::~SLookEditor() = default;
SLookEditor::SLookEditor(SLookEditor&&) noexcept = default;
SLookEditor& SLookEditor::operator=(SLookEditor&&) noexcept = default;

namespace {

constexpr int kColourList = 0, kHairList = 1, kAccessoryList = 2, kPoseList = 3;
// The order in which the lists are updated: pose, unit colour, hair colour, accessory.
constexpr int kUpdateOrder[kLookEditorLists] = {kPoseList, kColourList, kHairList, kAccessoryList};

SLookEditor& E()
{
    return g_LookEditor;
}

// Both ends count as inside.
bool In(int32_t v, int32_t lo, int32_t hi)
{
    return v >= lo && v <= hi;
}

// The edges themselves are outside: l = 10 and r = 20 accept 11 to 19. Callers that want the edge
// pixel therefore pass one less on the left or one more on the right.
bool Inside(int x, int y, int l, int t, int r, int b)
{
    return x > l && x < r && y > t && y < b;
}

// A value other than 1 counts as the first figure, so the result can index the two looks without a
// further check.
int Figure()
{
    const int f = E().editedFigure ? *E().editedFigure : 0;
    return f == 1 ? 1 : 0;
}

// Gives the caller's look itself, not a copy, so a write through it takes effect at once. It is
// null until the editor has been pointed at a caller's looks.
SUnitLook* CallerLook(int figure)
{
    return E().looks ? &E().looks[figure] : nullptr;
}

// The figure is built from previewLooks and not from the caller's looks, so the preview has to be
// brought up to date before this is called.
void RefreshPreview()
{
    const int32_t unit = Menu_GetLookEditorUnit();
    g_SharedCharacterFigures[0].LoadGraphics(
        Match_MakeUnitLookList(unit, E().previewLooks[0], E().previewLooks[1]));
}

void CopyPreviewFromCaller()
{
    for (int f = 0; f < 2; ++f)
        if (const SUnitLook* l = CallerLook(f))
            E().previewLooks[f] = *l;
}

// The pose list is left alone: outfit 3 locks the colour, the hair and the accessory, but a pose
// can still be chosen.
void SetListsEnabled(bool colour, bool hair, bool accessory)
{
    E().lists[kColourList].enabled = colour;
    E().lists[kHairList].enabled = hair;
    E().lists[kAccessoryList].enabled = accessory;
}

void ClearColourHairHat(SUnitLook& l)
{
    l.colourVariant = 0;
    l.hairColour = -1;
    l.hat = -1;
}

// The event accessory: both looks wear it (an outfit that does not allow it goes), the list off.
void ApplyEventAccessory(int32_t unit)
{
    if (!Game_UsesStatHat(unit))
        return;
    for (int f = 0; f < 2; ++f) {
        SUnitLook* l = CallerLook(f);
        if (!l)
            continue;
        l->hat = 18;
        // Hat 18 wins over the outfit: where the two do not go together, the outfit falls back to
        // 0.
        if (!Db_IsHatAllowedWithOutfit({unit, 18, l->extraValue}))
            l->extraValue = 0;
        E().previewLooks[f].hat = 18;
        E().previewLooks[f].extraValue = l->extraValue;
    }
    // SetListsEnabled can switch this list on again, so ApplyEventAccessory has to run after a
    // call that enables the lists.
    E().lists[kAccessoryList].enabled = 0;
}

// A look's parts that the unit cannot wear (a value outside its table included) go back to the
// default, so that the figure wears the default layer; the log line is written once per unit and
// look, however often the editor opens on it.
void ValidateAgainstUnit(int32_t unit, SUnitLook& l)
{
    static std::set<std::array<int32_t, 6>> s_Logged;
    const SUnitLook before = l;
    // The colour is settled first because the hair and hat checks read it: a look with a refused
    // colour has its hat tested against colour 0, not the old one. The outfit comes after them and
    // is tested against the look as corrected so far.
    if (!Game_IsLookColourValid(unit, l.colourVariant))
        l.colourVariant = 0;
    // -1 is the default hair and passes the range test; other values must lie in 0 to 11 as well
    // as suit the unit.
    if (!Game_IsLookHairColourValid(unit, l) || (l.hairColour != -1 && !In(l.hairColour, 0, 11)))
        l.hairColour = -1;
    if (!Game_IsLookHatValid(unit, l.colourVariant, l.hat))
        l.hat = -1;
    if (!Game_IsLookOutfitValid(unit, l))
        l.extraValue = 0;
    if (!In(l.pose, 0, 11))
        l.pose = 0;
    // The set is keyed by the values from before the reset, so another bad look on the same unit
    // is still logged. The insert is reached only if something changed.
    if (!(before == l) &&
        s_Logged.insert({unit, before.colourVariant, before.hairColour, before.hat, before.extraValue, before.pose})
            .second)
        Eng_DebugLog("Look editor: unit %d's look (%d, %d, %d, %d, %d) had parts it cannot wear; they are reset.", unit,
                     before.colourVariant, before.hairColour, before.hat, before.extraValue, before.pose);
}

bool RosterKnown()
{
    return Menu_GetLookEditorRoster() >= 0;
}

void Layout(int l, int t)
{
    SLookEditor& e = E();
    // The places all hang from the preview's point (l, t). In a 1280 x 720 room that is (640,
    // 282), which puts the dice at (580, 504) and the outfits at x 415 with y 292, 348, 404, 460
    // and 516.
    e.previewX = l;
    e.previewY = t;
    e.switchX = l + 100;
    e.switchY = t - 20;
    e.diceX = l - 60;
    e.diceY = t + 222;
    e.homeMarkX = l + 60;
    e.homeMarkY = t + 222;
    e.closeX = l;
    // The room passes t = cy - 78, so this comes to cy + 226, the middle of the close box that
    // Hints tests from cy + 194 to cy + 258.
    e.closeY = t + 78 + 226;
    e.petX = l + 230;
    e.petY = t + 225;
    e.outfitX = l - 225;
    for (int k = 0; k < 5; ++k)
        e.outfitY[k] = t + 10 + 56 * k;
    e.presetX = l - 155;
    e.presetY = t - 79;
}

// Runs only when the editor opens, so an item gained while it is open appears in the tooltips at
// the next opening.
void BuildTooltips()
{
    SLookEditor& e = E();
    e.diceTooltip = std::make_unique<CQZAItemSelectTooltip>();
    e.diceTooltip->SetPadding(22, 10, 22, 12);
    Shop_SortDiceList();
    for (const SOwnedItemEntry& d : g_OwnedDice) {
        // The id indexes g_DiceTextures below, so ids outside the table are passed over.
        if (d.id < 0 || d.id >= kDiceSkinCount)
            continue;
        SItemSelectEntry item;
        item.id = d.id;
        item.texture = g_DiceTextures[d.id];
        item.normal = {192, 0, 255, 63};
        item.hovered = {128, 0, 191, 63};
        e.diceTooltip->AddItem(item);
    }
    e.diceTooltip->Layout();
    e.diceTooltip->Hide();
    e.homeMarkTooltip = std::make_unique<CQZAItemSelectTooltip>();
    e.homeMarkTooltip->SetPadding(22, 10, 22, 18);
    for (const SOwnedItemEntry& m : g_OwnedHomeMarks) {
        if (m.id < 0 || m.id >= 64)
            continue;
        SItemSelectEntry item;
        item.id = m.id;
        item.texture = g_UnitDetailPictures.homeMarkIcons;
        // Icons run down a column of eight and then move 256 to the right: id 10 is column 1, row
        // 2, so x = 256 and y = 128. The limit of 64 above keeps this to eight columns.
        const int x = 256 * (m.id / 8), y = 64 * (m.id % 8);
        item.normal = {x, y, x + 63, y + 63};
        item.hovered = {x, y + 2, x + 63, y + 65};
        e.homeMarkTooltip->AddItem(item);
    }
    e.homeMarkTooltip->Layout();
    e.homeMarkTooltip->Hide();
}

bool TooltipShown()
{
    return (E().diceTooltip && E().diceTooltip->IsVisible()) ||
           (E().homeMarkTooltip && E().homeMarkTooltip->IsVisible());
}

// Both units of the pair speak with the voice of 20034; for other units nothing is played.
void PlayPairVoice(int32_t unit, int lo, int hi)
{
    if (unit == 20034 || unit == 20035)
        Snd_PlayCharacterVoice(20034, Snd_RandomInRange(lo, hi), 1, -1, -1, 0, -1.0f, 0);
}

// Applies a click on value v of the list; false when it was refused.
bool ApplyClick(int listIndex, int32_t v, SUnitLook& look)
{
    const int32_t outfit = look.extraValue;
    // A true result does not mean that the look changed. Hair under colour 13, or an accessory
    // that colour 13 or 15 blocks, returns true with the look as it was; WouldAccept compares the
    // looks to tell the difference.
    switch (E().lists[listIndex].kind) {
    case LOOK_OPTION_POSE: look.pose = v; return true;
    case LOOK_OPTION_COLOUR:
        if (outfit != 0 && !Db_IsColourAllowedWithOutfit(v, outfit))
            return false;
        look.colourVariant = v;
        // Colour 13 takes the hair colour and the hat off, except for hat 18, the event accessory,
        // which has to stay on.
        if (v == 13) {
            look.hairColour = -1;
            if (look.hat != 18)
                look.hat = -1;
        } else if (v == 15) {
            // The accessory case below refuses these same eight hats under colour 15, so the two
            // lists have to be changed together.
            if (look.hat == 10 || look.hat == 12 || look.hat == 13 || look.hat == 16 || look.hat == 17 ||
                look.hat == 15 || look.hat == 19 || look.hat == 20)
                look.hat = -1;
        }
        return true;
    case LOOK_OPTION_HAIR:
        if (look.colourVariant != 13)
            look.hairColour = v;
        return true;
    case LOOK_OPTION_ACCESSORY:
        // With an outfit on, the outfit's own table decides about the hat and the colour is not
        // asked. The rules for colours 13 and 15 apply only to outfit 0.
        if (outfit != 0) {
            if (!Db_IsHatAllowedWithOutfit({Menu_GetLookEditorUnit(), v, outfit}))
                return false;
            look.hat = v;
        } else if (look.colourVariant == 13) {
        } else if (look.colourVariant == 15 &&
                   (v == 10 || v == 12 || v == 13 || v == 15 || v == 16 || v == 17 || v == 19 || v == 20)) {
        } else {
            look.hat = v;
        }
        return true;
    default: return false;
    }
}

// Whether a click on v would be accepted and change the preview.
bool WouldAccept(int listIndex, int32_t v, const SUnitLook& look, SUnitLook& result)
{
    // The click is tried on result, so look is untouched whether it is accepted or not.
    result = look;
    if (!ApplyClick(listIndex, v, result))
        return false;
    return !(result == look);
}

void UpdateLists(SInputState& input)
{
    SLookEditor& e = E();
    if (TooltipShown())
        return;
    const int f = Figure();
    SUnitLook* caller = CallerLook(f);
    if (!caller)
        return;
    for (int idx : kUpdateOrder) {
        // While one list is open the others are not updated, so they can neither open nor take the
        // pointer.
        if (e.openList >= 0 && e.openList != idx)
            continue;
        CLookOptionList& list = e.lists[idx];
        const int r = list.Update(input);
        if (r == LOOK_OPTION_OPENED || r == LOOK_OPTION_CLOSED) {
            Snd_PlayEffect(r == LOOK_OPTION_OPENED ? 1 : 2);
            // -2 marks a list that closed during this update. The next Menu_UpdateLookEditor turns
            // it into -1, and only at -1 may a right click close the editor, so the click that
            // closed a list does not close the editor too.
            e.openList = r == LOOK_OPTION_OPENED ? idx : -2;
            // Opening or closing drops a hovered preview and goes back to what the caller has.
            e.previewLooks[f] = *caller;
            RefreshPreview();
            return;
        }
        if (!list.m_Open)
            continue;
        if (r == LOOK_OPTION_NOTHING || r == LOOK_OPTION_HEADER_HOVERED) {
            // Nothing hovered: the previewed field comes back (colour 13 and 15 took more).
            SUnitLook& p = e.previewLooks[f];
            const SUnitLook before = p;
            Menu_SetLookField(p, list.kind, Menu_GetLookField(*caller, list.kind));
            if (list.kind == LOOK_OPTION_COLOUR) {
                // Hovering colour 13 or 15 can also take hair or hat off the preview, so those two
                // come back together with the colour.
                p.hairColour = caller->hairColour;
                p.hat = caller->hat;
            }
            if (!(before == p))
                RefreshPreview();
        } else if (r >= 99 && r < 190) {
            // A clicked value arrives with 100 added: 113 is colour 13 and 99 is the value -1. A
            // value that is only hovered arrives as it is, from -1 to 89, and is handled in the
            // next branch.
            const int32_t v = r - 100;
            // The click is applied to a copy, so a refused one leaves the caller's look as it was.
            SUnitLook changed = *caller;
            if (!RosterKnown() || !ApplyClick(idx, v, changed)) {
                Snd_PlayEffect(2);
            } else {
                *caller = changed;
                e.previewLooks[f] = changed;
                PlayPairVoice(Menu_GetLookEditorUnit(), 1168, 1171);
                Snd_PlayEffect(1);
                list.Close();
                e.openList = -2;
                RefreshPreview();
            }
        } else if (r >= -1 && r < 90) {
            SUnitLook previewed;
            const SLookOptionEntry* entry = nullptr;
            for (const SLookOptionEntry& en : list.entries)
                if (en.value == r)
                    entry = &en;
            // Locked entries are not previewed. The comparison with the current preview keeps the
            // figure from being loaded again on each update while the pointer rests on one entry.
            if (entry && entry->unlocked && WouldAccept(idx, r, *caller, previewed) &&
                !(previewed == e.previewLooks[f])) {
                e.previewLooks[f] = previewed;
                RefreshPreview();
            }
        }
        const int32_t unit = Menu_GetLookEditorUnit();
        if (unit == 20019 && (caller->hat == 17 || e.previewLooks[f].hat == 17))
            RefreshPreview();
        return;
    }
}

void Hints(const SInputState& in)
{
    SLookEditor& e = E();
    const int mx = in.pointerX, my = in.pointerY;
    const int32_t unit = Menu_GetLookEditorUnit();
    e.hint = LOOK_HINT_NONE;
    // While a list is open the hint stays empty, so a click does not reach what lies near or under
    // the list.
    if (e.openList >= 0)
        return;
    const bool tooltip = TooltipShown();
    // The tests from here on overwrite one another, so the last box that holds the pointer wins.
    // The switch box, for example, overlaps the right edge of this preview box and takes
    // precedence there.
    if (!tooltip && Inside(mx, my, e.previewX - 100, e.previewY - 120, e.previewX + 100, e.previewY + 170))
        e.hint = LOOK_HINT_CHANGE_UNIT;
    if (Shop_HasExtraDice() && !(e.homeMarkTooltip && e.homeMarkTooltip->IsVisible()) &&
        Inside(mx, my, e.diceX - 40, e.diceY - 40, e.diceX + 40, e.diceY + 40))
        e.hint = LOOK_HINT_DICE;
    if (unit == 20018 || unit == 20034) {
        // For 20034 the box has a second, wider part on top. With the preview at (640, 282) the
        // lower part covers x 724 to 756 and the 60 rows above y 243 cover x 714 to 766.
        const int widen = unit == 20034 && my < e.previewY - 39 ? 10 : 0;
        const int top = e.previewY - 39 - (unit == 20034 ? 60 : 0);
        if (Inside(mx, my, e.previewX + 84 - widen - 1, top - 1, e.previewX + 116 + widen + 1, e.previewY))
            e.hint = LOOK_HINT_SWITCH_FIGURE;
    }
    if (Shop_HasExtraHomeMarks() && Inside(mx, my, e.homeMarkX - 40, e.homeMarkY - 40, e.homeMarkX + 40, e.homeMarkY + 40))
        e.hint = LOOK_HINT_HOME_MARK;
    for (int k = 0; k < kLookEditorPresets; ++k) {
        // The boxes are 32 wide but 30 apart, so neighbours share two columns of pixels; there the
        // later preset wins.
        const int x = e.presetX + 30 * k;
        if (Inside(mx, my, x - 1, e.presetY - 3, x + 32, e.presetY + 36))
            e.hint = LOOK_HINT_PRESET + k;
    }
    if (Inside(mx, my, e.presetX - 74, e.presetY - 3, e.presetX - 4, e.presetY + 36))
        e.hint = LOOK_HINT_SAVE;
    // This box exists only in save mode, and a click on it leaves that mode without saving.
    // Outside save mode a click on a preset loads it.
    if (e.saveMode && Inside(mx, my, e.presetX + 30 * kLookEditorPresets + 2, e.presetY - 3,
                             e.presetX + 30 * kLookEditorPresets + 72, e.presetY + 36))
        e.hint = LOOK_HINT_LOAD;
    if (e.mode == LOOK_EDITOR_ROOM) {
        const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
        if (Inside(mx, my, cx - 80, cy + 194, cx + 80, cy + 258))
            e.hint = LOOK_HINT_CLOSE;
    }
}

void UpdateTooltips(SInputState& input)
{
    SLookEditor& e = E();
    auto run = [&input](CQZAItemSelectTooltip* t, auto&& choose) {
        if (!t || !t->IsVisible())
            return;
        t->SetInputState(input);
        const int r = t->Update();
        if (r >= 0)
            choose(t->GetItem(r).id);
        // A tooltip that reports -2 or went away during this update takes both buttons, so the
        // same click does not also act on what lies beneath it or close the editor.
        if (r == -2 || !t->IsVisible()) {
            input.leftButton = INPUT_HELD;
            input.rightButton = INPUT_HELD;
        }
    };
    run(e.diceTooltip.get(), [&e](int32_t id) {
        // Ownership is checked again at the moment of choice. The dice skin is only stored here,
        // whereas the home mark below is also written to the save file.
        if (Shop_IsDiceOwned(id) && e.diceSkin)
            *e.diceSkin = id;
    });
    run(e.homeMarkTooltip.get(), [&e](int32_t id) {
        if (!Shop_IsHomeMarkOwned(id) || !e.homeMark)
            return;
        // Both old values are kept because the mark lives in the profile and in the save data; if
        // the file cannot be written, both go back and stay in step.
        const int32_t old = *e.homeMark;
        const int16_t oldSaved = g_SaveData.SelectedHomeMark;
        *e.homeMark = id;
        g_SaveData.SelectedHomeMark = int16_t(id);
        if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
            Eng_DebugLog("Look editor: the save could not be written; the home mark stays %d.", old);
            *e.homeMark = old;
            g_SaveData.SelectedHomeMark = oldSaved;
        }
    });
}

// Preset k saved from or loaded into the edited look.
void SavePreset(int k)
{
    SLookEditor& e = E();
    const int r = Menu_GetLookEditorRoster();
    SUnitLook* look = CallerLook(Figure());
    if (r < 0 || !look || size_t(r) >= g_SaveData.UnitLookSets.size()) {
        Snd_PlayEffect(2);
        return;
    }
    Snd_PlayEffect(10);
    const int32_t unit = Menu_GetLookEditorUnit();
    // The pair shares one pet entry: with 20034's second figure edited, r is the row of 20035
    // while the pet is kept in the row of 20034. Otherwise both rows are the same.
    const int petRoster = unit == 20034 ? Text_GetUnitRosterIndex(20034) : r;
    SUnitLookSet before = g_SaveData.UnitLookSets[size_t(r)];
    const SUnitLookSet petBefore = petRoster >= 0 && size_t(petRoster) < g_SaveData.UnitLookSets.size()
                                       ? g_SaveData.UnitLookSets[size_t(petRoster)]
                                       : SUnitLookSet();
    g_SaveData.UnitLookSets[size_t(r)].looks[k] = *look;
    // The room's pet (room mode) or the save's pet choice (profile mode).
    const int32_t pet = e.mode == LOOK_EDITOR_ROOM ? (e.callerPet ? *e.callerPet : -1) : g_SaveData.SelectedPet;
    if (petRoster >= 0 && size_t(petRoster) < g_SaveData.UnitLookSets.size())
        g_SaveData.UnitLookSets[size_t(petRoster)].pets[k] = pet;
    e.saveMode = 0;
    if (!Game_WriteSaveFile(g_SaveData.SlotIndex, false)) {
        Eng_DebugLog("Look editor: the save could not be written; preset %d keeps its old look.", k + 1);
        g_SaveData.UnitLookSets[size_t(r)] = before;
        // The pet's row is put back only when it is another row than r. When they are the same,
        // the line above has already restored the look and the pet together.
        if (petRoster >= 0 && size_t(petRoster) < g_SaveData.UnitLookSets.size() && petRoster != r)
            g_SaveData.UnitLookSets[size_t(petRoster)] = petBefore;
    }
}

void LoadPreset(int k)
{
    SLookEditor& e = E();
    const int r = Menu_GetLookEditorRoster();
    SUnitLook* look = CallerLook(Figure());
    if (r < 0 || !look || size_t(r) >= g_SaveData.UnitLookSets.size()) {
        Snd_PlayEffect(2);
        return;
    }
    Snd_PlayEffect(1);
    const int32_t unit = Menu_GetLookEditorUnit();
    *look = g_SaveData.UnitLookSets[size_t(r)].looks[k];
    const int petRoster = unit == 20034 ? Text_GetUnitRosterIndex(20034) : r;
    int32_t pet = -1;
    if (petRoster >= 0 && size_t(petRoster) < g_SaveData.UnitLookSets.size())
        pet = g_SaveData.UnitLookSets[size_t(petRoster)].pets[k];
    // A preset can name a pet that is not owned; it then loads without a pet.
    if (pet != -1 && !Shop_IsPetOwned(pet))
        pet = -1;
    e.petId = pet;
    if (e.callerPet)
        *e.callerPet = pet;
    if (e.mode == LOOK_EDITOR_PROFILE)
        g_SaveData.SelectedPet = pet;
    Shop_ValidateSelectedPets();
    // The second figure of 20018 is unit 20017, so its look is checked against that unit.
    Game_ValidateUnitLook(Figure() == 1 && unit == 20018 ? 20017 : unit, *look);
    // 20034 and 20035 are left out because their lists are switched by the edited figure, in
    // Click, and not by outfit 3.
    if (unit != 20034 && unit != 20035) {
        if (look->extraValue == 3) {
            SetListsEnabled(false, false, false);
            for (int f = 0; f < 2; ++f)
                if (SUnitLook* l = CallerLook(f))
                    ClearColourHairHat(*l);
        } else {
            SetListsEnabled(true, true, true);
        }
    }
    // Comes after the lists were enabled above, since it switches the accessory list off again,
    // and before the copy, so that the preview shows the final looks.
    ApplyEventAccessory(unit);
    CopyPreviewFromCaller();
    RefreshPreview();
}

void ShowTooltip(CQZAItemSelectTooltip* t, int x, int y)
{
    if (!t)
        return;
    t->SetPosition(x, y);
    t->SetOffset(20, 30);
    t->SetPlacement(4);
    t->Layout();
    t->Show();
    Snd_PlayEffect(1);
}

void Click(SInputState& input)
{
    SLookEditor& e = E();
    const int32_t unit = Menu_GetLookEditorUnit();
    // Relies on the hint that Hints set earlier in the same update. A press already used by a
    // list, a tooltip or an outfit arrives as INPUT_HELD, and Click is then not called.
    switch (e.hint) {
    case LOOK_HINT_CHANGE_UNIT:
        if (e.mode == LOOK_EDITOR_ROOM && g_Room.pickerLocked) {
            Snd_PlayEffect(2);
        } else {
            Menu_OpenUnitPicker();
            Snd_PlayEffect(1);
        }
        break;
    case LOOK_HINT_DICE: ShowTooltip(e.diceTooltip.get(), e.diceX, e.diceY); break;
    case LOOK_HINT_HOME_MARK: ShowTooltip(e.homeMarkTooltip.get(), e.homeMarkX, e.homeMarkY); break;
    case LOOK_HINT_SWITCH_FIGURE:
        if (e.editedFigure) {
            *e.editedFigure = 1 - Figure();
            if (unit == 20034) {
                // editedFigure was switched just above, so this asks about the new figure. The
                // second figure of 20034 is left with the hair list only, unless that list was off
                // already.
                const bool first = Figure() == 0;
                e.lists[kPoseList].enabled = first;
                e.lists[kColourList].enabled = first;
                e.lists[kAccessoryList].enabled = first;
            }
        }
        Snd_PlayEffect(1);
        break;
    case LOOK_HINT_CLOSE:
        e.open = 0;
        Snd_PlayEffect(1);
        input.leftButton = INPUT_HELD;
        return;
    case LOOK_HINT_SAVE:
        e.saveMode = e.saveMode ? 0 : 1;
        Snd_PlayEffect(e.saveMode ? 1 : 2);
        break;
    case LOOK_HINT_LOAD:
        e.saveMode = 0;
        Snd_PlayEffect(1);
        break;
    default:
        if (e.hint >= LOOK_HINT_PRESET && e.hint < LOOK_HINT_PRESET + kLookEditorPresets) {
            if (e.saveMode)
                SavePreset(e.hint - LOOK_HINT_PRESET);
            else
                LoadPreset(e.hint - LOOK_HINT_PRESET);
        } else {
            // With no hint the press is not used up, so the caller can still see it as
            // INPUT_PRESSED.
            return;
        }
        break;
    }
    input.leftButton = INPUT_HELD;
}

} // namespace

int Menu_GetLookEditorListIndex(int32_t kind)
{
    switch (kind) {
    case LOOK_OPTION_COLOUR: return kColourList;
    case LOOK_OPTION_HAIR: return kHairList;
    case LOOK_OPTION_ACCESSORY: return kAccessoryList;
    case LOOK_OPTION_POSE: return kPoseList;
    default: return -1;
    }
}

int Menu_GetOutfitIconColumn(int32_t unit)
{
    // The column is the unit's position in g_UnitOutfits, so a change in the order of that table
    // moves the icons' columns. A unit without an entry gives -1.
    int column = 0;
    for (const auto& [u, list] : g_UnitOutfits) {
        if (u == unit)
            return column;
        ++column;
    }
    return -1;
}

int32_t Menu_GetLookEditorFigure()
{
    return Figure();
}

// Gives 0 when there are no units or the index lies outside the list, which callers treat as no
// unit.
int32_t Menu_GetLookEditorUnit()
{
    const SLookEditor& e = E();
    if (e.units.empty())
        return 0;
    const int i = e.currentIndex ? *e.currentIndex : 0;
    return i >= 0 && i < int(e.units.size()) ? e.units[size_t(i)] : 0;
}

int32_t Menu_GetLookEditorRoster()
{
    const int32_t unit = Menu_GetLookEditorUnit();
    // The second figure of a pair has its own row in the save: 20018 uses that of 20017, and 20034
    // that of 20035. Validity is still tested on the main unit. A row outside the save's range
    // gives -1, on which clicks and presets are refused.
    int32_t rosterUnit = unit;
    if (Figure() == 1 && unit == 20018)
        rosterUnit = 20017;
    else if (Figure() == 1 && unit == 20034)
        rosterUnit = 20035;
    if (unit == 0 || !Game_IsValidUnitId(unit, false))
        return -1;
    const int r = Text_GetUnitRosterIndex(rosterUnit);
    return r >= 0 && r < kUnitSaveIndexCount ? r : -1;
}

void Menu_GetLookEditorOutfitPlace(int k, int& x, int& y)
{
    x = E().outfitX;
    y = E().outfitY[std::clamp(k, 0, 4)];
}

void Menu_OpenLookEditor(uint8_t mode)
{
    SLookEditor& e = E();
    e.hint = LOOK_HINT_NONE;
    e.openList = -1;
    e.open = 0;
    e.saveMode = 0;
    e.outfits.clear();
    e.atlas = g_UnitDetailPictures.customization;
    e.mode = mode;
    // The save's pet is taken over only at the first opening for the room; later openings keep the
    // pet the editor already holds, as long as it is owned.
    if (mode == LOOK_EDITOR_ROOM && !e.petInitialised) {
        e.petId = g_SaveData.SelectedPet;
        e.petInitialised = 1;
    }
    if (e.petId != -1 && !Shop_IsPetOwned(e.petId))
        e.petId = -1;
    Shop_ValidateSelectedPets();
    e.petButton = std::make_unique<CQZALabelButton>();
    e.petButton->SetSkin(23);
    e.petButton->SetColor(0xFF505050u);
    e.petButton->SetCaption("Pet", 1.0f, 1.0f, 1.0f);
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    // These are static because the editor keeps pointers to them after this function has returned.
    static int32_t s_ProfileIndex = 0;
    static int32_t s_ProfileFigure = 0;
    if (mode == LOOK_EDITOR_ROOM) {
        Layout(cx, cy - 78);
        // The deck page's unit entries, the chosen one and its two looks.
        e.units.clear();
        for (const SRoomUnitEntry& u : g_Room.units)
            e.units.push_back(u.unitId);
        e.currentIndex = &g_Room.unitIndex;
        e.looks = g_Room.looks;
        const int i = g_Room.unitIndex;
        // Points into g_Room.units at the unit chosen now, so it holds only while that vector
        // keeps its elements where they are.
        e.callerPet = i >= 0 && i < int(g_Room.units.size()) ? &g_Room.units[size_t(i)].pet : nullptr;
        e.diceSkin = &g_ProfileDiceSkin;
        e.homeMark = &g_ProfileHomeMark;
        e.editedFigure = &g_Room.lookPair;
    } else {
        Layout(cx + 60, cy - 40);
        // The editor holds its own copy of the unit id; Menu_SetLookEditorUnit changes this copy
        // and not g_ProfileUnitId.
        e.units = {g_ProfileUnitId};
        s_ProfileIndex = 0;
        e.currentIndex = &s_ProfileIndex;
        e.looks = g_ProfileUnitLooks;
        e.callerPet = &g_SaveData.SelectedPet;
        e.diceSkin = &g_ProfileDiceSkin;
        e.homeMark = &g_ProfileHomeMark;
        e.editedFigure = &s_ProfileFigure;
    }
    e.petButton->SetPosition(float(e.petX), float(e.petY));
    // Noting the index now keeps the first update from taking it for a new choice and copying the
    // preview again.
    e.lastSeenIndex = e.currentIndex ? *e.currentIndex : -1;
    const int32_t unit = Menu_GetLookEditorUnit();
    // The caller's looks are corrected in place, and before the preview is copied further down, so
    // the preview starts from parts the unit can wear.
    for (int f = 0; f < 2; ++f)
        if (SUnitLook* l = CallerLook(f))
            ValidateAgainstUnit(f == 1 && unit == 20018 ? 20017 : unit, *l);
    const int lx = e.previewX + 83;
    // The four lists stand 47 apart: -22, 25, 72 and 119 below the preview's point.
    e.lists[kPoseList].SetPosition(lx, e.previewY - 22);
    e.lists[kColourList].SetPosition(lx, e.previewY + 25);
    e.lists[kHairList].SetPosition(lx, e.previewY + 72);
    e.lists[kAccessoryList].SetPosition(lx, e.previewY + 119);
    for (CLookOptionList& l : e.lists)
        l.Close();
    // Outfit 3 on the first look locks the three lists and clears colour, hair and hat on both
    // looks.
    if (SUnitLook* first = CallerLook(0); first && first->extraValue == 3) {
        SetListsEnabled(false, false, false);
        for (int f = 0; f < 2; ++f)
            if (SUnitLook* l = CallerLook(f))
                ClearColourHairHat(*l);
    }
    CopyPreviewFromCaller();
    BuildTooltips();
}

void Menu_SetLookEditorUnit(int32_t unit, bool keepPet)
{
    SLookEditor& e = E();
    for (CLookOptionList& l : e.lists) {
        // The entries depend on the unit, so all four lists are built anew and switched on; the
        // steps below then switch off those that do not apply.
        l.Rebuild(unit);
        l.enabled = 1;
        l.Close();
    }
    if (e.currentIndex && *e.currentIndex >= 0 && *e.currentIndex < int(e.units.size()))
        e.units[size_t(*e.currentIndex)] = unit;
    // The copy has to come before the event accessory, which writes the hat and the outfit into
    // the caller's looks and the preview alike.
    CopyPreviewFromCaller();
    ApplyEventAccessory(unit);
    for (int f = 0; f < 2; ++f)
        if (const SUnitLook* l = CallerLook(f); l && l->extraValue == 3)
            SetListsEnabled(false, false, false);
    RefreshPreview();
    e.outfits = Db_GetAvailableOutfits(unit, true);
    // There are five outfit places in the layout, so further outfits are dropped.
    if (e.outfits.size() > 5)
        e.outfits.resize(5);
    if (keepPet) {
        if (e.petId != -1 && !Shop_IsPetOwned(e.petId))
            e.petId = -1;
    } else {
        // In the profile the save's choice is cleared together with the editor's pet, so the two
        // do not differ. In the room only the editor's pet is cleared here.
        e.petId = -1;
        if (e.mode == LOOK_EDITOR_PROFILE)
            g_SaveData.SelectedPet = -1;
    }
}

bool Menu_UpdateLookEditorOutfits(int32_t unit, SInputState& input)
{
    SLookEditor& e = E();
    // With fewer than two outfits there is nothing to choose. An open dice tooltip also blocks the
    // outfits.
    if (e.outfits.size() < 2 || (e.diceTooltip && e.diceTooltip->IsVisible()))
        return false;
    if (input.leftButton != INPUT_PRESSED)
        return false;
    for (int k = 0; k < int(e.outfits.size()); ++k) {
        int x = 0, y = 0;
        Menu_GetLookEditorOutfitPlace(k, x, y);
        // The box reaches just under 28 above and below the place, and the places are 56 apart, so
        // neighbouring boxes do not overlap.
        if (!Inside(input.pointerX, input.pointerY, x - 1, y - 28, x + 53, y + 28))
            continue;
        // The press is used up before the checks, so a refused outfit does not pass the click on
        // to something else.
        input.leftButton = INPUT_HELD;
        const int32_t o = e.outfits[size_t(k)];
        // A unit that must wear the event accessory cannot take an outfit that does not allow hat
        // 18. Without this test ApplyEventAccessory would set the outfit back to 0 right after the
        // choice.
        if (Game_UsesStatHat(unit) && !Db_IsHatAllowedWithOutfit({unit, 18, o})) {
            Snd_PlayEffect(2);
            return false;
        }
        SUnitLook* look = CallerLook(Figure());
        if (!look || !RosterKnown()) {
            Snd_PlayEffect(2);
            return false;
        }
        Snd_PlayEffect(1);
        // Hat and colour give way to the new outfit, each going back to its default if the outfit
        // does not allow it.
        if (!Db_IsHatAllowedWithOutfit({unit, look->hat, o}))
            look->hat = -1;
        if (!Db_IsColourAllowedWithOutfit(look->colourVariant, o))
            look->colourVariant = 0;
        if (o == 3) {
            SetListsEnabled(false, false, false);
            ClearColourHairHat(*look);
        } else {
            SetListsEnabled(true, true, true);
        }
        look->extraValue = o;
        ApplyEventAccessory(unit);
        e.previewLooks[Figure()] = *look;
        RefreshPreview();
        return true;
    }
    return false;
}

namespace {

// The pet panel's box begins 50 above its place.
constexpr int kPetPanelAbove = 50;


// What the pet panel writes: in the room, the editor's pet and the room unit's.
void InstallPetPanelCalls()
{
    // The callbacks capture nothing and read g_LookEditor when they are called, so they follow a
    // later change of mode or of the room's unit pointer.
    g_PetPanelCalls.editsRoom = [] { return E().mode == LOOK_EDITOR_ROOM; };
    g_PetPanelCalls.editorPet = [] { return E().petId; };
    g_PetPanelCalls.storeRoomPet = [](int32_t pet) {
        SLookEditor& editor = E();
        editor.petId = pet;
        if (editor.callerPet)
            *editor.callerPet = pet;
    };
}

} // namespace

uint8_t Menu_UpdateLookEditor(int32_t unit, SInputState& input)
{
    SLookEditor& e = E();
    if (unit == 0)
        unit = Menu_GetLookEditorUnit();
    // Ends the one-update pause that UpdateLists marks with -2 after a list has closed.
    if (e.openList == -2)
        e.openList = -1;
    // The caller can choose another unit between updates. The preview looks are then copied again,
    // but the figure is not loaded here.
    if (e.currentIndex && *e.currentIndex != e.lastSeenIndex) {
        e.lastSeenIndex = *e.currentIndex;
        CopyPreviewFromCaller();
    }
    // The shop's pet panel, while open, takes the editor's input.
    CPetSelectPanel& panel = Shop_GetPetSelectPanel();
    if (panel.IsOpen()) {
        panel.Update(input);
        // In the room the choice arrives through storeRoomPet; in the other mode it is copied from
        // the panel here.
        if (panel.TakeChosenFlag() && e.mode != LOOK_EDITOR_ROOM)
            e.petId = panel.GetSelectedPet();
        // Only a fresh press is turned into a held button; other states pass through, so a release
        // can still be seen afterwards.
        input.leftButton = input.leftButton == INPUT_PRESSED ? INPUT_HELD : input.leftButton;
        input.rightButton = input.rightButton == INPUT_PRESSED ? INPUT_HELD : input.rightButton;
        return 0;
    }
    e.petButtonEnabled = panel.IsAvailable() ? 1 : 0;
    if (e.petButton) {
        e.petButton->SetEnabled(e.petButtonEnabled != 0);
        e.petButton->Update(input);
        if (e.petButton->IsClicked()) {
            // The callbacks are set before the panel opens, since through them it learns the mode
            // and the editor's pet.
            InstallPetPanelCalls();
            Snd_PlayEffect(1);
            // The panel opens at the button's place, moved left and up as far as it needs to stay
            // whole on the screen (its box runs its width to the right of it and 360 below it).
            const int px = std::max(0, std::min(e.petX, g_ResolutionWidth - kPetPanelWidth));
            const int below = kPetPanelHeight - kPetPanelAbove;
            const int py = std::max(kPetPanelAbove, std::min(e.petY, g_ResolutionHeight - below));
            panel.Open(px, py, false);
            input.leftButton = INPUT_HELD;
            return 0;
        }
    }
    // Lists, tooltips and outfits come before Click because each may use up the press; Click gets
    // only what is left. Hints runs after the lists so that it knows whether one is open, and
    // before Click, which acts on the hint.
    UpdateLists(input);
    Hints(input);
    UpdateTooltips(input);
    Menu_UpdateLookEditorOutfits(unit, input);
    if (input.leftButton == INPUT_PRESSED)
        Click(input);
    // A right click closes the editor only when nothing else could claim it: no list is open or
    // was closed in this update, no tooltip is shown and the pointer is over nothing that gives a
    // hint.
    if (input.rightButton == INPUT_PRESSED && e.openList == -1 && e.hint == LOOK_HINT_NONE && !TooltipShown()) {
        Snd_PlayEffect(2);
        e.open = 0;
        input.rightButton = INPUT_HELD;
    }
    return 0;
}
