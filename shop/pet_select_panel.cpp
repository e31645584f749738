/*
 * Lists the player's pets, cuts the list into pages of cells and turns clicks into a stored
 * choice. Open gathers and sorts the ids, and ShowPage rebuilds the cells from the slice of pets
 * that page selects, so a new page or order shows up through that call. Update turns input into
 * selectedPet, hoveredPet and two one-shot flags, which TakeChosenFlag and ConsumeExchangeClick
 * hand out once. Draw works from the same state and writes hoveredPet itself when nothing is
 * hovered, a value the next Update clears. Cells and preview share one graphics slot, so the pet
 * is attached again before it is drawn.
 */
#include "shop/pet_select_panel.h"

#include <algorithm>
#include <cmath>

#include "database/pet_table.h"
#include "engine/debug_log.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/window_box.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/menu_event_textures.h"
#include "shell/save_data.h"
#include "shop/arcade_texts.h"
#include "shop/inventory/steam_inventory.h"
#include "shop/pet_graphics.h"
#include "shop/pet_ownership.h"
#include "sound/effect_table.h"
#include "text/font_slots.h"

// The functions are empty until installed, and calling an empty std::function throws, so the code
// here tests each one before the call.
SPetPanelCalls g_PetPanelCalls;

namespace {

constexpr uint32_t kGrey = 0xFF505050u;

// Byte order of the names, then the shorter name, then the lower id: "Cat" comes before "Cats",
// and two pets of the same name keep a fixed order between them.
bool LessByName(int32_t a, int32_t b)
{
    const std::string& na = Shop_GetPetInfo(Shop_GetPetKind(a)).name;
    const std::string& nb = Shop_GetPetInfo(Shop_GetPetKind(b)).name;
    const size_t n = std::min(na.size(), nb.size());
    // Bytes compare as unsigned, so those above 0x7F, as in accented UTF-8 letters, sort after
    // ASCII even where char is signed. Case counts too: "Z" (0x5A) comes before "a" (0x61).
    for (size_t i = 0; i < n; ++i)
        if (na[i] != nb[i])
            return static_cast<unsigned char>(na[i]) < static_cast<unsigned char>(nb[i]);
    if (na.size() != nb.size())
        return na.size() < nb.size();
    return a < b;
}

// Equal rarities put the higher id first. Sort reverses the whole list for descending order, which
// then gives the highest rarity first with ids rising inside it.
bool LessByRarity(int32_t a, int32_t b)
{
    const int32_t ra = Shop_GetPetRarity(a), rb = Shop_GetPetRarity(b);
    return ra != rb ? ra < rb : a > b;
}

// Uses a button as plain text, so its pulse and hover highlight are switched off.
void Label(CQZALabelButton& label, const std::string& text, uint32_t colour)
{
    label.SetSkin(kOwnImageStyle);
    label.SetPulse(false);
    label.SetHoverHighlight(false);
    label.SetFont(g_FontSystemLarge);
    label.SetCaption(text, 1.0f, 1.0f, 1.0f);
    label.SetCaptionColor(colour);
}

// An anchored button is placed when it is drawn; the panel places it at once as well, so that its
// hit tests hold before the first frame.
void Anchor(CQZALabelButton& button, const CQZALabelButton& parent, int index, float ox, float oy)
{
    // The button keeps a pointer to its parent, so the parent must stay at its address for as long
    // as the button is used.
    button.SetAnchor(&parent, index, ox, oy, 0.0f);
    const float* d = g_AnchorDirections[index];
    // Centres lie half of both sizes plus the gap apart: two buttons 40 wide with ox 20 and a
    // direction of 1 end up 60 apart. A zero direction component drops the gap on that axis, which
    // is why callers can pass the same value for both.
    button.SetPosition(parent.GetX() + (parent.GetWidth() + button.GetWidth()) * 0.5f * d[0] + ox * d[0],
                       parent.GetY() + (parent.GetHeight() + button.GetHeight()) * 0.5f * d[1] + oy * d[1]);
}

bool EditsRoom()
{
    return g_PetPanelCalls.editsRoom && g_PetPanelCalls.editsRoom();
}

} // namespace

