// The program's own options, for running and testing it (players never need them):
//   --log FILE      write the engine's log to FILE (relative to the folder the program started in)
//   --video=null    headless: no window, no display
//   --audio=null    no sound device (SDL's dummy audio driver)
//   --steam=off     no platform services: the game runs as without Steam
//   --service=ADDRESS[:PORT]
//                   sign in to the platform service there (in place of the setting beside
//                   config.dat)
//   --add-stat=N:AMOUNT, --unlock-achievement=N
//                   once the player's statistics arrive, change statistic N by its rule and
//                   store, or unlock achievement N, and log the outcome (for process tests)
//   --service-check=host:NAME|join:NAME
//                   host a lobby named NAME or join it, send every other member numbered
//                   packets on several channels and log what arrives (for process tests)
//   --menu-speed=N  N updates a frame outside a match (the frame fast-forwards), one of them
//                   drawn: for slow runs such as under Valgrind (N divides 10000, at most 50)
//   --room-seed=N   the free battle the room starts plays with the seed N instead of the clock's:
//                   the computer seats' units, the field, the turn order and the cards follow
//   --room-field=K  the room's match plays on official field K
//   --goal-level=L  the level that wins a match (5 without it), from 2 to 5
//   --start-level=L the level every player begins a match at (0 without it), below the goal level
//   --start-cards=N the cards each player is dealt at a match's start (1 without it), 1 to 10
//   --match-speed=N N updates a frame in a match that is not a match run, one of them drawn
//   --end-match=C:local|cpu
//                   each match ends after chapter C through the winner check, won by the local
//                   side or a computer; the local seat plays by itself meanwhile
//   --help          print the options and end
//   --seed=N --field=K --seats=S,S,S,S --chapters=C --updates=U
//                   a match run: a match of four seats (auto: auto-play; cpu: computer) on
//                   official field K with the seed N, until C chapters are done or U updates have
//                   run; a line per chapter and the final state hash on standard output;
//                   --field=K,K,... plays the run's matches on these fields in turn (the first
//                   match on the first, the list started again after its last)
//   --matches=M     the run ends with its M-th decided match, which plays on to its end: the winner
//                   sequence, then the scene the match leaves to (the results)
//   --speed=N       N updates a frame (1 to 60) but in a match's first battle and its winner
//                   sequence; frames unpaced
//   --mode=N        the run's game mode (0 standard .. 5; 3 the co-op boss battle)
//   --boss=T        the boss type of a co-op run (0 .. 3)
//   --random-events a board event drawn at random every fifth chapter of the run's matches
//   --snowball-start in a snow-castle match the first local seat starts with 10 snow and plays
//                   first, and a computer stands four panels away with 7 snow; =K: the K-th
//                   person's seat (from 0; online of any copy) in place of the first
//   --snowball-cards with --snowball-start the first local seat also holds a snowball card of
//                   each kind (1110 and 1111), with the level and stars they ask
//   --minigame=G    at the first local seat's first action choice the minigame launcher opens
//                   for that seat as a minigame panel would open it, with game G (0 .. 3)
//   --show-chapters=C,C,...
//                   the run plays each of these chapters of a match at four updates a frame up
//                   to its first action choice and holds that frame still on the screen a while
//   --rewrite-files=KIND,KIND,...
//                   once the last slot is loaded (the splash passed at once), write the files of
//                   these kinds (settings, save, backup, stats) over and over, one value changed in
//                   each every round, each round logged: for tests that end the program mid-write
//   --rewrite-rounds=N
//                   stop the rewrites after N rounds (without it they go on until the end)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SProgramOptions {
    std::string logFile;
    bool nullVideo = false;
    bool nullAudio = false;
    bool steamOff = false;
    std::string serviceAddress; // --service=ADDRESS[:PORT]
    std::vector<std::string> steamRequests; // "add-stat:N:AMOUNT", "unlock-achievement:N"
    std::string serviceCheck;               // "host:NAME" or "join:NAME": meet and exchange packets
    // "host:NAME:PASSWORD", "join:NAME:PASSWORD,PASSWORD..." or "watch:NAME": the online room
    // driven by its own pages' clicks and keys (room/lobby_test_script.h)
    std::string lobbyScript;
    bool help = false;
    // The match run: on when any of its options is given.
    bool matchRun = false;
    uint32_t seed = 1;
    int field = 0;                    // the first of `fields`
    std::vector<int> fields;          // the field of each match in turn (empty: field alone)
    std::vector<std::string> seats;   // "auto" or "cpu", four of them
    int chapters = -1;                // -1: not limited
    long updates = -1;                // -1: not limited
    int matches = -1;                 // -1: not limited
    int speed = 1;                    // updates a frame outside battles and the winner sequence
    int gameMode = 0;
    int bossType = 0;
    int bossLevel = 1;
    bool randomBoardEvents = false;
    bool snowballStart = false; // --snowball-start: a snowball fight can start at once (tests)
    int snowballStartPerson = 0; // --snowball-start=K: the K-th person's seat throws (from 0)
    bool snowballCards = false; // --snowball-cards: and the seat holds both snowball cards (tests)
    bool castleAfterChapterOne = false; // --castle-at-chapter-1: the first castle round early (tests)
    int castleSnow = -1; // --castle-snow=N: every player's snow when a castle round starts (-1: as played)
    int minigame = -1;                // -1: none; else the game the launcher opens once
    std::vector<int> showChapters;    // ascending, no repeats
    std::vector<std::string> rewriteFiles; // "settings", "save", "backup", "stats"
    int rewriteRounds = 0;                 // 0: not limited
    int menuSpeed = 1;                     // updates a frame outside a match
    // The room's test settings (they start no match run).
    bool roomSeeded = false;
    uint32_t roomSeed = 0;
    int roomField = -1; // -1: the room picks the field
    int goalLevel = 5;
    int startLevel = 0;
    int startCards = 1;
    int matchSpeed = 1; // updates a frame in a match (a match run has its own)
    int endMatchChapter = 0;       // 0: matches end by their own rules
    bool endMatchLocalWins = true; // else the first computer seat wins
    int story = 0;                 // > 0: the main menu starts this story once (tests)
};

// Reads the options; false (with a message in `error`) for an argument that is not an option of
// ours, an option without its value, or a value it does not know.
bool Win32_ParseProgramOptions(int argc, const char* const* argv, SProgramOptions& options,
                               std::string& error);
// The text --help prints: every option, one a line.
const char* Win32_ProgramOptionsHelp();
// Applies parsed options: the log path, headless mode, the dummy audio driver, the platform
// services' switch.
void Win32_ApplyProgramOptions(const SProgramOptions& options);
// The options last applied.
const SProgramOptions& Win32_GetProgramOptions();
