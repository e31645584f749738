// The seasonal events: the nine event objects of the run with what every event shares (progress,
// completed, flag, availability from the community statistics, the bonus-reward rolls, the
// stories' goals and endings) and each event's save record, the registry from id to event and the
// current event. The records are the save image's, so the events sit with the save data at the
// shell's layer; what an event shows on screen (its banner pages and the notices of its rewards)
// the seasonal layer installs (g_SeasonEventScreens). Tests may put other events in with
// Season_SetStubEvent.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "database/unit_look.h"
#include "shell/event_counter.h"
#include "shell/event_rewards.h"

class CEventBannerStrip;
class CQZAEvent;
class CSaveReader;
class CSaveWriter;
class CTexture;
struct STextObject;
struct SUnlockPopup; // frontend/unlock_popup_record.h: the events only pass the queue on

// What an event shows, installed by the seasonal layer: its banner pages (true when the strip
// must open at once), the notices of its due rewards, and its logo. Unset, an event builds no
// pages, grants nothing and has no logo.
struct SSeasonEventScreens {
    bool (*buildBanner)(CQZAEvent& event, CEventBannerStrip& strip) = nullptr;
    void (*grantRewards)(CQZAEvent& event, std::vector<SUnlockPopup>& queue) = nullptr;
    CTexture* (*logo)(CQZAEvent& event) = nullptr;
};
extern SSeasonEventScreens g_SeasonEventScreens;

// The community flag (Game_HasStatFlag) that makes an event of an id available; -1 none.
int32_t Season_GetAvailabilityFlag(int32_t eventId);

class CQZAEvent {
public:
    virtual ~CQZAEvent() = default;

    // Back to the initial state (the save code passes (false, -1); event 5 of old files gets
    // (true, its old progress)).
    virtual void Reset(bool keep, int32_t value);
    virtual void ResetProgress() { progress = -1; }
    // True while the event's community flag is set (read without refreshing the statistics).
    virtual bool IsAvailable() const;
    virtual bool IsCompleted() const { return completed == 1; }
    virtual void SetCompleted() { completed = 1; }
    virtual bool HasFlag() const { return flag != 0; }
    virtual void SetFlag() { flag = 1; }
    virtual int32_t GetProgress() const { return progress; }
    virtual void SetProgress(int32_t value) { progress = value; }
    // The event's own save record; `version` is the save file's version (the game writes the
    // current one; older layouts are written by the tests).
    virtual void Save(CSaveWriter& file, int32_t version = 2226) const;
    virtual void Load(CSaveReader& file, int32_t version);
    // Builds the event's banner pages into the strip; true when the strip opens by itself (through
    // g_SeasonEventScreens; without it the calls are only counted).
    virtual bool BuildBannerPages(CEventBannerStrip& strip);
    // Grants the rewards that are due and queues their notices.
    virtual void GrantInventoryRewards(std::vector<SUnlockPopup>& queue);
    // The story the main menu starts next and the field of the match after it (scenario -1:
    // none). Some events move their progress here (event 1 skips stories it has shown).
    virtual void GetCurrentGoal(int32_t& scenario, int32_t& field);

