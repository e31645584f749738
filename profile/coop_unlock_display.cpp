/*
 * Keeps the state of the co-op role window and carries a role choice into the rest of the game.
 * The room is reached only through the callbacks in g_Link, and each is tested for null before it
 * is called. SelectRole is the centre: it passes the choice to the room entry, the local player
 * and the deck, in that order. The panels are a snapshot of the unlock rows against the role's
 * level at build time, so they need a rebuild before a new level shows in them.
 */
#include "profile/coop_unlock_display.h"

#include <algorithm>

#include "engine/debug_log.h"
#include "engine/graphics/texture.h"
#include "frontend/ui/menu_texts.h"
#include "match/state/coop_boss_controller.h"
#include "match/state/in_game_player.h"
#include "match/state/match_globals.h"
#include "match/state/player_accessors.h"
#include "match/state/player_queries.h"
#include "profile/coop_icons.h"
#include "profile/coop_progression.h"
#include "profile/coop_room_link.h"
#include "seasonal/coop_boss_controller.h"
#include "shell/unit_availability.h"
#include "text/font_slots.h"
#include "text/text_format.h"
#include "text/text_table.h"

SCoopUnlockDisplay g_CoopUnlockDisplay;
STextObject g_CoopDifficultyCaption;

namespace {

SCoopRoomLink g_Link;

constexpr int kMenuCoopLevel = 745;
constexpr int kMenuCoopDeckPoint = 748;
constexpr int kMenuCoopRoleHyper = 749;
// Class names lie at consecutive ids in role order, so role 2 reads text 755. The difficulties run
// the same way, from 741 to 744.
constexpr int kMenuFirstClass = 753;
constexpr int kMenuFirstDifficulty = 741;

std::string MenuString(int id)
{
    return Menu_GetMenuText(id).text;
}

// The results' "Level" and "Experience" words, read once.
std::string ResultWord(int id)
{
    static const TextStringTable words =
        Text_LoadStringTable("result", {{"RESULT_EXP_LEVEL", 901}, {"RESULT_EXP_EXPERIENCE", 902}}, std::string(), false);
    const auto it = words.find(id);
    return it == words.end() ? std::string() : it->second;
}

// Measures both sides at once, because the drawing code takes its row heights, hover rectangles
// and box sizes straight from the width and height of these objects.
STextObject Unbounded(int font, const std::string& text)
{
    STextObject t = Text_SetTextObject(font, text, 999, 999);
    Text_MeasureHeight(t);
    Text_MeasureWidth(t);
    return t;
}

} // namespace

void Profile_SetCoopRoomLink(const SCoopRoomLink& link)
{
    g_Link = link;
}

const SCoopRoomLink& Profile_GetCoopRoomLink()
{
    return g_Link;
}

// The hover text is set whether or not the row is reached, so a locked icon still tells what it
// will give and at which level. A kind without a texture here leaves the icon without one, and the
// strip then skips its Draw.
SUnlockIcon::SUnlockIcon(int32_t role, SCoopUnlockEntry row, const std::string& text)
{
    kind = row.kind;
    if (!text.empty())
        hoverText = Unbounded(g_FontSystemLarge, text);
    int texture = -1;
    // Overwrites the kind for good: a row of level 10 seen by a role at level 9 becomes kind 0 and
    // stays so until the panel is built again.
    if (Profile_GetCoopLevel(role) < row.level)
        kind = 0;
    if (kind == 0)
        texture = kCoopUnlockNone;
    else if (kind == 2)
        texture = kCoopUnlockDeckPoint;
    else if (kind == 3)
        texture = kCoopUnlockBlank;
    CTexture* t = texture >= 0 ? Profile_GetCoopTexture(texture) : nullptr;
    SetTexture(t);
    SetImage(t);
    SetSize(40.0f, 40.0f, 0.0f);
    // Half of the size, so the position the strip sets is the icon's centre.
    SetPivot(20.0f, 20.0f, 0.0f);
    SetPulse(false);
    SetHoverShift(true, 0.0f, -1.0f, 0.0f);
    SetHoverHighlight(false);
    SetLiveHitTest(false);
}

// The only place in this code that fills names and abilityButtons. Each call adds one entry to
// both, which lets Draw pair them by index.
void SCoopUnlockPanel::AddAbilityButton(const std::string& name, const std::string& description)
{
    names.push_back(Unbounded(g_FontSystemLarge, name));
    SAbilityHoverButton button;
    button.SetHoverHighlight(false);
    button.description = Unbounded(g_FontSystemLarge, description);
    abilityButtons.push_back(button);
}

