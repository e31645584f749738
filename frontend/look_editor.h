// The look editor: the panel on which a player dresses the unit that stands for them (pose,
// colours, hair, accessory, alternate outfit, pet, dice skin, home mark) with seven saved look
// presets per unit. The room opens it over itself (room mode), the profile screen inside its
// avatar page (profile mode). It owns none of the values it edits: it writes through pointers to
// the caller's looks, dice skin, home mark and edited figure, and its preview figure shows every
// change at once, also while an option is only hovered.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/look_option_list.h"
#include "database/unit_look.h"
#include "shell/base/input_records.h"

class CQZAItemSelectTooltip;
class CQZALabelButton;
class CTexture;

enum ELookEditorMode : uint8_t {
    LOOK_EDITOR_PROFILE = 0,
    LOOK_EDITOR_ROOM = 1,
};

// Hint codes of the editor's update.
enum ELookEditorHint : int32_t {
    LOOK_HINT_NONE = 0,
    LOOK_HINT_CHANGE_UNIT = 4000,
    LOOK_HINT_DICE = 4008,
    LOOK_HINT_SWITCH_FIGURE = 4009,
    LOOK_HINT_HOME_MARK = 4010,
    LOOK_HINT_CLOSE = 4100,
    LOOK_HINT_PRESET = 5000, // + preset 0..6
    LOOK_HINT_SAVE = 5060,
    LOOK_HINT_LOAD = 5070,
};

constexpr int kLookEditorLists = 4;
constexpr int kLookEditorPresets = 7;

struct SLookEditor {
    SLookEditor();
    ~SLookEditor();
    SLookEditor(SLookEditor&&) noexcept;
    SLookEditor& operator=(SLookEditor&&) noexcept;

    CTexture* atlas = nullptr;
    // Unit colour, hair colour, accessory, pose.
    CLookOptionList lists[kLookEditorLists];
    std::unique_ptr<CQZAItemSelectTooltip> diceTooltip;
    std::unique_ptr<CQZAItemSelectTooltip> homeMarkTooltip;
    // "Pet": on only with the inventory's items; it would open the shop's pet panel.
    std::unique_ptr<CQZALabelButton> petButton;
    int32_t hint = LOOK_HINT_NONE;
    int32_t openList = -1; // -2: closed in this frame
    uint8_t mode = LOOK_EDITOR_ROOM;
    uint8_t open = 0;
    uint8_t saveMode = 0;
    // The caller's state.
    SUnitLook* looks = nullptr; // two: the unit and its partner
    int32_t* diceSkin = nullptr;
    int32_t* editedFigure = nullptr;
    std::vector<int32_t> units;
    int32_t* currentIndex = nullptr;
    int32_t* homeMark = nullptr;
    int32_t* callerPet = nullptr; // the room's pet, or the save's pet choice
    int32_t lastSeenIndex = -1;
    std::vector<int32_t> outfits;
    SUnitLook previewLooks[2];
    // Layout.
    int32_t previewX = 0, previewY = 0;
    int32_t switchX = 0, switchY = 0;
    int32_t diceX = 0, diceY = 0;
    int32_t homeMarkX = 0, homeMarkY = 0;
    int32_t closeX = 0, closeY = 0;
    int32_t petX = 0, petY = 0;
    int32_t presetX = 0, presetY = 0;
    int32_t outfitX = 0;
    int32_t outfitY[5] = {};
    int32_t petId = -1;
    uint8_t petInitialised = 0;
    uint8_t petButtonEnabled = 0;
};
extern SLookEditor g_LookEditor;

// Prepares the editor for the caller's state: the room's local seat (room mode) or the profile's
// unit (profile mode). The caller sets `open` when it shows the editor.
void Menu_OpenLookEditor(uint8_t mode);
// Shows another unit (after the unit picker's pick, and for the callers).
void Menu_SetLookEditorUnit(int32_t unit, bool keepPet);
// Per frame; the buttons of `input` are consumed where the editor acts on them. The result is
// the room's own update result (always 0: the editor reports its close through `open`).
uint8_t Menu_UpdateLookEditor(int32_t unit, SInputState& input);
void Menu_DrawLookEditor(int32_t unit, int32_t frameCounter);
// The unit at the current index, 0 when the list is empty.
int32_t Menu_GetLookEditorUnit();
// The outfit buttons; whether an outfit was chosen.
bool Menu_UpdateLookEditorOutfits(int32_t unit, SInputState& input);

// The figure of a pair being edited (0 without a caller).
int32_t Menu_GetLookEditorFigure();
// The roster place whose presets the edited figure uses; -1 for a unit without one.
int32_t Menu_GetLookEditorRoster();
// The outfit button of outfit place k (its centre left edge).
void Menu_GetLookEditorOutfitPlace(int k, int& x, int& y);
// The list index of a kind in `lists`.
int Menu_GetLookEditorListIndex(int32_t kind);
// The column of the unit's outfit icons in the editor atlas (its place among the units with
// alternate outfits, in id order); -1 for a unit without them.
int Menu_GetOutfitIconColumn(int32_t unit);