    // The event's collection counter (event 4's candies, event 5's presents held): its first word.
    virtual int32_t GetCounter() const { return int32_t(words[0]); }
    // The line the main menu shows with the event's panel (none but event 1's).
    virtual void GetMessage(STextObject& text) const;
    // The event's logo picture (the newer events' own; none for the older ones).
    virtual CTexture* GetData();
    CTexture* GetLogoTexture() { return GetData(); }
    // The scene a story of the event goes on to once it has ended: 5 the main menu, 13 the ending.
    virtual int32_t HandleCode(int32_t storyId);
    // Draws a bonus reward (kind 0: none). Rewards queued in queuedRewards come first, in order
    // (the results' tests use them); then the event's own roll, which by default wins nothing.
    SEventReward RollReward();
    virtual SEventReward RollOwnReward() { return Season_InitEmptyReward(); }
    // The collection counter grows (never below 0).
    virtual void AddToCounter(int64_t n);
    // The event's shop currency (by default its collection counter), and paying with it.
    virtual int32_t GetCurrencyCount() const { return GetCounter(); }
    virtual void SpendCurrency(int32_t n) { AddToCounter(-int64_t(n)); }
    // The event's reward points: the record's second word (events 3 and 4); event 4's are the
    // placing the winner sequence leaves, not saved; events 8 and 9 keep them first.
    virtual int32_t GetPoints() const { return int32_t(words[1]); }
    virtual void SetPoints(int32_t value) { words[1] = value; }
    // The bonus items owned and their total (the notices' two numbers).
    virtual int32_t GetOwnedBonusCount() const { return 0; }
    virtual int32_t GetBonusCount() const { return 0; }
    // The bonus rewards rolled that gave something.
    int32_t bonusItems = 0;
    std::deque<SEventReward> stubRewards;

    int32_t progress = -1;
    int32_t completed = 0;
    int32_t flag = 0;
    // The event-specific words of the record (their meaning per event in the classes below).
    int64_t words[4] = {0, 0, 0, 0};
    int32_t eventId = 0;
    int32_t bannerBuilds = 0;
};

// Event 1: chocolate chips (first word, 64-bit) and the chips since the last bonus (second word).
class CQZAEvent_Valentine2018 : public CQZAEvent {
public:
    CQZAEvent_Valentine2018() { eventId = 1; }
    void Reset(bool keep, int32_t value) override;
    void ResetProgress() override;
    void Load(CSaveReader& file, int32_t version) override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    void GetMessage(STextObject& text) const override;
    SEventReward RollOwnReward() override;
    // The chips gather (and the pity with them); the total goes to leaderboard 7.
    void AddToCounter(int64_t n) override;
    void AddCollected(uint64_t n);
    uint64_t GetCollectedCount() const { return uint64_t(words[0]); }
    void SetCollectedCount(uint64_t n) { words[0] = int64_t(n); }
    int32_t GetOwnedBonusCount() const override;
    int32_t GetBonusCount() const override { return 11; }
    // The chance of the bonus roll for a pity: n = pity / 4500 (at most 1000), (n-1)(n+1)n/35 + 5.
    static int32_t ChanceFor(uint64_t pity);
};

// Event 2: four opponents met in minigames (bits 0..3 of the third word), the encounter chance
// (first word) and the pity (second word).
class CQZAEvent_Spring2018 : public CQZAEvent {
public:
    CQZAEvent_Spring2018() { eventId = 2; }
    void Reset(bool keep, int32_t value) override;
    void ResetProgress() override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    SEventReward RollOwnReward() override;
    bool IsSlotSet(int32_t slot) const { return slot >= 0 && slot < 4 && ((words[2] >> slot) & 1) != 0; }
    int32_t SetSlot(int32_t slot);
    void SetCounter(int32_t value) { words[0] = value; }
    int32_t GetPity() const { return int32_t(words[1]); }
    void SetSecondCounter(int32_t value) { words[1] = value; }
    // A local human beat event opponent k: the slot is set and the encounter chance drops.
    void RecordEncounterWin(int32_t k);
    int32_t GetOwnedBonusCount() const override;
    int32_t GetBonusCount() const override { return 6; }
    static int32_t ChanceFor(int32_t pity);
};

// Event 3: the co-op wins (first word) and the reward points (second word).
class CQZAEvent_Summer2018 : public CQZAEvent {
public:
    CQZAEvent_Summer2018() { eventId = 3; }
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    SEventReward RollOwnReward() override;
    bool IsCommunityGoalReached() const;
    int32_t GetOwnedBonusCount() const override;
    int32_t GetBonusCount() const override { return 5; }
    // Whole chance of the roll for the points; -1 when no draw is made (fewer than 40 points).
    static int32_t ChanceFor(int32_t points);
};
constexpr int32_t kSummer2018Goal = 3002766;
constexpr int32_t kSummer2018CommunityStat = 21;

