/*
 * Keeps one object for each of the nine seasonal events, the map from id to event, and the id of
 * the current event, and turns event state into save records and back. Save and Load pass 32-bit
 * words through Put and Get, which XOR them with the event's mask, while event 1's wide fields go
 * through Put64 and Get64. The records hold no field names, so both sides must walk the same words
 * in the same order for the same version. Reading the saved id only restores a number;
 * Season_SelectCurrentEvent then checks it against availability. Banner pages, reward notices and
 * logos are handed to the function pointers in g_SeasonEventScreens.
 */
#include "shell/seasonal_events.h"

#include <map>

#include <string>

#include "engine/debug_log.h"
#include "shell/base/save_keys.h"
#include "shell/community_flags.h"
#include "text/font_slots.h"
#include "text/text_object.h"
#include "shell/base/save_stream.h"

namespace {

// The events of the run, one object each.
CQZAEvent_Valentine2018 g_Valentine2018;
CQZAEvent_Spring2018 g_Spring2018;
CQZAEvent_Summer2018 g_Summer2018;
CQZAEvent_Halloween2018 g_Halloween2018;
CQZAEvent_Christmas2017 g_Christmas2017;
CQZAEvent_Christmas2018 g_Christmas2018;
CQZAEvent_Varnbrook2019 g_Varnbrook2019;
CQZAEvent_Spring2019 g_Spring2019;
CQZAEvent_Summer2019 g_Summer2019;
int32_t g_CurrentEventId = 0;

// Built on the first call and holding plain pointers, so a registered event must outlive its
// entry. The map keeps ids ascending, which gives the reset and selection loops their order.
std::map<int32_t, CQZAEvent*>& Registry()
{
    static std::map<int32_t, CQZAEvent*> events = [] {
        std::map<int32_t, CQZAEvent*> map;
        map[1] = &g_Valentine2018;
        map[2] = &g_Spring2018;
        map[3] = &g_Summer2018;
        map[4] = &g_Halloween2018;
        map[5] = &g_Christmas2017;
        map[6] = &g_Christmas2018;
        map[7] = &g_Varnbrook2019;
        map[8] = &g_Spring2019;
        map[9] = &g_Summer2019;
        return map;
    }();
    return events;
}

// An id outside 1..9 gets mask 0, so its words go through unmasked and the table is never indexed
// out of range.
uint32_t Mask(int32_t eventId)
{
    return eventId >= 1 && eventId <= 9 ? savekeys::kEventMasks[eventId] : 0u;
}

// Only the low 32 bits survive: a words[] value of 4294967301 would be stored as 5.
void Put(CSaveWriter& file, int32_t eventId, int64_t value)
{
    file.WriteU32(uint32_t(value) ^ Mask(eventId));
}

// XOR with the same mask undoes Put, and the cast brings the sign back, so a progress of -1 reads
// as -1 again.
int32_t Get(CSaveReader& file, int32_t eventId)
{
    return int32_t(file.ReadU32() ^ Mask(eventId));
}

// A 64-bit field of event 1: the low word masked with the wide mask, the high word as is.
void Put64(CSaveWriter& file, int64_t value)
{
    file.WriteU32(uint32_t(uint64_t(value)) ^ savekeys::kEvent1WideMask);
    file.WriteU32(uint32_t(uint64_t(value) >> 32));
}

// The low word comes first, and the two reads are separate statements to fix their order. Low 5
// and high 1 give 4294967301.
int64_t Get64(CSaveReader& file)
{
    uint64_t lo = file.ReadU32() ^ savekeys::kEvent1WideMask;
    uint64_t hi = file.ReadU32();
    return int64_t(lo | (hi << 32));
}

} // namespace

SSeasonEventScreens g_SeasonEventScreens;

int32_t Season_GetAvailabilityFlag(int32_t eventId)
{
    // Indexed by event id, with slot 0 as filler: event 1 uses flag 7, event 5 flag 6.
    static const int32_t kFlags[10] = {-1, 7, 18, 19, 20, 6, 21, 22, 23, 24};
    return eventId >= 1 && eventId <= 9 ? kFlags[eventId] : -1;
}

void CQZAEvent::Reset(bool keep, int32_t value)
{
    ResetProgress();
    completed = 0;
    flag = 0;
    for (int64_t& w : words)
        w = 0;
    // Runs last so that the kept value replaces what ResetProgress set: Reset(true, 7) ends with
    // progress 7 and everything else cleared above at 0.
    if (keep)
        progress = value;
}

SEventReward CQZAEvent::RollReward()
{
    SEventReward r;
    // A queued reward replaces the event's own roll for this call, even when its kind is 0; only a
    // kind other than 0 is counted below.
    if (!stubRewards.empty()) {
        r = stubRewards.front();
        stubRewards.pop_front();
    } else {
        r = RollOwnReward();
    }
    if (r.kind != 0)
        ++bonusItems;
    return r;
}

