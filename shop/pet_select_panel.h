// The pet select panel: a pop-up with a 4 x 4 grid (no pet, then fifteen pets a page), a large
// preview of the hovered or chosen pet with its rarity stars, name and description, page buttons
// past fifteen pets and two sort buttons. In the normal mode (from the look editor's pet button)
// a click stores the player's pet; in the exchange mode (from the arcade) it lists the pets held
// twice and the arcade reads the choice and the exchange button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/ui/basic_sprite.h"
#include "frontend/ui/button.h"
#include "frontend/ui/label_button.h"

struct SInputState;

constexpr int kPetPanelWidth = 615;
constexpr int kPetPanelHeight = 410;
constexpr int kPetPanelPageSize = 15;

// What the panel needs of the look editor, which opens it (installed by the editor).
struct SPetPanelCalls {
    std::function<bool()> editsRoom;           // the editor edits the room screen's looks
    std::function<int32_t()> editorPet;        // the editor's pet
    std::function<void(int32_t)> storeRoomPet; // into the editor's pet and the room's look entry
};
extern SPetPanelCalls g_PetPanelCalls;

struct SPetSelectEntry {
    explicit SPetSelectEntry(int32_t pet, bool emptyCell = false);
    void Draw(uint32_t colour);

    bool empty = false;
    int32_t petId = -1;
    int32_t rarity = 0;
    std::string count; // the number held, when more than one
    CBasicSprite icon;
    CQZALabelButton button;
};

class CPetSelectPanel {
public:
    void Open(int x, int y, bool exchange);
    // The exchange button's click in the exchange mode, else false.
    bool Update(const SInputState& input);
    void Draw();
    void Close();
    bool IsOpen() const { return open; }
    bool TakeChosenFlag();
    int32_t GetSelectedPet() const { return selectedPet; }
    bool ConsumeExchangeClick();
    bool IsAvailable() const { return true; }

    void ShowPage(bool resort);
    void BuildEntries(const std::vector<int32_t>& ids);
    void NextPage();
    int GetPageCount() const;
    bool IsOnLastPage() const;
    int FindPageOfPet(int32_t pet) const;
    // Mode 0 by name, 1 by rarity; descending reverses the list.
    void Sort(int mode, bool descending);
    void SetRarityBadge(int32_t rarity);

    bool sortDescending = false;
    bool open = false;
    bool exchangeMode = false;
    bool chosen = false;
    bool exchangeClicked = false;
    int page = 0;
    int32_t selectedPet = -1;
    int32_t hoveredPet = -1;
    float x = 0, y = 0, z = 0;
    CButton area;
    CBasicSprite previewShadow, stars, rarityBadge;
    CQZALabelButton exchangeButton, pageCaption, nameLabel, descriptionLabel;
    std::vector<int32_t> pets;
    // Entries are anchored to one another: they keep their addresses until the page is rebuilt.
    std::vector<std::unique_ptr<SPetSelectEntry>> entries;
    std::vector<std::unique_ptr<CQZALabelButton>> pageButtons;
    std::vector<std::unique_ptr<CQZALabelButton>> sortButtons;
};

CPetSelectPanel& Shop_GetPetSelectPanel();
bool Shop_GetSecondByte(const CPetSelectPanel& panel);
// The pets the normal mode lists: 0, then every pet whose item is held.
std::vector<int32_t> Shop_ListOwnedPets();