// Event 4: the candies (first word, at most 1500), the pity (second word) and the placing points
// the winner sequence sets.
class CQZAEvent_Halloween2018 : public CQZAEvent {
public:
    CQZAEvent_Halloween2018() { eventId = 4; }
    void Reset(bool keep, int32_t value) override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    SEventReward RollOwnReward() override;
    int32_t GetPoints() const override { return placingPoints; }
    void SetPoints(int32_t value) override { placingPoints = value; }
    // Its second counter: the pity word.
    void AddToSecondCounter(int32_t n) { words[1] += n; }
    void AddCandies(int32_t n);
    int32_t GetOwnedBonusCount() const override;
    int32_t GetBonusCount() const override { return 3; }
    static int32_t ChanceFor(int32_t pity);
    int32_t placingPoints = 0;
};

// Event 5: the presents held (first word), delivered (second word) and the pity (third word).
class CQZAEvent_Christmas2017 : public CQZAEvent {
public:
    CQZAEvent_Christmas2017() { eventId = 5; }
    void Reset(bool keep, int32_t value) override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    SEventReward RollOwnReward() override;
    bool CanDeliver() const { return words[0] > 0 && progress >= 15; }
    void DeliverPresent();
    // The results' present slots of a match raise the pity by their number (never lower it).
    void AddPity(int32_t slots);
    int32_t GetPity() const { return int32_t(words[2]); }
    int32_t GetOwnedBonusCount() const override;
    int32_t GetBonusCount() const override { return 8; }
};

// Events 6 and 7 keep their two stories (index 0 the opening, 1 the ending) and end them through
// HandleCode; their pictures are the seasonal layer's (g_SeasonEventScreens).
class CQZAEvent_Newer : public CQZAEvent {
public:
    void Reset(bool keep, int32_t value) override;
    int32_t HandleCode(int32_t storyId) override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    virtual bool IsEndingDue() const { return true; }
    int32_t stories[2][2] = {}; // (scenario, field)
};

// Event 6: its currency is the platform inventory's item 10001; the placement promos of its
// matches (the third word of the record is always 0).
class CQZAEvent_Christmas2018 : public CQZAEvent_Newer {
public:
    CQZAEvent_Christmas2018();
    void Reset(bool keep, int32_t value) override;
    int32_t GetCounter() const override { return promoAmount; }
    int32_t GetCurrencyCount() const override;
    void SpendCurrency(int32_t) override {}
    // The results' placement code: 40, 37, 36, 35 ask for promo items 12001..12004; 0 clears the
    // amount; others do nothing.
    void RequestResultPromo(int32_t code);
    bool IsPromoReceived() const { return promoReceived; }
    // Kept for the results' older path: the amount granted shown beside the currency.
    void GrantCurrency(int32_t amount) { RequestResultPromo(amount); }
    int32_t promoAmount = 0;
    bool promoReceived = false;
    bool promoPending = false;
};

// Event 7: the crossover currency (first word) and the costume every roster unit collects.
class CQZAEvent_Varnbrook2019 : public CQZAEvent_Newer {
public:
    CQZAEvent_Varnbrook2019();
    // The event's pictures by key (0 the logo, 1 the mark, 2 the big currency picture), loaded by
    // the seasonal layer at their first use.
    static CTexture* GetTexture(int32_t key);
    bool IsEndingDue() const override;
    int32_t GetCurrency() const { return int32_t(words[0]); }
    void AddCurrency(int32_t n) { words[0] += n; }
    // Pays n: the balance less n before clamping is returned; the balance stays at 0 or more.
    int32_t SpendCurrencyAmount(int32_t n);
    int32_t GetCurrencyCount() const override { return GetCurrency(); }
    void SpendCurrency(int32_t n) override { SpendCurrencyAmount(n); }
    // The roster units other than 102 holding hat 18, over 53.
    float GetUnitShare() const;
    std::vector<int32_t> pendingPromos;
};

