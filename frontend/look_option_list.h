// The look editor's drop-down option lists: a header button that opens a grid of icons above
// itself, one list for each of the pose, the unit colour, the hair colour and the accessory of a
// unit's look. Hovering an icon reports its value (the editor previews it), clicking an unlocked
// icon chooses it; the builders decide per unit which values are offered and which are unlocked.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_look.h"
#include "shell/base/input_records.h"

enum ELookOptionKind : int32_t {
    LOOK_OPTION_POSE = 1,
    LOOK_OPTION_COLOUR = 3,
    LOOK_OPTION_HAIR = 4,
    LOOK_OPTION_ACCESSORY = 5,
};

// Update results besides a hovered value (0..89, -1 for "none") and a chosen one (value + 100).
enum ELookOptionResult : int32_t {
    LOOK_OPTION_NOTHING = 1000,
    LOOK_OPTION_HEADER_HOVERED = 2000,
    LOOK_OPTION_OPENED = 2001,
    LOOK_OPTION_CLOSED = 2002,
};

constexpr int kLookOptionHeaderWidth = 166;
constexpr int kLookOptionHeaderHeight = 43;
constexpr int kLookOptionPitch = 42;
constexpr int kLookOptionIcon = 36;

struct SLookOptionEntry {
    int32_t kind = 0;
    int32_t unitId = 0;
    int32_t value = 0;  // the look field's value, -1 for "none"
    int32_t group = 0;  // stored with the entry, not read by the list
    uint8_t unlocked = 0;
};

class CLookOptionList {
public:
    CLookOptionList() = default;
    CLookOptionList(int32_t kind, int32_t unit, int x, int y);

    // A new unit: the entries built again and laid out.
    void Rebuild(int32_t unit);
    void SetPosition(int x, int y);
    // LOOK_OPTION_* or a hovered value or a chosen value + 100; consumes the clicks it acts on.
    int Update(SInputState& input);
    // The header and, while open, the icons; `look` marks the current value and the disabled icons.
    void Draw(const SUnitLook& look) const;

    // The icon's screen rectangle (left, top) of entry i.
    void GetIconPosition(int i, int& x, int& y) const;
    // The entry index under the point, -1 for none.
    int FindIcon(int x, int y) const;
    void Close() { m_Open = 0; }

    int32_t kind = 0;
    int32_t unitId = 0;
    int32_t headerX = 0, headerY = 0;
    std::vector<SLookOptionEntry> entries;
    int32_t popupX = 0, popupY = 0;
    int32_t popupWidth = 0, popupHeight = 0;
    uint8_t m_Open = 0;
    uint8_t enabled = 1;
    int32_t lastResult = LOOK_OPTION_NOTHING;
    int32_t columns = 9;
    int32_t hoveredIcon = -1;

private:
    void Layout();
};

// The entries a unit is offered for a kind, in order, with their unlocked flags. An unknown unit
// (no roster place) gets every value locked but "none" and the default colour.
std::vector<SLookOptionEntry> Menu_BuildLookOptions(int32_t kind, int32_t unit);
// Whether the icon of a value is shown disabled with the look (not selectable by the editor).
bool Menu_IsLookOptionDisabled(int32_t kind, int32_t unit, int32_t value, const SUnitLook& look);
// The icon's face in the editor atlas (left, top of a 36 x 40 cell).
void Menu_GetLookOptionFace(int32_t kind, int32_t unit, int32_t value, int& x, int& y);
// The look field of the kind.
int32_t Menu_GetLookField(const SUnitLook& look, int32_t kind);
void Menu_SetLookField(SUnitLook& look, int32_t kind, int32_t value);
