// Small objects a player record owns: the action countdown shown in online matches, the marks of
// the crossover event, the voice-reaction state, the idle clock, the pet trail's points and the
// board marker and overlay records kept for the board drawing.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <vector>

#include "board/game_object.h"
#include "board/panel_overlays.h"

// The action countdown beside a player whose turn it is in an online match.
class CPlayerIdleTimer {
public:
    virtual ~CPlayerIdleTimer() = default;

    void Start(int seconds);
    void Stop();
    void SetRunning(bool running);
    bool IsRunning() const { return running != 0; }
    bool IsShown() const { return shown != 0; }
    // Adds seconds to the total (at most 99) and shows the truncated total.
    void AddTime(float seconds);
    // While running: the seconds left from the total and the time run; a tick sound at 5 and
    // below when the shown value changes; then the frame time is added.
    void Update();
    // The seconds left in HUD digits, turning redder from 9 seconds down (only while shown).
    void Draw(int x, int y) const;

    uint8_t running = 0;
    uint8_t shown = 0;
    float elapsed = 0.0f; // seconds
    float total = 0.0f;   // seconds
    int32_t secondsLeft = 0;
    int32_t lastSecondsLeft = 0;
};

class CPlayerEventVariables {
public:
    virtual ~CPlayerEventVariables() = default;
    virtual void Reset() { values.clear(); }

    std::vector<int32_t> values;
};

// Marks of the crossover event: a list of values, normally player indices.
class CPlayerEventVariables_VBK2019 : public CPlayerEventVariables {
public:
    void Add(int32_t value) { values.push_back(value); }
    // Appends n to player target's list when n is a valid player index not yet listed there.
    static void AddPlayerOnce(int32_t n, int32_t target);
    bool Contains(int32_t value) const;
    // One 24 x 24 mark per listed player under the point, in the player's seat colour (drawn by
    // the presentation: matchview/event_marks_draw.cpp).
    void DrawMarks(const SVector3& point, float alpha) const;
};

// What the voice reactions remember of the current turn.
struct SVoiceState {
    int32_t turnStartPanel = -1;
    std::vector<int32_t> foughtThisTurn; // player indices fought since the turn began
    uint64_t lastLineTime = 0;           // milliseconds
    uint64_t secondTime = 0;
    uint64_t lastTickTime = 0;           // milliseconds
    int32_t waitingLines = 0;            // waiting remarks this turn, 0..4

    void Reset();
};

// The idle clock of a turn: seconds since the turn began while it runs.
struct SPlayerIdleClock {
    float& seconds;
    uint8_t& running;

    // Sets the running flag, and the seconds to 0 when reset is set.
    void Start(bool run, bool reset);
    void Clear();
    float Seconds() const { return seconds; }
};

struct STrailPoint {
    float x = 0.0f;
    float y = 0.0f;
    int32_t extra = 0;
};

// The board marker of a unit, kept for the board drawing.
struct SBoardMarker {
    int32_t kind = 0;
    uint8_t visible = 1;
    SVector3 position = Board_Vector(0.0f, 0.0f, 0.0f);
    int32_t values[4] = {0, 0, 0, 0};
    std::list<CPanelColorOverlay> overlays;
};

// One entry of the panel overlays drawn with a unit.
struct SPlayerOverlayRecord {
    std::list<CPanelColorOverlay> overlays;
};
using PlayerOverlayQueue = std::deque<SPlayerOverlayRecord>;

constexpr int kPetTrailPoints = 15;