// Maps item definitions to pet ids: 8000..8035 become pets 1..36, 1 and up become 37 and up, and
// 8036..8041 become 8000..8005. The list starts with pet 0 whatever is held, so it is never empty.
std::vector<int32_t> Shop_ListOwnedPets()
{
    const CSteamInventory& inventory = Shop_GetSteamInventory();
    std::vector<int32_t> list{0};
    for (int32_t def = 1; def <= kMaxPetItemDef; ++def)
        if (inventory.HasItem(def))
            list.push_back(def + 36);
    for (int32_t def = 8000; def <= 8041; ++def)
        if (inventory.HasItem(def))
            list.push_back(def < 8036 ? def - 7999 : def - 36);
    return list;
}

// Makes three kinds of cell: a pet, the "X" cell for no pet (-1), and a filler (-1 with emptyCell)
// that does not shift under the mouse. Code that tests petId alone cannot tell the last two apart.
SPetSelectEntry::SPetSelectEntry(int32_t pet, bool emptyCell) : empty(emptyCell), petId(pet)
{
    button.SetSkin(23);
    button.SetPulse(false);
    button.SetHoverHighlight(false);
    button.SetHoverShift(!emptyCell, 0.0f, -1.0f, 0.0f);
    button.SetCaptionColor(0xFF505050u);
    if (pet == -1 && !emptyCell) {
        button.SetFont(g_FontSystemLarge);
        button.SetCaption("X", 1.0f, 1.0f, 1.0f);
    }
    // Without a pet record the cell keeps rarity 0, a blank count and an unset icon.
    if (!Shop_FindPet(pet))
        return;
    SPetRecord& record = Shop_GetPetRecord(pet);
    record.EnsurePose(0, true);
    rarity = record.rarity;
    const int32_t def = Shop_GetPetItemDef(pet);
    const uint32_t held = def ? Shop_GetSteamInventory().GetItemCount(def) : 0;
    if (held > 1)
        count = std::to_string(held);
    icon.SetSourceRect(float(record.iconX), float(record.iconY), 52.0f, 52.0f);
    // The 52-pixel picture is shown at 90 percent, 46.8, with the pivot at half of that so it sits
    // centred on the button.
    icon.SetSize(46.8f, 46.8f, 0.0f);
    icon.SetPivot(23.4f, 23.4f, 0.0f);
}

// The icon sprite is not drawn here; it turns the button's current position into a screen
// rectangle, into which the pet's layers are drawn.
void SPetSelectEntry::Draw(uint32_t colour)
{
    button.Draw();
    if (petId == -1)
        return;
    float bx = 0, by = 0, bz = 0;
    button.GetDrawPosition(bx, by, bz);
    icon.SetPosition(bx, by);
    const SIntRect r = icon.GetScreenRect();
    // The slot is shared with the other cells and the preview, so this pet has to be attached
    // right before its layers are drawn.
    Shop_AttachPetGraphics(kPetSlotPanel, petId);
    const SPetRecord& record = Shop_GetPetRecord(petId);
    Shop_DrawPetLayers(kPetSlotPanel, float(record.iconX), float(record.iconY), 52.0f, 52.0f, float(r.left),
                       float(r.top), float(r.right), float(r.bottom), 0, colour, 1);
}

CPetSelectPanel& Shop_GetPetSelectPanel()
{
    static CPetSelectPanel panel;
    return panel;
}

// Returns the open flag, the same answer as IsOpen.
bool Shop_GetSecondByte(const CPetSelectPanel& panel)
{
    return panel.open;
}

