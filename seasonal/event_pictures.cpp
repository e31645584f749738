/*
 * Loads an event's picture set when something from it is first asked for, and answers later
 * requests from s_Pictures. Pictures fills the set and notes each texture it loads in loadedHere;
 * the getters then look up a key or hand out a list. Season_ReleaseEventPictures gives the noted
 * references back and forgets the sets, so pictures and lists obtained earlier must not be used
 * after it.
 */
#include "seasonal/event_pictures.h"

#include <map>
#include <string>

#include "engine/graphics/texture.h"
#include "shell/seasonal_events.h"
#include "shell/texture_registry.h"

CTexture* g_CrossoverCurrencyPicture = nullptr;

namespace {

struct SEventPictures {
    bool loaded = false;
    std::map<int32_t, CTexture*> keyed;
    std::vector<CTexture*> tutorials;
    std::vector<CTexture*> counter;
    std::vector<CTexture*> loadedHere; // the references this file holds
};

// A std::map keeps its elements in place, so lists already handed out stay valid while other
// events' sets are added.
std::map<int32_t, SEventPictures> s_Pictures;

std::string Numbered(const std::string& prefix, int n)
{
    return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

SEventPictures& Pictures(int32_t eventId)
{
    SEventPictures& p = s_Pictures[eventId];
    if (p.loaded)
        return p;
    // Set before loading, so a picture that failed to load is not tried again until the sets are
    // released.
    p.loaded = true;
    const auto load = [&p](const std::string& name) {
        CTexture* t = Game_LoadRegistryTexture(name);
        p.loadedHere.push_back(t);
        return t;
    };
    switch (eventId) {
    case 6:
        p.keyed[0] = load("events/xmas2018/logo");
        p.keyed[1] = load("events/xmas2018/currency");
        for (int n = 0; n <= 9; ++n)
            p.tutorials.push_back(load(Numbered("events/xmas2018/tutorial_", n)));
        break;
    case 7:
        p.keyed[0] = load("events/vbk2019/logo");
        p.keyed[1] = load("events/vbk2019/currency");
        // A picture put in from outside is not noted in loadedHere, so the release leaves it
        // alone.
        p.keyed[2] = g_CrossoverCurrencyPicture ? g_CrossoverCurrencyPicture : load("events/vbk2019/currency_big");
        for (int n = 0; n <= 2; ++n)
            p.tutorials.push_back(load(Numbered("events/vbk2019/tutorial_", n)));
        break;
    case 8:
        p.keyed[0] = load("events/spring2019/logo");
        for (int n = 0; n <= 12; ++n)
            p.tutorials.push_back(load(Numbered("events/spring2019/tutorial_", n)));
        p.keyed[1] = load("events/spring2019/boss_unlock_01");
        p.keyed[2] = load("events/spring2019/boss_unlock_02");
        // The suffix is the outer loop, so the index is 3 * suffix + k: index 4 is boss_01_01.
        for (const char* s : {"_00", "_01"})
            for (int k = 0; k <= 2; ++k)
                p.counter.push_back(load("events/spring2019/boss_0" + std::to_string(k) + s));
        break;
    case 9:
        p.keyed[0] = load("events/summer2019/logo");
        // Twelve pages, with number 11 passed over: indexes 0 to 10 load their own number and
        // index 11 loads tutorial_12.
        for (int n = 0; n <= 11; ++n)
            p.tutorials.push_back(load(Numbered("events/summer2019/tutorial_", n == 11 ? 12 : n)));
        p.keyed[3] = load("events/summer2019/dealer");
        p.keyed[1] = load("events/summer2019/hyper");
        p.keyed[2] = load("events/summer2019/oceandive");
        p.counter.push_back(load("events/summer2019/boss_00_00"));
        p.counter.push_back(load("events/summer2019/boss_00_01"));
        p.counter.push_back(load("events/summer2019/heart"));
        break;
    default:
        break;
    }
    return p;
}

} // namespace

CTexture* Season_GetEventPicture(int32_t eventId, int32_t key)
{
    // The outside picture wins even over a set already loaded, and is returned without loading
    // one.
    if (eventId == 7 && key == 2 && g_CrossoverCurrencyPicture)
        return g_CrossoverCurrencyPicture;
    const SEventPictures& p = Pictures(eventId);
    auto it = p.keyed.find(key);
    return it == p.keyed.end() ? nullptr : it->second;
}

const std::vector<CTexture*>& Season_GetEventTutorialPages(int32_t eventId)
{
    return Pictures(eventId).tutorials;
}

const std::vector<CTexture*>& Season_GetCounterPictures(int32_t eventId)
{
    return Pictures(eventId).counter;
}

void Season_ReleaseEventPictures()
{
    for (auto& [id, p] : s_Pictures)
        Game_ReleaseRegistrySlots(p.loadedHere);
    s_Pictures.clear();
}

CTexture* CQZAEvent_Varnbrook2019::GetTexture(int32_t key)
{
    return Season_GetEventPicture(7, key);
}

void Season_DrawCrossoverBadge(int x, int y, int alpha)
{
    CTexture* mark = CQZAEvent_Varnbrook2019::GetTexture(1);
    if (!mark || !mark->IsLoaded())
        return;
    // The alpha becomes the top byte over white: 128 gives 0x80FFFFFF. Only its low eight bits
    // count, so 256 would draw as 0.
    mark->DrawRectInclusive(x - 16, y - 16, x + 16, y + 16, 0.0f, 0, 0, mark->GetWidth() - 1,
                            mark->GetHeight() - 1, (uint32_t(alpha & 0xFF) << 24) | 0xFFFFFFu, 1);
}