bool CQZAEvent::IsAvailable() const
{
    const int32_t f = Season_GetAvailabilityFlag(eventId);
    // The sign test keeps -1, the answer for an id without a flag, from reaching the statistics
    // lookup.
    return f >= 0 && Game_HasStatFlag(f, false);
}

bool CQZAEvent::BuildBannerPages(CEventBannerStrip& strip)
{
    ++bannerBuilds;
    return g_SeasonEventScreens.buildBanner ? g_SeasonEventScreens.buildBanner(*this, strip) : false;
}

void CQZAEvent::GrantInventoryRewards(std::vector<SUnlockPopup>& queue)
{
    if (g_SeasonEventScreens.grantRewards)
        g_SeasonEventScreens.grantRewards(*this, queue);
}

void CQZAEvent::GetCurrentGoal(int32_t& scenario, int32_t& field)
{
    scenario = -1;
    field = 0;
}

CTexture* CQZAEvent::GetData()
{
    return g_SeasonEventScreens.logo ? g_SeasonEventScreens.logo(*this) : nullptr;
}

int32_t CQZAEvent::HandleCode(int32_t)
{
    return 5;
}

void CQZAEvent::AddToCounter(int64_t n)
{
    // A payment larger than the balance empties it: 3 with n = -5 gives 0, not -2.
    words[0] = words[0] + n < 0 ? 0 : words[0] + n;
}

// Record layouts, each word masked with the event's constant:
//  1: progress, completed, chips (64-bit), pity (64-bit, from 2124), flag (from 2191)
//  2: progress, completed, n, n encounter words (at most 4 kept), encounter chance, pity
//  3: progress, completed, co-op wins, reward points
//  4: progress, completed, candies, pity
//  5: progress, completed, presents held, presents delivered, flag, pity
//  6, 7: progress, completed, a third word
//  8, 9: progress, completed, reward points, matches played, three reward bits (8: from 2202)
void CQZAEvent::Save(CSaveWriter& file, int32_t version) const
{
    // The mask follows eventId, not the registry key. An id without a case writes just progress
    // and completed; event 9 has its own override.
    const int32_t id = eventId;
    Put(file, id, progress);
    Put(file, id, completed);
    switch (id) {
    case 1:
        Put64(file, words[0]);
        // Event 1's record grows with the version: 4 words before 2124, 6 from 2124 and 7 from
        // 2191. Load tests the same limits.
        if (version >= 2124)
            Put64(file, words[1]);
        if (version >= 2191)
            Put(file, id, flag);
        break;
    case 2: {
        // The count precedes the entries, one word per slot: words[2] = 5 (slots 0 and 2) is
        // written as 4, 1, 0, 1, 0.
        Put(file, id, 4);
        for (int32_t i = 0; i < 4; ++i)
            Put(file, id, (words[2] >> i) & 1);
        Put(file, id, words[0]);
        Put(file, id, words[1]);
        break;
    }
    case 3:
    case 4:
        Put(file, id, words[0]);
        Put(file, id, words[1]);
        break;
    case 5:
        Put(file, id, words[0]);
        Put(file, id, words[1]);
        Put(file, id, flag);
        Put(file, id, words[2]);
        break;
    case 6:
        Put(file, id, 0); // kept for the layout; the currency is the inventory's
        break;
    case 7:
        Put(file, id, words[0]);
        break;
    case 8:
        Put(file, id, words[0]);
        Put(file, id, words[1]);
        if (version >= 2202)
            for (int bit = 0; bit < 3; ++bit)
                Put(file, id, (words[2] >> bit) & 1);
        break;
    default:
        break;
    }
}

void CQZAEvent::Load(CSaveReader& file, int32_t version)
{
    // Fields that an older layout lacks are not touched here and keep the value they had before
    // the call.
    const int32_t id = eventId;
    progress = Get(file, id);
    completed = Get(file, id);
    switch (id) {
    case 1:
        words[0] = Get64(file);
        if (version >= 2124)
            words[1] = Get64(file);
        if (version >= 2191)
            flag = Get(file, id) != 0;
        break;
    case 2: {
        // The event writes four entries; up to 16 are read (the rest padded to four), a count
        // outside 0..16 is a damaged record: the event starts afresh, and since nothing after it
        // can be found again the file reads as damaged (never the rest of it out of step).
        const int32_t n = Get(file, id);
        words[2] = 0;
        words[3] = 4;
        if (n < 0 || n > 16) {
            Eng_DebugLog("Seasonal events: event 2's record holds %d encounters, reset\n", int(n));
            // This also drops the progress and completed already read above.
            Reset(false, -1);
            file.MarkShort();
            break;
        }
        for (int32_t i = 0; i < n && !file.Short(); ++i) {
            // Entries past the fourth are still read, to reach the two words behind them. With n =
            // 6 and entries 1, 0, 1, 0, 1, 1, words[2] becomes 5 and the last two are dropped.
            const int32_t entry = Get(file, id);
            if (i < 4 && entry > 0)
                words[2] |= int64_t(1) << i;
        }
        words[0] = Get(file, id);
        words[1] = Get(file, id);
        break;
    }
    case 3:
    case 4:
        words[0] = Get(file, id);
        words[1] = Get(file, id);
        break;
    case 5:
        words[0] = Get(file, id);
        words[1] = Get(file, id);
        flag = Get(file, id) != 0;
        words[2] = Get(file, id);
        break;
    case 6:
        // The value is discarded, but the read must stay or whatever follows would be read one
        // word early.
        Get(file, id);
        break;
    case 7:
        words[0] = Get(file, id);
        break;
    case 8:
        words[0] = Get(file, id);
        words[1] = Get(file, id);
        if (version >= 2202) {
            // Cleared first because the loop only sets bits; entries 1, 0, 1 give 5.
            words[2] = 0;
            for (int bit = 0; bit < 3; ++bit)
                if (Get(file, id) > 0)
                    words[2] |= int64_t(1) << bit;
        }
        break;
    default:
        break;
    }
}

