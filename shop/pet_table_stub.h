// Stand-in for the pets' own inventory upkeep until the pet table is built (docs/stubs.md).
#pragma once

// Once the list is loaded and no merge runs: of each event pet 8006, 8012, 8024, 8030, 8018 and
// 8036 (in that order) only the first listed stack stays; the others are consumed whole.
void Shop_RemoveDuplicateEventPetStacks();
// Every pet record refreshed and the pet lists rebuilt (nothing to refresh in the stand-in).
void Shop_RefreshPets();
