// What the seasonal events take from a finished match at the results: their counters and points
// grow, they roll rewards that become notices or bonus-list entries, Halloween's candies and the
// presents' bonus entries.
#pragma once

#include <cstdint>

#include "shell/seasonal_events.h"

// The candies of a Halloween match: {60, 50, 45, 40} by placing (read modulo 4), less the share
// of fast-forwarded updates offline.
int32_t Results_HalloweenCandy(int32_t points, bool online, uint64_t updates, uint64_t fastUpdates);
void Results_GrantHalloweenCandy();
// n bonus entries for n presents: entry `chosen` (drawn at random) the rolled reward when there is
// one, the others outfits or, when none is left, 10 vorns.
void Results_GrantPresentRewards(int32_t presents, const SEventReward& rolled);
// The events' speed points: 10 online or with no updates counted, else 10 - Q / 10 (at least 2),
// Q the fast-forwarded share in whole percent.
int32_t Results_SpeedPoints(bool online, uint64_t updates, uint64_t fastUpdates);
// Queues the notice of a rolled reward (kind 0, or a die or home mark that is not ours: none;
// the latter logged); kind 1 shows the figures given, or the reward's unit when none are.
void Results_QueueEventReward(const CQZAEvent& event, const SEventReward& reward, CTexture* logo,
                              std::vector<SUnitLookEntry> figures = {});
// Every event step of the setup after the bonus roll, by game mode: the 2019 crossover event's
// currency, the Spring 2019 event's co-op match.
void Results_ApplySeasonalSteps();
// The score's step for the Summer 2019 event (event 9, a co-op match against boss type 3): its
// matches and points grow, a won reward is granted, saved and announced.
void Results_ApplySummer2019Step();