// Does nothing while the panel is open. The mode and position must be set before the first
// ShowPage, because BuildEntries reads exchangeMode, x and y.
void CPetSelectPanel::Open(int px, int py, bool exchange)
{
    if (open)
        return;
    exchangeMode = exchange;
    sortDescending = false;
    exchangeClicked = false;
    Arcade_LoadTexts();
    exchangeButton = CQZALabelButton();
    exchangeButton.SetSkin(0);
    exchangeButton.SetCaption(Arcade_GetText(kArcadeTextExchange), 1.0f, 1.0f, 1.0f);
    exchangeButton.SetCaptionColor(0xFF606060u);
    previewShadow = CBasicSprite();
    previewShadow.LoadTexture("shop/petselect_preview_shadow");
    previewShadow.SetPivot(previewShadow.GetWidth() * 0.5f, previewShadow.GetHeight() * 0.5f, 0.0f);
    stars = CBasicSprite();
    stars.LoadTexture("shop/petselect_icons");
    stars.SetSourceRect(0, 40, 41, 41);
    stars.SetSize(41, 41, 0);
    stars.SetPivot(20.5f, 20.5f, 0);
    rarityBadge = CBasicSprite();
    // The badge borrows the texture of stars rather than loading its own; Close therefore releases
    // it through stars and just clears the badge's reference.
    rarityBadge.SetTexture(stars.GetTexture());
    x = float(px), y = float(py), z = 0;
    // Covers the same rectangle as the window box in Draw and serves to tell clicks inside the
    // panel from those outside.
    area = CButton();
    area.SetPosition(x, y - 50.0f);
    area.SetSize(kPetPanelWidth, kPetPanelHeight, 0);
    area.SetColor(0);

    std::vector<int32_t> list = exchangeMode ? Shop_ListDuplicatePets() : Shop_ListOwnedPets();
    // Can happen in the exchange mode alone, since the owned list holds at least pet 0. Close
    // undoes the mode and releases the textures loaded above.
    if (list.empty()) {
        Eng_DebugLog("Pets: no pet is held twice; the exchange panel stays shut.");
        Close();
        return;
    }
    pets = std::move(list);
    page = 0;
    // The cells must exist before the sort buttons are placed, as the first of those takes its
    // position from entries[0].
    ShowPage(false);
    pageButtons.clear();
    // Sixteen pets are the first number that needs a second page. With fewer, pageButtons stays
    // empty and Draw leaves out the page caption as well.
    if (pets.size() >= 16) {
        auto previous = std::make_unique<CQZALabelButton>();
        previous->SetSkin(27);
        previous->SetPosition(x + kPetPanelWidth * 0.14f, y + kPetPanelHeight * 0.77f);
        auto next = std::make_unique<CQZALabelButton>();
        next->SetSkin(26);
        // Moving the unique_ptr into the vector afterwards does not move the button itself, so the
        // anchor to previous holds.
        Anchor(*next, *previous, 3, 50.0f, 50.0f);
        pageButtons.push_back(std::move(previous));
        pageButtons.push_back(std::move(next));
    }
    sortButtons.clear();
    for (int k = 0; k < 2; ++k) {
        auto b = std::make_unique<CQZALabelButton>();
        b->SetSkin(37 + k);
        b->SetPulse(false);
        b->SetHoverHighlight(false);
        b->SetHoverShift(true, 0.0f, -0.6f, 0.0f);
        // Copies the coordinates instead of anchoring to the cell, because the cells are destroyed
        // whenever a page is rebuilt while the sort buttons stay.
        if (k == 0)
            b->SetPosition(entries[0]->button.GetX() + 15.0f, entries[0]->button.GetY() - 60.0f);
        else
            Anchor(*b, *sortButtons[0], 3, 5.0f, 0.0f);
        sortButtons.push_back(std::move(b));
    }
    if (exchangeMode)
        selectedPet = -1;
    else if (EditsRoom() && g_PetPanelCalls.editorPet)
        selectedPet = g_PetPanelCalls.editorPet();
    else
        selectedPet = g_SaveData.SelectedPet;
    std::stable_sort(pets.begin(), pets.end(), LessByName);
    ShowPage(false);
    // Turns to the page with the current pet. FindPageOfPet gives 0 both for the first page and
    // for a pet not in the list, and page 0 is already shown.
    if (selectedPet != -1) {
        const int found = FindPageOfPet(selectedPet);
        if (found != 0) {
            page = found;
            ShowPage(false);
        }
    }
    descriptionLabel = CQZALabelButton();
    Label(descriptionLabel, std::string(), kGrey);
    nameLabel = CQZALabelButton();
    Label(nameLabel, std::string(), kGrey);
    open = true;
    Eng_DebugLog("Pets: the pet panel opens with %d pets on page %d.", int(pets.size()), page + 1);
}

