// The rewards the newer seasonal events grant at the main menu's entry while they are due, with
// their notices: the crossover event's completion looks and promo item, the Spring 2019 new-boss
// notices, promo pets and costume, the Summer 2019 milestones, pet and outfit.
#pragma once

#include <vector>

class CQZAEvent;
struct SUnlockPopup;

void Menu_GrantEventInventoryRewards(CQZAEvent& event, std::vector<SUnlockPopup>& queue);
