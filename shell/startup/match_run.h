// The match run of the program options (--seed, --field, --seats, --chapters, --updates): the game
// starts up as always, then plays matches of four seats on an official field, with or without a
// window, and prints one line per chapter and a last line with the state hash on standard output.
// Each chapter line names the battles fought in it (sides, damage, knock-outs, stars won and lost),
// and a line names each battle as it begins. A decided match (a line names its winner) plays its
// winner sequence to the end (ranking, statistics, the hand-over to the results) and then prints
// its winner and placings, and the next match starts at once (its seed one higher), so a run may
// cycle any number of chapters; a run without a chapter, update or match limit ends with its first
// decided match. With a number of matches the run stays 180 frames in the scene its last match
// left to, then ends. The run is deterministic: its frame clock is simulated (60 frames a second,
// one update each, or the run's speed outside a match's first battle and its winner sequence), so
// the same options give the same lines. Chapters to be shown are played at four updates a frame up
// to their first action choice, whose frame the run then holds still for a while (no update, the
// clock still) and prints where the units stand on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SMatchRun {
    bool active = false;
    uint32_t seed = 1;
    int field = 0;                  // of the match now running
    std::vector<int> fields;        // the field of each match in turn (empty: `field` for all)
    std::vector<std::string> seats; // "auto" or "cpu"
    bool autoSeat[4] = {};          // the seats that are "auto", read every frame
    bool anyAutoSeat = false;       // one of them at least
    int chapters = -1;              // stop once this many chapters are done (-1: no limit)
    long updates = -1;              // stop after this many updates (-1: no limit)
    int matches = -1;               // the decided match that ends the run (-1: no limit)
    int speed = 1;                  // updates a frame outside the first battle and the winner sequence
    int gameMode = 0;               // 3: a co-op boss battle against boss type bossType
    int bossType = 0;
    int bossLevel = 1;
    bool randomBoardEvents = false; // board event 14: an event drawn at random every fifth chapter
    std::vector<int> showChapters;  // chapters of each match held on the screen (ascending)
    size_t nextShown = 0;           // the first of them not yet shown in the current match
    bool holding = false;           // the shown chapter's frame is held still
    double holdEndMs = -1.0;        // on the frame clock (-1 before the held frame is drawn)
    long updatesRun = 0;
    int chaptersDone = 0;   // over all matches of the run
    int chapterBase = 0;    // chapters done before the current match
    int matchesDone = 0;    // decided matches
    int lastWinner = -1;    // of the match now running (-1 while undecided)
    int32_t statsAtStart[3] = {0, 0, 0}; // games, wins and losses when the match began
    uint64_t frames = 0;
    bool battleShown = false;   // a battle was active after the last frame
    int battlesThisMatch = 0;
    int sceneAfterMatch = -1;   // the scene the last match left to (-1: still in it)
    int framesAfterMatch = 0;
    int pacedFrameRate = -1;    // the frame rate before the run unpaced it (-1: not unpaced)
    bool finished = false;
};
extern SMatchRun g_MatchRun;

// What a run's match draws from its seed, in this order from one generator: the turn order and
// the home order (of seats 0 to 3), four different units of the roster (unit 100 for any the
// roster cannot give), then the order of the 48 cards.
struct SMatchRunDraw {
    std::vector<int32_t> turns, homes, units;
    std::vector<uint8_t> cardOrder;
};
SMatchRunDraw Game_DrawMatchRunSetUp(uint32_t seed);

// Takes the run from the program options; false when no run was asked for.
bool Game_RequestMatchRunFromOptions();
// Fills the room's values (seats, units, decks, field, card order) for the run's next match (seed:
// the run's seed + the matches done; field: the next of the run's fields, round again after the
// last) and switches to the match. False (with a message on standard
// error) when the field cannot be played.
bool Game_StartMatchRun();
// Before a frame's updates: the simulated clock, one update per frame, the auto seats on auto-play.
void Game_PrepareMatchRunFrame();
// After a frame's updates: the chapter lines; at the end the last line and the quit message.
void Game_FinishMatchRunFrame();
// After each update of a frame: true when the frame's updates end here, because a chapter to be
// shown has begun (it is played at four updates a frame) or has come to the first action choice
// whose frame is held.
bool Game_MatchRunEndsFrameEarly();
// The line a shown chapter's held frame prints: each unit's screen point (the middle of its
// figure, -1,-1 when the unit is not on the screen) and its panel's.
std::string Game_FormatMatchRunShownLine();
// The lines the run prints. The decided line follows the winner sequence: the placings the
// results were handed, the games, wins and losses the statistics gained, and the battles of the
// match's last chapter.
std::string Game_FormatMatchRunChapterLine(int chapter);
std::string Game_FormatMatchRunResultLine();
std::string Game_FormatMatchRunDecidedLine(int winner);
// ` battle1="P0 (unit 106) vs P2 (unit 104): 3 and 1 damage, ..." battle2=...` for the battles
// of the match's chapter, empty without one.
std::string Game_FormatMatchRunBattles(int chapter);
std::string Game_FormatMatchRunBattleLine();