// Resets selectedPet too, so a caller has to read the choice before the panel closes. The chosen
// flag is left as it is.
void CPetSelectPanel::Close()
{
    open = false;
    exchangeMode = false;
    page = 0;
    selectedPet = -1;
    hoveredPet = -1;
    previewShadow.ReleaseTexture();
    stars.ReleaseTexture();
    rarityBadge.SetTexture(nullptr);
}

// Reading the flag clears it, so one choice is reported once.
bool CPetSelectPanel::TakeChosenFlag()
{
    const bool was = chosen;
    chosen = false;
    return was;
}

bool CPetSelectPanel::ConsumeExchangeClick()
{
    if (!exchangeClicked)
        return false;
    exchangeClicked = false;
    Snd_PlayEffect(1);
    return true;
}

// Rounds up: 15 pets give 29 / 15 = 1 page, 16 give 30 / 15 = 2, and an empty list gives 0.
int CPetSelectPanel::GetPageCount() const
{
    return int((pets.size() + kPetPanelPageSize - 1) / kPetPanelPageSize);
}

bool CPetSelectPanel::IsOnLastPage() const
{
    return page == GetPageCount() - 1;
}

void CPetSelectPanel::NextPage()
{
    if (page < GetPageCount() - 1) {
        ++page;
        ShowPage(false);
    }
}

int CPetSelectPanel::FindPageOfPet(int32_t pet) const
{
    for (size_t i = 0; i < pets.size(); ++i)
        if (pets[i] == pet)
            return int(i / kPetPanelPageSize);
    return 0;
}

// Rebuilds the cells for the current page; a page beyond the list leaves the old cells standing.
// Pointers to earlier entries are dead afterwards.
void CPetSelectPanel::ShowPage(bool resort)
{
    const size_t first = size_t(std::max(page, 0)) * kPetPanelPageSize;
    if (first >= pets.size())
        return;
    const size_t n = std::min<size_t>(kPetPanelPageSize, pets.size() - first);
    BuildEntries(std::vector<int32_t>(pets.begin() + long(first), pets.begin() + long(first + n)));
    // The sort changes which pets belong on this page, so the page is built again; passing false
    // stops the recursion after one step.
    if (resort) {
        std::stable_sort(pets.begin(), pets.end(), LessByName);
        ShowPage(false);
        return;
    }
    pageCaption = CQZALabelButton();
    Label(pageCaption, std::to_string(page + 1) + "/" + std::to_string(GetPageCount()), 0xFF606060u);
}