// Writes seven words whatever the version, and Load below expects all seven. The reward bits come
// from m_RewardFlags, not from words[2] as for event 8.
void CQZAEvent_Summer2019::Save(CSaveWriter& file, int32_t) const
{
    Put(file, 9, progress);
    Put(file, 9, completed);
    Put(file, 9, words[0]);
    Put(file, 9, words[1]);
    for (int bit = 0; bit < 3; ++bit)
        Put(file, 9, (m_RewardFlags >> bit) & 1u);
}

void CQZAEvent_Summer2019::Load(CSaveReader& file, int32_t)
{
    progress = Get(file, 9);
    completed = Get(file, 9);
    words[0] = Get(file, 9);
    words[1] = Get(file, 9);
    m_RewardFlags = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (Get(file, 9) > 0)
            m_RewardFlags |= 1u << bit;
}

CQZAEvent* Season_GetEventById(int32_t eventId)
{
    auto it = Registry().find(eventId);
    // Id 0 means no event, so it finds nothing even if something was registered under it.
    return (eventId == 0 || it == Registry().end()) ? nullptr : it->second;
}

// Replaces any earlier entry of the id. Removing one does not bring the built-in event back; it
// has to be registered again.
void Season_SetStubEvent(int32_t eventId, CQZAEvent* event)
{
    if (event)
        Registry()[eventId] = event;
    else
        Registry().erase(eventId);
}

int32_t Season_GetCurrentEventId()
{
    return g_CurrentEventId;
}

CQZAEvent* Season_GetCurrentEvent()
{
    return Season_GetEventById(g_CurrentEventId);
}

void CQZAEvent::GetMessage(STextObject& text) const
{
    text = STextObject();
}

void Season_ReadCurrentEventId(CSaveReader& file, int32_t)
{
    // Stored unmasked, unlike the event records. The word is consumed even when the id is refused:
    // 12 or -1 becomes 0.
    const int32_t id = file.ReadI32();
    if (id < 0 || id > 9)
        Eng_DebugLog("Seasonal events: saved current event %d read as none\n", int(id));
    g_CurrentEventId = id >= 0 && id <= 9 ? id : 0;
}

// A current event stays as long as it is available, even if a lower id is too: with 3 and 5
// available and 5 current, 5 remains. Once 5 is no longer available, 3 takes over.
void Season_SelectCurrentEvent()
{
    const CQZAEvent* current = Season_GetCurrentEvent();
    if (!current || !current->IsAvailable())
        g_CurrentEventId = 0;
    if (g_CurrentEventId != 0)
        return;
    // Ascending order makes the first match the lowest available id; if none matches, the current
    // id stays 0.
    for (auto& [id, event] : Registry())
        if (event && id > 0 && event->IsAvailable()) {
            g_CurrentEventId = id;
            Eng_DebugLog("Seasonal events: event %d is current\n", int(id));
            return;
        }
}

void Season_ClearCurrentEvent()
{
    g_CurrentEventId = 0;
}

void Season_WriteCurrentEventId(CSaveWriter& file)
{
    file.WriteI32(g_CurrentEventId);
}

// The current event id is left as it is.
void Season_ResetAllEvents()
{
    for (auto& [id, event] : Registry())
        if (event)
            event->Reset(false, -1);
}

// Only the selection is dropped; the event object keeps its progress and words.
void Season_ResetCurrentEvent()
{
    g_CurrentEventId = 0;
}

// The id is not checked: one without an event makes Season_GetCurrentEvent answer null, and the
// next Season_SelectCurrentEvent replaces it.
void Season_SetStubCurrentEventId(int32_t eventId)
{
    g_CurrentEventId = eventId;
}
