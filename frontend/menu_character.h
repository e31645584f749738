// The full-body figure of a unit outside a match (main menu, save slots, character select, look
// editor, shop, results): a short list of looks, one entry or two for the paired units, with one
// loaded graphics set per entry, drawn into a rectangle by pose in one of four layouts.
#pragma once

#include <cstdint>
#include <vector>

#include "database/unit_figure_drawing.h"
#include "database/unit_graphics.h"
#include "database/unit_look.h"

constexpr int kMenuFigureSets = 2;
constexpr int32_t kFigureNoPose = 12; // drawn without a body layer; never replaced

class CMenuCharacter {
public:
    CMenuCharacter();
    virtual ~CMenuCharacter() = default;

    // Brings the entry into the allowed ranges (pose, colour, hair, hat, outfit and what the
    // outfit allows).
    virtual void ValidateLook(SUnitLookEntry& entry);
    // Validates the entries in the caller's list, loads one graphics set per entry (the first two
    // entries; an entry with no valid unit leaves its set empty and is logged once) and keeps a
    // copy. `loadOption` 1 loads every pose, 0 only the look's pose.
    virtual void SetLooks(std::vector<SUnitLookEntry>& list, int loadOption);
    void SetLooks(std::vector<SUnitLookEntry>&& list, int loadOption) { SetLooks(list, loadOption); }
    // Releases every loaded set and empties the look list.
    virtual void Clear();
    // Compares each new entry with the stored one and reloads only what changed, then keeps a
    // copy of the new list.
    virtual void LoadGraphics(std::vector<SUnitLookEntry>& list);
    void LoadGraphics(std::vector<SUnitLookEntry>&& list) { LoadGraphics(list); }
    // Draws the figures: `poseOverride` -1 draws each entry's own pose; layout 0 (plain), 1 (the
    // save slots: never enlarged, the pair moved into its window), 3 and 4 (the look editor: the
    // partner only, the first figure only).
    virtual void Draw(const SFigureRect& source, const SFigureRect& destination, int32_t poseOverride,
                      uint32_t colour, int blendMode, int layout, bool withPet);

    const std::vector<SUnitLookEntry>& GetLooks() const { return m_Looks; }
    const SUnitGraphics& GetGraphics(int i) const { return m_Sets[i]; }

protected:
    SUnitGraphics m_Sets[kMenuFigureSets];
    std::vector<SUnitLookEntry> m_Looks;
};

// The five figures shared by the look editor, the room and the profile screens (the main menu's
// profile figure is g_MainMenuCharacter, frontend/menu_interactable_character.h).
extern CMenuCharacter g_SharedCharacterFigures[5];

// Clear on the main menu's figure, then on each shared figure.
void Menu_ClearSharedCharacterFigures();