// Fills sixteen cells: index 0 is the no-pet cell, ids[i - 1] goes to cell i, and what is left
// over becomes filler.
void CPetSelectPanel::BuildEntries(const std::vector<int32_t>& ids)
{
    entries.clear();
    entries.push_back(std::make_unique<SPetSelectEntry>(-1));
    for (size_t i = 1; i < 16; ++i) {
        if (i - 1 < ids.size())
            entries.push_back(std::make_unique<SPetSelectEntry>(ids[i - 1]));
        else
            entries.push_back(std::make_unique<SPetSelectEntry>(-1, true));
    }
    // An exchange needs a real pet, so the no-pet cell cannot be picked there.
    if (exchangeMode)
        entries[0]->button.SetEnabled(false);
    // Must run in rising order, since Anchor computes from the parent's position. Cells 1 to 3
    // chain along the first row; from 4 on a cell hangs on the one four before it, so cell 9
    // follows cell 5.
    for (size_t i = 0; i < entries.size(); ++i) {
        CQZALabelButton& b = entries[i]->button;
        b.SetPosition(x + 50.0f, y + 50.0f);
        if (i >= 1 && i <= 3)
            Anchor(b, entries[i - 1]->button, 3, 20.0f, 20.0f);
        else if (i >= 4)
            Anchor(b, entries[i - 4]->button, 1, 20.0f, 20.0f);
    }
}

// The page number stays, so the same page shows other pets after a sort.
void CPetSelectPanel::Sort(int mode, bool descending)
{
    if (mode == 0)
        std::stable_sort(pets.begin(), pets.end(), LessByName);
    else if (mode == 1)
        std::stable_sort(pets.begin(), pets.end(), LessByRarity);
    if (descending)
        std::reverse(pets.begin(), pets.end());
    ShowPage(false);
}

// A rarity outside 0..4 keeps the source corner of the badge set before, at 19 x 20. The pivot
// follows the size, so the larger badge of rarity 4 stays centred too.
void CPetSelectPanel::SetRarityBadge(int32_t rarity)
{
    float sx = rarityBadge.GetSourceX(), sy = rarityBadge.GetSourceY(), w = 19, h = 20;
    switch (rarity) {
    case 0:
    case 1:
        sx = 58, sy = 11;
        break;
    case 2:
        sx = 91, sy = 11;
        break;
    case 3:
        sx = 122, sy = 11;
        break;
    case 4:
        sx = 156, sy = 9, w = 22, h = 23;
        break;
    default:
        break;
    }
    rarityBadge.SetSourceRect(sx, sy, w, h);
    rarityBadge.SetSize(w, h, 0);
    rarityBadge.SetPivot(w * 0.5f, h * 0.5f, 0);
}

// Returns true just in the update that sees the exchange button clicked.
bool CPetSelectPanel::Update(const SInputState& input)
{
    if (!open)
        return false;
    area.Update(input);
    // Comes before the buttons, so a click that closes the panel cannot pick or turn anything.
    if ((input.leftButton == INPUT_PRESSED && !area.HitTest(false)) || input.rightButton == INPUT_PRESSED) {
        Close();
        return false;
    }
    hoveredPet = -1;
    const SPetSelectEntry* picked = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        SPetSelectEntry& e = *entries[i];
        e.button.Update(input);
        // Fillers share petId -1 with the no-pet cell and are told apart by index.
        if (i != 0 && e.petId == -1)
            continue;
        if (e.button.IsClicked() && !picked)
            picked = &e;
        if (e.button.IsHovered())
            hoveredPet = e.petId;
    }
    // Handled before the page and sort buttons, because those rebuild entries and would leave
    // picked dangling.
    if (picked) {
        const int32_t pet = picked->petId;
        selectedPet = pet;
        if (!exchangeMode) {
            if (EditsRoom() && g_PetPanelCalls.storeRoomPet)
                g_PetPanelCalls.storeRoomPet(pet);
            else
                g_SaveData.SelectedPet = pet;
            Eng_DebugLog("Pets: pet %d chosen.", pet);
        }
        // The no-pet cell does store -1, but it does not raise chosen. Pet 0 counts as a pet here.
        if (pet != -1) {
            Snd_PlayEffect(1);
            if (!exchangeMode)
                chosen = true;
        } else {
            Snd_PlayEffect(2);
        }
        return false;
    }
    for (size_t k = 0; k < pageButtons.size(); ++k) {
        CQZALabelButton& b = *pageButtons[k];
        b.Update(input);
        // Undoes the disabling below, so a button clicked with no page in its direction looks
        // disabled until the next update.
        b.SetEnabled(true);
        if (!b.IsClicked())
            continue;
        if (k == 0 && page > 0) {
            --page;
            ShowPage(false);
            Snd_PlayEffect(4);
        } else if (k == 1 && !IsOnLastPage()) {
            NextPage();
            Snd_PlayEffect(4);
        } else {
            Snd_PlayEffect(2);
            b.SetEnabled(false);
        }
        break;
    }
    for (size_t k = 0; k < sortButtons.size(); ++k) {
        sortButtons[k]->Update(input);
        if (sortButtons[k]->IsClicked()) {
            // Both buttons share one direction flag. After Open, a first click on the name button
            // sorts Z to A; a click on the rarity button next flips the flag back and sorts lowest
            // first.
            sortDescending = !sortDescending;
            Sort(int(k), sortDescending);
            Snd_PlayEffect(1);
            break;
        }
    }
    if (!exchangeMode)
        return false;
    exchangeButton.Update(input);
    if (exchangeButton.IsClicked()) {
        exchangeClicked = true;
        return true;
    }
    return false;
}