// Events 8 and 9: reward points (first word), matches played (second word), the reward flags;
// the community counter beside the main menu's back button.
class CQZAEvent_Spring2019 : public CQZAEvent_Newer {
public:
    CQZAEvent_Spring2019();
    void Reset(bool keep, int32_t value) override;
    void GetCurrentGoal(int32_t& scenario, int32_t& field) override;
    SEventReward RollOwnReward() override;
    int32_t GetPoints() const override { return int32_t(words[0]); }
    void SetPoints(int32_t value) override { words[0] = value; }
    void AddMatchesPlayed(int32_t n) { words[1] += n; }
    int32_t GetMatchesPlayed() const { return int32_t(words[1]); }
    virtual CQZAEventCounter_Spring2019& GetCounterWidget() { return m_Counter; }
    // The boss stage the community reached (1..4).
    virtual int32_t GetBossStage() const;
    virtual bool IsCommunityDone();
    virtual bool HasRewardFlag(int bit) const { return ((words[2] >> bit) & 1) != 0; }
    virtual void SetRewardFlag(int bit) { words[2] |= int64_t(1) << bit; }
    int32_t GetOwnedBonusCount() const override { return Season_CountOwnedRewards(pool); }
    int32_t GetBonusCount() const override { return int32_t(pool.size()); }
    // The chance of the roll for the points: q*q + q - 4 (q = points / 10) in double, 0..100.
    static int32_t ChanceFor(int32_t points);
    std::vector<SEventReward> pool;
    std::vector<int32_t> pendingPromos;

private:
    CQZAEventCounter_Spring2019 m_Counter;
};

class CQZAEvent_Summer2019 : public CQZAEvent_Spring2019 {
public:
    CQZAEvent_Summer2019();
    CQZAEventCounter_Spring2019& GetCounterWidget() override { return m_SummerCounter; }
    bool IsCommunityDone() override;
    bool HasRewardFlag(int bit) const override { return ((m_RewardFlags >> bit) & 1u) != 0; }
    void SetRewardFlag(int bit) override { m_RewardFlags |= 1u << bit; }
    // Bit 0: the hyper difficulty of boss type 3; bit 1: the dealer class; bit 2: the outfit.
    bool HasHyperDifficultyReward() const { return HasRewardFlag(0); }
    bool HasFirstReward() const { return HasRewardFlag(0); }
    bool HasCoopUnlockReward() const { return HasRewardFlag(1); }
    bool HasOutfitReward() const { return HasRewardFlag(2); }
    void Reset(bool keep, int32_t value) override;
    void Save(CSaveWriter& file, int32_t version = 2226) const override;
    void Load(CSaveReader& file, int32_t version) override;
    uint32_t m_RewardFlags = 0;

private:
    CQZAEventCounter_Summer2019 m_SummerCounter;
};

// The Summer 2018 community goal (the event available and its statistic at the goal).
bool Season_IsSummer2018GoalReached();

// The event registered under the id; none for id 0 and for ids without an event. Lookups never
// add an entry.
CQZAEvent* Season_GetEventById(int32_t eventId);
// Registers (or, given none, removes) the event of an id; the caller keeps ownership.
void Season_SetStubEvent(int32_t eventId, CQZAEvent* event);

// The current event id (0 none), as the save file stores it, and its event object (none for 0
// and for an id without an event).
int32_t Season_GetCurrentEventId();
CQZAEvent* Season_GetCurrentEvent();
// Reads the saved id: one outside 0..9 becomes 0 (logged).
void Season_ReadCurrentEventId(CSaveReader& file, int32_t version);
void Season_WriteCurrentEventId(CSaveWriter& file);
// Keeps an available current event, else makes the lowest available id current (or none). The
// main menu calls it on every entry.
void Season_SelectCurrentEvent();
// Reset (false, -1) on every registered event, in id order.
void Season_ResetAllEvents();

// Makes no seasonal event the current one (id 0).
void Season_ResetCurrentEvent();
void Season_ClearCurrentEvent();
// Makes the event of an id the current one (for tests).
void Season_SetStubCurrentEventId(int32_t eventId);