// Rebuilds the panel from nothing. The display's hoveredIconText and hoveredAbilityText point into
// these vectors, so a pointer taken before a rebuild must not be used after it.
void SCoopUnlockPanel::Build(int32_t role, bool withButtons)
{
    for (SUnlockIcon& icon : icons)
        icon.SetTexture(nullptr);
    names.clear();
    abilityButtons.clear();
    icons.clear();
    const std::vector<SCoopUnlockEntry> rows = Profile_FilterSupersededAbilities(Profile_GetSortedCoopUnlocks(role));
    const std::string format = MenuString(kMenuCoopLevel);
    const int32_t level = Profile_GetCoopLevel(role);
    for (const SCoopUnlockEntry& row : rows) {
        const bool reached = level >= row.level;
        const auto formatted = [&format, &row](const std::string& label) {
            return Text_FormatStringAndNumber(format, label, row.level);
        };
        if (row.kind == 0) {
            icons.emplace_back(role, row, std::string());
        } else if (row.kind == 2) {
            const std::string label = Text_FormatNumbers(MenuString(kMenuCoopDeckPoint), 1, 1);
            icons.emplace_back(role, row, formatted(label));
        } else if (row.kind == 3 && row.value == kCoopRoleHyperAbility) {
            const std::string label = MenuString(kMenuCoopRoleHyper);
            if (reached && withButtons)
                AddAbilityButton(label, Profile_GetCoopAbilityDescription(kCoopRoleHyperAbility, role));
            icons.emplace_back(role, row, formatted(label));
        } else if (row.kind == 3) {
            const std::string label = Profile_GetCoopAbilityName(row.value, role);
            if (reached && withButtons)
                AddAbilityButton(label, Profile_GetCoopAbilityDescription(row.value, role));
            // An ability of level 1 is there from the start, so it is listed by name but gets no
            // icon on the strip.
            if (row.level >= 2)
                icons.emplace_back(role, row, formatted(label));
        }
    }
}

void SCoopUnlockDisplay::BuildPanels()
{
    panels.resize(kCoopRoles);
    for (int32_t r = 0; r < kCoopRoles; ++r)
        panels[size_t(r)].Build(r, true);
}

void SCoopUnlockDisplay::Build()
{
    clock = 0.0f;
    roleButtons.assign(kCoopRoles, CButton());
    for (int32_t i = 0; i < kCoopRoles; ++i) {
        CButton& b = roleButtons[size_t(i)];
        b.SetTexture(Profile_GetCoopRoleIcon(i));
        b.SetPivot(b.GetWidth() / 2.0f, b.GetHeight() / 2.0f, 0.0f);
    }
    // Filled once and kept, so later builds reuse the same text objects.
    if (roleNames.empty())
        for (int32_t i = 0; i < kCoopRoles; ++i)
            roleNames.push_back(Unbounded(g_FontGameSystemMedium, MenuString(kMenuFirstClass + i)));
    SelectRole(selectedRole);
    BuildPanels();
    // SelectRole can return before its own text refresh, when the room has no units or the local
    // player's index is not valid, so the texts are set here in any case.
    UpdateTexts();
}

// Every choice starts with the role's hyper card off. Without units only the window's own fields
// change; without a valid local player the room entry is written, but not the player or the deck.
void SCoopUnlockDisplay::SelectRole(int32_t role)
{
    hoveredRole = selectedRole = role;
    useRoleHyper = false;
    roleHyperAvailable = false;
    for (const SCoopUnlockEntry& e : Profile_GetCoopUnlockTable(role))
        if (e.value == kCoopRoleHyperAbility) {
            // Only the first row with this ability counts. A role without such a row keeps the
            // toggle hidden.
            roleHyperAvailable = Profile_GetCoopLevel(role) >= e.level;
            break;
        }
    if (!g_Link.hasUnits || !g_Link.hasUnits())
        return;
    const int32_t level = Profile_GetCoopLevel(role);
    if (g_Link.setEntryCoop)
        g_Link.setEntryCoop(role, level, false);
    if (!Match_IsValidPlayerIndex(g_LocalPlayer))
        return;
    const int32_t unit = g_Link.currentUnit ? g_Link.currentUnit() : 0;
    CInGamePlayer& p = g_Players[size_t(g_LocalPlayer)];
    p.unitId = unit;
    Match_SetCoopRole(p, role);
    Match_SetCoopLevel(p, level);
    Match_SetCoopRoleHyper(p, false);
    // The old deck goes back to the collection before the new budget is set, so the budget starts
    // against an empty deck.
    if (g_Link.returnDeck)
        g_Link.returnDeck(unit, role);
    if (g_Link.setDeckPoints)
        g_Link.setDeckPoints(Profile_GetCoopDeckPointBudget(role, unit));
    UpdateTexts();
}