void CPetSelectPanel::Draw()
{
    if (!open)
        return;
    Profile_DrawWindowBox(x, y - 50.0f, kPetPanelWidth, kPetPanelHeight);
    bool ticked = false;
    for (const auto& entry : entries) {
        SPetSelectEntry& e = *entry;
        e.Draw(0xFFFFFFFFu);
        if (e.empty)
            continue;
        float bx = 0, by = 0, bz = 0;
        e.button.GetDrawPosition(bx, by, bz);
        if (e.petId != -1) {
            SetRarityBadge(e.rarity);
            rarityBadge.SetPosition(bx + 20.0f, by + 20.0f);
            rarityBadge.Draw();
            if (e.petId != 0 && !e.count.empty()) {
                // nameLabel also writes the pet's name and the rarity text further down, so its
                // scale goes back to 1 after the small count.
                nameLabel.SetCaptionFollowsScale(false);
                nameLabel.SetCaption(e.count, 1.0f, 1.0f, 1.0f);
                nameLabel.SetCaptionColor(0xFFFFFFFFu);
                nameLabel.SetPosition(bx - 10.0f, by - 20.0f);
                nameLabel.SetScale(0.6f);
                nameLabel.Draw();
                nameLabel.SetScale(1.0f);
            }
        }
        // An exchange starts with selectedPet at -1, which would otherwise put the tick on the
        // no-pet cell.
        const bool eligible = !exchangeMode || e.petId != -1;
        if (!ticked && eligible && e.petId == selectedPet && g_UnitDetailPictures.customization) {
            ticked = true;
            // The 20 x 19 piece of the texture is drawn at 90 percent, 18 x 17.1.
            g_UnitDetailPictures.customization->Draw(CRect(bx + 11.0f, by - 28.55f, bx + 29.0f, by - 11.45f), 0.0f,
                                                     CRect(394.0f, 0.0f, 414.0f, 19.0f), 0xFFFFFFFFu, 1);
        }
    }
    for (const auto& b : pageButtons)
        b->Draw();
    if (!pageButtons.empty()) {
        pageCaption.SetPosition(pageButtons[0]->GetX() + pageButtons[0]->GetWidth() * 0.5f + 25.0f, pageButtons[0]->GetY());
        pageCaption.Draw();
    }
    for (const auto& b : sortButtons)
        b->Draw();

    // With no cell under the mouse the preview shows the chosen pet.
    if (hoveredPet == -1 && selectedPet != -1)
        hoveredPet = selectedPet;
    Shop_AttachPetGraphics(kPetSlotPanel, hoveredPet);
    const float X = entries.size() > 3 ? entries[3]->button.GetX() : x;
    const float T = y - 30.0f;
    // One full sine wave takes about 63 updates (2 pi / 0.1).
    const float t = float(g_UpdateCounter) * 0.1f;
    previewShadow.SetPosition(X + 179.2f, T + 158.72f);
    previewShadow.SetColor(0xC8FFFFFFu);
    previewShadow.Draw();
    if (hoveredPet != -1) {
        const SPetRecord& record = Shop_GetPetRecord(hoveredPet);
        float bottom = T + 256.0f - (hoveredPet == 0 ? 6.0f : 0.0f), height = 256.0f;
        // A floating pet bobs 3 pixels up and down. Others stretch by 2 percent, from about 251 to
        // 261 pixels, with the bottom edge fixed so that they stay on their shadow.
        if (record.floating)
            bottom -= std::sin(t) * 3.0f;
        else
            height *= std::sin(t) * 0.02f + 1.0f;
        Shop_DrawPetLayers(kPetSlotPanel, record.offsetX, record.offsetY, 256.0f, 256.0f, X, bottom - height, X + 256.0f,
                           bottom, 0, 0xFFFFFFFFu, 1);
    }
    const float nameX = X + 179.2f, nameY = T + 281.6f;
    const int32_t kind = Shop_GetPetKind(hoveredPet);
    nameLabel.SetCaptionColor(kGrey);
    nameLabel.SetCaption(hoveredPet == -1 ? Arcade_GetText(kArcadeTextNoPet) : Shop_GetPetInfo(kind).name, 1.0f, 1.0f, 1.0f);
    nameLabel.SetPosition(nameX, nameY);
    nameLabel.Draw();
    // The description starts at y + 286.6 and the exchange button stands at y + 300 in the same
    // column, so a mode shows one or the other.
    if (!exchangeMode && hoveredPet != -1) {
        descriptionLabel.SetCaptionBox(300, 200);
        descriptionLabel.SetCaption(Shop_GetPetInfo(kind).description, 1.0f, 1.0f, 1.0f);
        descriptionLabel.SetPosition(nameX, nameY + 35.0f);
        descriptionLabel.Draw();
    }
    if (exchangeMode) {
        exchangeButton.SetPosition(nameX, y + kPetPanelHeight - 110.0f);
        exchangeButton.Draw();
    }
    if (hoveredPet == -1)
        return;
    const int32_t rarity = Shop_GetPetRarity(hoveredPet);
    // Rarity 0 still shows one star.
    const int n = rarity + 1;
    for (int k = 0; k < n; ++k) {
        // Neighbouring stars are one radian apart, so they flicker in turn. The clamp at 0 also
        // matters for the glow below, as converting a negative float to uint32_t is undefined.
        const float w = std::max(std::sin(float(k) + t), 0.0f);
        const float scale = w * 0.05f + std::sin(t) * 0.01f + 1.0f;
        // Centres the row with 49.2 pixels between stars: three stars stand at -49.2, 0 and 49.2.
        const float sx = X + 179.2f + (float(k) - float(n - 1) * 0.5f) * 41.0f * 1.2f, sy = T + 25.6f + 15.0f;
        stars.SetScale(scale, scale, 0);
        stars.SetBlendMode(1);
        stars.SetPosition(sx + 3.0f, sy + 3.0f);
        stars.SetColor(0x80000000u);
        stars.Draw();
        stars.SetPosition(sx, sy);
        stars.SetColor(0xFFFFFFFFu);
        stars.Draw();
        // The third pass lays a glow over the shadow and the star; its alpha runs from 0 to 128
        // with w.
        stars.SetBlendMode(2);
        stars.SetColor((uint32_t(w * 128.0f) << 24) | 0x00FFFFFFu);
        stars.Draw();
    }
    stars.SetBlendMode(1);
    nameLabel.SetCaption(Shop_GetRarityText(rarity), 1.0f, 1.0f, 1.0f);
    nameLabel.SetPosition(nameX, T + 79.0f);
    nameLabel.Draw();
}
