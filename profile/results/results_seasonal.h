// The seasonal events' part of the results: the candies of a Halloween match and the presents'
// bonus entries.
#pragma once

#include <cstdint>

// {60, 50, 45, 40}[the placing stored in the event's points]; offline with updates counted, the
// fast-forwarded share is taken off. A negative placing is read modulo 4.
int32_t Results_HalloweenCandy(int32_t points, bool online, uint64_t updates, uint64_t fastUpdates);
// Adds the candies to the event's counter (at most 1500; reaching it completes the progress) and
// to the bonus list and the candy count.
void Results_GrantHalloweenCandy();
// n bonus entries for n presents: one of them the rolled reward when there is one, the others
// outfits or 10 vorns.
void Results_GrantPresentRewards(int32_t presents, int32_t rolledKind, int32_t rolledValue);
