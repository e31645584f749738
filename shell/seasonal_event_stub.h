// Stand-in for the seasonal events until they are built: the registry of the nine events with the
// members every event shares (progress, completed, flag) and each event's save record, so that
// the save file holds the records in their places. Event behaviour (banners, stories, rewards) is
// not here. The records are the save image's, so the stand-in sits with the save data at the
// shell's layer, below the screens and the seasonal events. Tests may put other events in with
// Season_SetStubEvent.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "database/unit_look.h"

class CEventBannerStrip;
class CSaveReader;
class CSaveWriter;
class CTexture;
struct STextObject;
struct SUnlockPopup; // frontend/unlock_popup_record.h: the stand-in only names it

// A reward an event rolls: kind 1 a unit look, 3 a dice skin, 4 a home mark; 0 none.
struct SEventReward {
    int32_t kind = 0;
    int32_t unitId = 0;
    SUnitLook look;
    int32_t diceId = 0;
    int32_t homeMarkId = 0;
};

class CQZAEvent {
public:
    virtual ~CQZAEvent() = default;

    // Back to the initial state (the save code passes (false, -1); event 5 of old files gets
    // (true, its old progress)).
    virtual void Reset(bool keep, int32_t value);
    virtual void ResetProgress() { progress = -1; }
    virtual bool IsCompleted() const { return completed == 1; }
    virtual void SetCompleted() { completed = 1; }
    virtual bool HasFlag() const { return flag != 0; }
    virtual int32_t GetProgress() const { return progress; }
    virtual void SetProgress(int32_t value) { progress = value; }
    // The event's own save record; `version` is the save file's version (the game writes the
    // current one; older layouts are written by the tests).
    virtual void Save(CSaveWriter& file, int32_t version = 2226) const;
    virtual void Load(CSaveReader& file, int32_t version);
    // Builds the event's banner pages into the strip; true when the strip opens by itself. The
    // stand-in builds none and counts the calls.
    virtual bool BuildBannerPages(CEventBannerStrip&)
    {
        ++bannerBuilds;
        return false;
    }
    // Queues the notices of the event's inventory rewards (the stand-in has none).
    virtual void GrantInventoryRewards(std::vector<SUnlockPopup>&) {}
    // The story the main menu starts next (scenario -1: none); the stand-in has none.
    virtual void GetCurrentGoal(int32_t& scenario, int32_t& value) const
    {
        scenario = -1;
        value = 0;
    }

    // The event's collection counter (event 4's candies, event 5's presents held): its first word.
    virtual int32_t GetCounter() const { return int32_t(words[0]); }
    // The line the main menu shows with the event's panel (the stand-in: none, but event 1's).
    virtual void GetMessage(STextObject& text) const;
    // The event's logo picture (none in the stand-in).
    virtual CTexture* GetData() const { return nullptr; }
    // The scene a story of the event's block (1900 to 2299) goes on to once it has ended (13:
    // the ending); the stand-in answers the scene tests choose, the main menu by default.
    virtual int32_t HandleCode(int32_t /*storyId*/) { return handledScene; }
    int32_t handledScene = 5;
    // Draws a reward from the event's pool. The stand-in's pool is what tests queue in
    // stubRewards, first in first out; empty, it rolls nothing (kind 0).
    virtual SEventReward RollReward();
    // The collection counter grows (never below 0).
    virtual void AddToCounter(int64_t n);
    // The event's shop currency (the stand-in: its collection counter), and paying with it.
    virtual int32_t GetCurrencyCount() const { return GetCounter(); }
    virtual void SpendCurrency(int32_t n) { AddToCounter(-int64_t(n)); }
    // The event's points: the record's second word (events 3, 8 and 9 save them there); event 4's
    // are the placing the winner sequence leaves, not saved.
    virtual int32_t GetPoints() const { return int32_t(words[1]); }
    virtual void SetPoints(int32_t value) { words[1] = value; }
    // The two numbers of the bonus-items notice: the bonus items won and their total (the stand-in
    // counts its rolls that gave something).
    int32_t bonusItems = 0;
    std::deque<SEventReward> stubRewards;

    int32_t progress = -1;
    int32_t completed = 0;
    int32_t flag = 0;
    // The event-specific words of the record that the stand-in keeps without meaning.
    int64_t words[4] = {0, 0, 0, 0};
    int32_t eventId = 0;
    int32_t bannerBuilds = 0;
};

// Event 1: the chocolates collected (the record's first 64-bit word).
class CQZAEvent_Valentine2018 : public CQZAEvent {
public:
    CQZAEvent_Valentine2018() { eventId = 1; }
    uint64_t GetCollectedCount() const { return uint64_t(words[0]); }
    void GetMessage(STextObject& text) const override;
};