// With 130 experience one threshold, T(1) = 100, is reached, so the role is at level 2, which ends
// at T(2) = 200 + 30 = 230; the second text then ends in 130/230.
void SCoopUnlockDisplay::UpdateTexts()
{
    const int32_t r = selectedRole;
    const std::string level = ResultWord(901) + " " + std::to_string(Profile_GetCoopLevel(r));
    const std::string experience = ResultWord(902) + " " + std::to_string(Profile_GetCoopExperience(r)) + "/" +
                                   std::to_string(Profile_GetCoopLevelEndExperience(r));
    levelText = Text_SetTextObject(g_FontSystemLarge, level, 999, 50);
    experienceText = Text_SetTextObject(g_FontSystemLarge, experience, 999, 50);
}

void Profile_BuildCoopUnlockPanels()
{
    g_CoopUnlockDisplay.Build();
    Profile_BuildCoopBossCaption();
    Profile_LoadCoopExperience();
    if (g_Link.resetPartyFigures)
        g_Link.resetPartyFigures();
    // The excluded cards double as the mark that the tables exist: once the list has entries, the
    // three builds below are skipped.
    if (!g_CoopExcludedCards.empty())
        return;
    Profile_BuildCoopExcludedCards();
    Profile_BuildCoopRoleRatings();
    Profile_BuildCoopUnlockTables();
}

void Profile_RefreshCoopUnlockDisplay(bool keepRole)
{
    // Read before Build, because Build selects the window's own role again and may write it into
    // the local player.
    const int32_t role = Match_GetCoopRole(g_LocalPlayer);
    g_CoopUnlockDisplay.Build();
    if (!keepRole)
        g_CoopUnlockDisplay.SelectRole(Profile_RepairCoopRole(role, true));
    Profile_SendCoopChoice();
}

void Profile_BuildCoopBossCaption()
{
    static std::vector<STextObject> unlinked;
    // Without a room the caption goes into a local vector that nothing else reads, so the code
    // below needs no second path. An installed bossCaption must return a vector, as the result is
    // dereferenced at once.
    std::vector<STextObject>& caption = g_Link.bossCaption ? *g_Link.bossCaption() : unlinked;
    caption.clear();
    STextFitSpec fit;
    fit.text = Season_GetCoopBossTypeName(g_CoopBossController.bossType);
    fit.maxWidth = 160;
    fit.maxHeight = 22;
    caption.push_back(Text_MakeFittedTextObject(g_FontSystemMedium, fit));
    // The clamp keeps the id inside the four difficulty texts: a boss level of 7 shows text 744,
    // the same as level 3.
    caption.push_back(Menu_GetMenuText(kMenuFirstDifficulty + std::clamp(g_CoopBossController.bossLevel, 0, 3)));
}

// Unlike the panel build, this rebuilds the tables every time, even when they are already filled.
void Profile_PrepareCoopMatch()
{
    g_CoopDifficultyCaption =
        Unbounded(g_FontGameSystemMedium, MenuString(kMenuFirstDifficulty + std::clamp(g_CoopBossController.bossLevel, 0, 3)));
    Profile_BuildCoopExcludedCards();
    Profile_BuildCoopRoleRatings();
    Profile_BuildCoopUnlockTables();
}

// Follows a change of unit while the role stays. The budget is returned even when no room is there
// to take it; with no unit the id is 0.
int32_t Profile_UpdateCoopDeckPointBudget()
{
    const int32_t unit = g_Link.currentUnit ? g_Link.currentUnit() : 0;
    const int32_t budget = Profile_GetCoopDeckPointBudget(g_CoopUnlockDisplay.selectedRole, unit);
    if (g_Link.setDeckPoints)
        g_Link.setDeckPoints(budget);
    return budget;
}

void Profile_SendCoopChoice()
{
    if (!g_OnlineSession)
        return;
    if (g_Link.sendCoopChoice)
        g_Link.sendCoopChoice();
}

bool Profile_IsCoopDisplayVisible()
{
    return g_CoopUnlockDisplay.visible;
}

void Profile_SetCoopDisplayVisible(bool visible)
{
    g_CoopUnlockDisplay.visible = visible;
}
