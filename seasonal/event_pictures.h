// The newer events' pictures (Christmas 2018, the crossover event and the two 2019 events): each
// event's keyed pictures and tutorial pages, loaded from the archive at their first use and kept
// for the run; and the crossover event's badge in the player windows.
#pragma once

#include <cstdint>
#include <vector>

class CTexture;

// The keyed picture of an event (6..9; key 0 the logo), loading the event's pictures first.
CTexture* Season_GetEventPicture(int32_t eventId, int32_t key);
// The tutorial pages of an event (6..9), in page order.
const std::vector<CTexture*>& Season_GetEventTutorialPages(int32_t eventId);
// The boss pictures of a 2019 event's counter (Spring: standing 0..2 then defeated; Summer: the
// boss standing and defeated, then the heart).
const std::vector<CTexture*>& Season_GetCounterPictures(int32_t eventId);

// Releases the pictures loaded so far; the next use loads them again.
void Season_ReleaseEventPictures();

// Key 2's picture of the crossover event (tests may put one in).
extern CTexture* g_CrossoverCurrencyPicture;

// The event's badge in a player window, centred on (x, y) with the alpha (0..255): the event's
// mark texture at 32 x 32; nothing without it.
void Season_DrawCrossoverBadge(int x, int y, int alpha);