// Event 2: the four parts found so far (bits 0..3 of the encounter word).
class CQZAEvent_Spring2018 : public CQZAEvent {
public:
    CQZAEvent_Spring2018() { eventId = 2; }
    bool IsSlotSet(int32_t slot) const { return slot >= 0 && slot < 4 && ((words[2] >> slot) & 1) != 0; }
};

// Event 3: the co-op wins (first word) and the reward points (second word).
class CQZAEvent_Summer2018 : public CQZAEvent {
public:
    CQZAEvent_Summer2018() { eventId = 3; }
};

// Event 4: the candies (first word, at most 1500) and the placing points the winner sequence sets.
class CQZAEvent_Halloween2018 : public CQZAEvent {
public:
    CQZAEvent_Halloween2018() { eventId = 4; }
    int32_t GetPoints() const override { return placingPoints; }
    void SetPoints(int32_t value) override { placingPoints = value; }
    // Its second counter: the pity word.
    void AddToSecondCounter(int32_t n) { words[1] += n; }
    int32_t placingPoints = 0;
};

// Event 5: the presents held (first word) and delivered (second word).
class CQZAEvent_Christmas2017 : public CQZAEvent {
public:
    CQZAEvent_Christmas2017() { eventId = 5; }
};

// Event 6: its currency (first word). The stand-in keeps the amount granted in its record; the
// currency's items on the platform inventory are not made.
class CQZAEvent_Christmas2018 : public CQZAEvent {
public:
    CQZAEvent_Christmas2018() { eventId = 6; }
    void GrantCurrency(int32_t amount) { AddToCounter(amount); }
};

// The counter widget of events 8 and 9 beside the main menu's back button. The stand-in keeps
// what is asked of it (resets, updates, the last place drawn) and draws nothing.
class CQZAEventCounter_Spring2019 {
public:
    virtual ~CQZAEventCounter_Spring2019() = default;
    virtual void Reset() { ++resets; }
    virtual void Update() { ++updates; }
    virtual void Draw(int x, int y)
    {
        ++draws;
        lastX = x;
        lastY = y;
    }
    int32_t resets = 0, updates = 0, draws = 0, lastX = 0, lastY = 0;
};
class CQZAEventCounter_Summer2019 : public CQZAEventCounter_Spring2019 {};

// Events 8 and 9: the events with the counter widget (GetCounterWidget, as event 9 has it too).
class CQZAEvent_Spring2019 : public CQZAEvent {
public:
    CQZAEvent_Spring2019() { eventId = 8; }
    virtual CQZAEventCounter_Spring2019& GetCounterWidget() { return m_Counter; }
    // The boss stage the event's players reached (0 before the first boss).
    virtual int32_t GetBossStage() const { return bossStage; }
    int32_t bossStage = 0;

private:
    CQZAEventCounter_Spring2019 m_Counter;
};

class CQZAEvent_Summer2019 : public CQZAEvent_Spring2019 {
public:
    CQZAEvent_Summer2019() { eventId = 9; }
    CQZAEventCounter_Spring2019& GetCounterWidget() override { return m_SummerCounter; }
    // Bit 2 of the event's reward-flag word: the reward for full progress was granted.
    bool HasOutfitReward() const { return (m_RewardFlags & 4) != 0; }
    // Bit 0: the first reward (the fourth co-op boss is offered).
    bool HasFirstReward() const { return (m_RewardFlags & 1) != 0; }
    // The co-op reward (the dealer role): the stand-in keeps what a test sets.
    bool HasCoopUnlockReward() const { return coopUnlockReward; }
    bool coopUnlockReward = false;
    void Reset(bool keep, int32_t value) override;
    void Save(CSaveWriter& file, int32_t version = 2226) const override;
    void Load(CSaveReader& file, int32_t version) override;
    uint32_t m_RewardFlags = 0;

private:
    CQZAEventCounter_Summer2019 m_SummerCounter;
};

// The Summer 2018 community goal (never reached in the stand-in).
bool Season_IsSummer2018GoalReached();

// The event registered under the id; none for id 0 and for ids without an event.
CQZAEvent* Season_GetEventById(int32_t eventId);
// Registers (or, given none, removes) the event of an id; the caller keeps ownership.
void Season_SetStubEvent(int32_t eventId, CQZAEvent* event);

// The current event id (0 none), as the save file stores it, and its event object (none for 0
// and for an id without an event).
int32_t Season_GetCurrentEventId();
CQZAEvent* Season_GetCurrentEvent();
void Season_ReadCurrentEventId(CSaveReader& file, int32_t version);
void Season_WriteCurrentEventId(CSaveWriter& file);
// Reset (false, -1) on every registered event, in id order.
void Season_ResetAllEvents();

// Makes no seasonal event the current one (id 0).
void Season_ResetCurrentEvent();
// Makes the event of an id the current one (for tests).
void Season_SetStubCurrentEventId(int32_t eventId);
