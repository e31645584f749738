// What the main menu grants and announces: the inventory upkeep of every entry, the notices of
// the last story step (codes the campaign flow leaves), and the reward checks of each visit (the
// community goals read from Steam's global statistics, a gift, an achievement reward). Every grant
// is made once, written to the save at once and announced by a pop-up notice queued on
// g_MainMenuPopupQueue.
#pragma once

#include <cstdint>
#include <vector>

#include "shop/inventory/steam_inventory.h"

// The story notice codes waiting for the next entry of the main menu; only the first is read.
extern std::vector<int32_t> g_StoryNoticeQueue;
void Menu_PushStoryNotice(int32_t code);

// Entry: the inventory upkeep, then the story notice (or the current event's banner and rewards).
void Menu_RunMainMenuEntryUpkeep();
// The reward checks, once per visit.
void Menu_CheckMainMenuRewards();
// The callback of the promo request for definition 930006: after a new definition-15000 item, every
// other listed stack of that definition is consumed whole, each once.
void Menu_OnPromoItemGranted(int32_t result, CInventoryHandle request, const std::vector<CInventoryItem>& granted);

// The save's field unlock marks (fields 11..30), and the mark of the community hat grant.
bool Menu_IsFieldUnlocked(int32_t field);
void Menu_UnlockField(int32_t field);
bool Menu_HasCommunityHatGrant();
