// The co-op role window that the deck page opens before a co-op boss battle: a button per
// available role with the unit's rating for it, the class name, the role's abilities with their
// descriptions, the unit's or the role's hyper card with a toggle, the strip of unlocks along the
// role's levels and the role's level line. Choosing a role sets the local player's role, level and
// deck-point budget. The per-role panel serves the results' unlock strip too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ui/button.h"
#include "frontend/ui/label_button.h"
#include "profile/coop_unlock_tables.h"
#include "text/text_object.h"

// One icon of the unlock strip; kind 0 while the row is locked.
struct SUnlockIcon : public CQZALabelButton {
    SUnlockIcon(int32_t role, SCoopUnlockEntry row, const std::string& text);
    int32_t kind = 0;
    STextObject hoverText;
};

// A hit rectangle over an ability name, with the ability's description.
struct SAbilityHoverButton : public CButton {
    STextObject description;
};

struct SCoopUnlockPanel {
    std::vector<STextObject> names;
    std::vector<SUnlockIcon> icons;
    std::vector<SAbilityHoverButton> abilityButtons;

    void AddAbilityButton(const std::string& name, const std::string& description);
    void Build(int32_t role, bool withButtons);
};

struct SCoopUnlockDisplay {
    float clock = 0.0f;
    bool visible = false;
    bool useRoleHyper = false;
    bool roleHyperAvailable = false;
    int32_t selectedRole = 0;
    int32_t hoveredRole = 0;
    CButton windowButton;
    CButton toggleButton;
    std::vector<CButton> roleButtons;
    STextObject levelText;
    STextObject experienceText;
    const STextObject* hoveredIconText = nullptr;
    const STextObject* hoveredAbilityText = nullptr;
    std::vector<SCoopUnlockPanel> panels = std::vector<SCoopUnlockPanel>(kCoopRoles);
    std::vector<STextObject> roleNames;

    void BuildPanels();
    void Build();
    void SelectRole(int32_t role);
    void UpdateTexts();
    void Draw();
};

extern SCoopUnlockDisplay g_CoopUnlockDisplay;
extern STextObject g_CoopDifficultyCaption;

// Role colours of the class bar and rating colours of the badges.
uint32_t Profile_GetCoopRoleColour(int32_t role);
uint32_t Profile_GetCoopRatingColour(int32_t rating);
// The centre x of the k-th of n role buttons: cx + (k - (n - 1) / 2) 70.
int Profile_CoopRoleButtonX(int cx, int k, int n);

void Profile_BuildCoopUnlockPanels();
void Profile_RefreshCoopUnlockDisplay(bool keepRole);
void Profile_BuildCoopBossCaption();
void Profile_PrepareCoopMatch();
int32_t Profile_UpdateCoopDeckPointBudget();
void Profile_SendCoopChoice();
bool Profile_IsCoopDisplayVisible();
void Profile_SetCoopDisplayVisible(bool visible);

void Profile_DrawCoopUnlockDisplay();
void Profile_UpdateCoopUnlockDisplay();
void Profile_DrawCoopRatingBadge(int32_t rating, int x, int y, uint32_t colour);
void Profile_DrawCoopUnlockStrip(int32_t role, std::vector<SUnlockIcon>& icons, int x, int y,
                                 const STextObject* hoveredText);
