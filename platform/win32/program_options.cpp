/*
 * Turns the command line into an SProgramOptions and, in a separate step, puts it into effect. The
 * parser walks the arguments once: an option its own chain does not know goes to the room options,
 * then to the match run options, and what neither takes is an error. The helpers get the argument
 * index by reference, so a value standing in the next argument is skipped with its option. The
 * first bad argument ends the parse with a message. Applying keeps a copy, which the rest of the
 * program reads, and passes settings on to the log, headless, SDL and Steam code; it has to come
 * before those systems start.
 */
#include "platform/win32/program_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/steam/app_schema.h"
#include "platform/steam/service_client.h"
#include "platform/steam/steam_platform.h"
#include "platform/win32/headless.h"
#include "platform/win32/platform_log.h"

namespace {

// "--name=value" or "--name value": the value, advancing i past it; null when missing.
const char* OptionValue(int argc, const char* const* argv, int& i, const char* name)
{
    // The name is compared as a prefix here, so callers first confirm the option with Is. The
    // result points into argv and is not a copy.
    size_t n = std::strlen(name);
    const char* arg = argv[i];
    if (std::strncmp(arg, name, n) != 0)
        return nullptr;
    // "--log=" yields an empty string rather than null, so an option that needs some text has to
    // test for both.
    if (arg[n] == '=')
        return arg + n + 1;
    // The one place where i moves. The next argument is taken whatever it looks like, a leading
    // dash included; when the option is the last argument there is none to take and the result is
    // null.
    if (arg[n] == '\0' && i + 1 < argc)
        return argv[++i];
    return nullptr;
}

// True for the bare option and for its "=value" form. The character after the name decides, so
// "--service" does not match "--service-check" and the order of the tests in the parser's chain
// does not matter.
bool Is(const char* arg, const char* name)
{
    size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 && (arg[n] == '\0' || arg[n] == '=');
}

// A whole decimal number in [low, high]; false for anything else.
bool ReadNumber(const char* text, long long low, long long high, long long& out)
{
    // Null counts as a bad number, which lets callers pass OptionValue's result straight in.
    if (!text || !*text)
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // A character left over after the digits refuses the text, as in "12x". On failure out keeps
    // its old value, so a default the caller put there survives.
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return false;
    out = v;
    return true;
}

// A number option: its name and the values it takes.
struct SNumberOption {
    const char* name;
    // Both ends are allowed. The 64-bit type holds the largest 32-bit seed, 4294967295, and the
    // update limit of 1LL << 40.
    long long low, high;
};

// The value of number option `o` at argv[i] (advancing i past it); false, with the error set, for a
// missing value or one outside the option's range.
bool ReadNumberOption(int argc, const char* const* argv, int& i, const SNumberOption& o, long long& value,
                      std::string& error)
{
    // i may already stand on the value when the number turns out bad; that does no harm, because a
    // failure ends the whole parse.
    if (ReadNumber(OptionValue(argc, argv, i, o.name), o.low, o.high, value))
        return true;
    // The message is built from the same bounds as the check, for example "--speed needs a whole
    // number from 1 to 1000".
    error = std::string(o.name) + " needs a whole number from " + std::to_string(o.low) + " to " +
            std::to_string(o.high);
    return false;
}

// "N,N,...": at most `most` whole numbers in [low, high] separated by commas; false for anything
// else (an empty item included).
bool ReadNumberList(const char* value, long long low, long long high, size_t most, std::vector<int>& out)
{
    out.clear();
    std::string item;
    // The terminating zero is handled like a comma, so the last item goes through the same
    // conversion as the others. A null value skips the loop and fails.
    for (const char* c = value ? value : nullptr; c; ++c) {
        if (*c != ',' && *c != '\0') {
            item += *c;
            continue;
        }
        long long v = 0;
        // An empty item is not a number, so "", "3," and "1,,2" all fail here. The size is tested
        // before the append, so with a limit of 64 the 65th item is refused. Success therefore
        // means at least one number in out; after a failure out may hold the items read so far.
        if (!ReadNumber(item.c_str(), low, high, v) || out.size() >= most)
            return false;
        out.push_back(int(v));
        item.clear();
        if (*c == '\0')
            return true;
    }
    return false;
}

// "C,C,...": chapters from 1 on, at most 64 of them, kept ascending without repeats.
bool ParseChapterList(const char* value, SProgramOptions& options, std::string& error)
{
    std::vector<int> chapters;
    if (!ReadNumberList(value, 1, 1000000, 64, chapters)) {
        error = "--show-chapters needs up to 64 chapter numbers from 1 to 1000000, separated by commas";
        return false;
    }
    std::sort(chapters.begin(), chapters.end());
    // unique drops only neighbouring repeats, so the sort has to come first: "5,2,5" becomes 2,5,5
    // and then 2,5. The limit of 64 was applied to the list as typed, repeats included.
    chapters.erase(std::unique(chapters.begin(), chapters.end()), chapters.end());
    options.showChapters = chapters;
    options.matchRun = true;
    return true;
}

// "K" or "K,K,...": the field of each match in turn, at most 64 of them, each from 0 to 1000.
bool ParseFieldList(const char* value, SProgramOptions& options, std::string& error)
{
    std::vector<int> fields;
    if (!ReadNumberList(value, 0, 1000, 64, fields)) {
        error = "--field needs a whole number from 0 to 1000, or up to 64 of them separated by commas";
        return false;
    }
    // A list that was read without error has at least one item, so front() exists. Unlike the
    // chapters, the fields keep their order and repeats, since each stands for one match in turn.
    options.field = fields.front();
    options.fields = fields;
    options.matchRun = true;
    return true;
}

// The options of a match run. `taken` says whether the argument was one of them; false (with the
// error set) for a bad value.
bool ParseMatchRunOption(int argc, const char* const* argv, int& i, SProgramOptions& options, std::string& error,
                         bool& taken)
{
    // The options that are one plain number, all read by the loop below. A new name here also
    // needs its own branch in the chain that stores the value: a name without one ends in the last
    // branch and is stored as the number of updates.
    static const SNumberOption kNumbers[] = {
        {"--seed", 0, 4294967295LL}, {"--chapters", 1, 1000000000}, {"--updates", 1, 1LL << 40},
        {"--matches", 1, 1000000}, {"--speed", 1, 1000}, {"--mode", 0, 5},
        {"--minigame", 0, 3}};
    // Returning true with this still false means the argument belongs to someone else, and the
    // caller goes on looking.
    taken = false;
    const char* arg = argv[i];
    // --boss=T or --boss=T:L: the boss type and its level (1 unless given), both 0..3.
    if (Is(arg, "--boss")) {
        taken = true;
        const char* value = OptionValue(argc, argv, i, "--boss");
        const std::string text = value ? value : "";
        const size_t colon = text.find(':');
        long long type = 0, level = 1;
        // Without a colon, substr(0, npos) is the whole text: "2" gives type 2 and level 1, "2:3"
        // gives type 2 and level 3. "2:" fails because its level is empty, and so does a missing
        // value, which became an empty text above.
        if (!ReadNumber(text.substr(0, colon).c_str(), 0, 3, type) ||
            (colon != std::string::npos && !ReadNumber(text.substr(colon + 1).c_str(), 0, 3, level))) {
            error = "--boss needs a boss type from 0 to 3, or a type and a level from 0 to 3 (T:L)";
            return false;
        }
        options.bossType = int(type);
        options.bossLevel = int(level);
        options.matchRun = true;
        return true;
    }
    for (const SNumberOption& o : kNumbers) {
        if (!Is(arg, o.name))
            continue;
        taken = true;
        long long v = 0;
        // The error is already set when this fails, so it is passed up unchanged.
        if (!ReadNumberOption(argc, argv, i, o, v, error))
            return false;
        // --minigame is a test setting of any match, shown or run: alone it starts no match run.
        if (std::strcmp(o.name, "--minigame") != 0)
            options.matchRun = true;
        // The casts lose nothing for the seed and the int options, because the table's bounds have
        // already been checked. --updates has no test of its own and lands in the final else.
        if (std::strcmp(o.name, "--seed") == 0)
            options.seed = uint32_t(v);
        else if (std::strcmp(o.name, "--chapters") == 0)
            options.chapters = int(v);
        else if (std::strcmp(o.name, "--matches") == 0)
            options.matches = int(v);
        else if (std::strcmp(o.name, "--speed") == 0)
            options.speed = int(v);
        else if (std::strcmp(o.name, "--mode") == 0)
            options.gameMode = int(v);
        else if (std::strcmp(o.name, "--minigame") == 0)
            options.minigame = int(v);
        else
            options.updates = long(v);
        return true;
    }
    // --snowball-start, or --snowball-start=K: the K-th person's seat (from 0) throws.
    if (Is(arg, "--snowball-start")) {
        taken = true;
        long long person = 0;
        // The value is optional, so it is read only after an equals sign and OptionValue is not
        // used: in "--snowball-start 2" the 2 stays an argument of its own and is refused as
        // unexpected. The bare option leaves person at 0.
        if (arg[std::strlen("--snowball-start")] == '=' &&
            !ReadNumber(arg + std::strlen("--snowball-start="), 0, 3, person)) {
            error = "--snowball-start=K needs a person's seat K from 0 to 3";
            return false;
        }
        options.snowballStart = true;
        options.snowballStartPerson = int(person);
        return true;
    }
    // The switches without a value are compared whole, so "--snowball-cards=1" does not match and
    // ends up as an unknown option. This one and the castle switch below set no matchRun: alone
    // they start no match run.
    if (std::strcmp(arg, "--snowball-cards") == 0) {
        taken = true;
        options.snowballCards = true;
        return true;
    }
    if (std::strcmp(arg, "--castle-at-chapter-1") == 0) {
        taken = true;
        options.castleAfterChapterOne = true;
        return true;
    }
    // Unlike the two switches before it, this one asks for a match run by itself.
    if (std::strcmp(arg, "--random-events") == 0) {
        taken = true;
        options.randomBoardEvents = true;
        options.matchRun = true;
        return true;
    }
    if (Is(arg, "--show-chapters")) {
        taken = true;
        return ParseChapterList(OptionValue(argc, argv, i, "--show-chapters"), options, error);
    }
    if (Is(arg, "--field")) {
        taken = true;
        return ParseFieldList(OptionValue(argc, argv, i, "--field"), options, error);
    }
    if (!Is(arg, "--seats"))
        return true;
    taken = true;
    const char* value = OptionValue(argc, argv, i, "--seats");
    std::vector<std::string> seats;
    std::string seat;
    // The loop has no end condition of its own: the terminating zero stores the last seat and then
    // breaks. A missing value is read as an empty text and gives one empty seat, which the count
    // below refuses.
    for (const char* c = value ? value : "";; ++c) {
        if (*c == ',' || *c == '\0') {
            seats.push_back(seat);
            seat.clear();
            if (*c == '\0')
                break;
        } else {
            seat += *c;
        }
    }
    // Both the count and the names must fit: "auto,cpu" has too few seats, while "auto,,cpu,auto"
    // has four but one of them is empty.
    bool good = seats.size() == 4;
    for (const std::string& s : seats)
        good = good && (s == "auto" || s == "cpu");
    if (!value || !good) {
        error = "--seats needs four seats, each auto or cpu (for example auto,auto,cpu,auto)";
        return false;
    }
    options.seats = seats;
    options.matchRun = true;
    return true;
}

// "KIND,KIND,...": the files the rewrites write, each of settings, save, backup, stats once.
bool ParseRewriteKinds(const char* value, SProgramOptions& options, std::string& error)
{
    std::vector<std::string> kinds;
    std::string item;
    bool good = value != nullptr && *value != '\0';
    // good is also the loop's condition, so the first bad item stops the scan. An absent or empty
    // value makes it false from the start and the loop does not run.
    for (const char* c = value ? value : ""; good; ++c) {
        if (*c != ',' && *c != '\0') {
            item += *c;
            continue;
        }
        // The search for a repeat runs before the item is appended; the other way round each item
        // would find itself. "save,stats,save" fails at its third item. A refused item is still
        // appended, but to the local list, which the error return drops.
        good = (item == "settings" || item == "save" || item == "backup" || item == "stats") &&
               std::find(kinds.begin(), kinds.end(), item) == kinds.end();
        kinds.push_back(item);
        item.clear();
        if (*c == '\0')
            break;
    }
    if (!good) {
        error = "--rewrite-files needs a list of settings, save, backup and stats, separated by commas";
        return false;
    }
    // The kinds keep the order in which they were typed, and options changes only once the whole
    // list is good.
    options.rewriteFiles = kinds;
    return true;
}

// The room's test settings: --room-seed, --room-field, --goal-level, --start-level, --start-cards,
// --match-speed, --end-match. `taken` says
// whether the argument was one of them; false (with the error set) for a bad value.
bool ParseRoomOption(int argc, const char* const* argv, int& i, SProgramOptions& options, std::string& error,
                     bool& taken)
{
    // As with the match run's table, a name added here needs a branch in the chain below, whose
    // final else stores the goal level. None of the room's settings sets matchRun, so alone they
    // start no match run.
    static const SNumberOption kRoom[] = {
        {"--room-seed", 0, 4294967295LL}, {"--room-field", 0, 1000}, {"--goal-level", 2, 5},
        {"--start-level", 0, 4},          {"--start-cards", 1, 10}, {"--story", 1, 99999},
        {"--castle-snow", 0, 9999}};
    taken = false;
    if (Is(argv[i], "--end-match")) {
        // "C:local" or "C:cpu": after chapter C the local side or a computer wins.
        taken = true;
        const char* value = OptionValue(argc, argv, i, "--end-match");
        const char* colon = value ? std::strchr(value, ':') : nullptr;
        long long chapter = 0;
        const std::string side = colon ? colon + 1 : "";
        // The test for the colon must come first, because the chapter's text is cut out between
        // value and colon. "12:cpu" gives chapter 12 with the local side losing. The side is
        // compared whole, so anything after "local" or "cpu" is an error.
        if (!colon || !ReadNumber(std::string(value, colon).c_str(), 1, 1000000, chapter) ||
            (side != "local" && side != "cpu")) {
            error = "--end-match needs C:local or C:cpu, C a chapter from 1 to 1000000";
            return false;
        }
        options.endMatchChapter = int(chapter);
        options.endMatchLocalWins = side == "local";
        return true;
    }
    if (Is(argv[i], "--match-speed")) {
        // As --menu-speed: a divisor of the update counter's round, so that one update a frame draws.
        taken = true;
        long long speed = 0;
        // ReadNumber has to run before the division: it guarantees a speed of at least 1, while
        // speed still holds 0 when it fails. 16 passes, since 10000 / 16 is exactly 625; 3 leaves
        // a remainder of 1 and is refused.
        if (!ReadNumber(OptionValue(argc, argv, i, "--match-speed"), 1, 50, speed) || 10000 % speed != 0) {
            error = "--match-speed needs one of 1, 2, 4, 5, 8, 10, 16, 20, 25, 40, 50";
            return false;
        }
        options.matchSpeed = int(speed);
        return true;
    }
    for (const SNumberOption& o : kRoom) {
        if (!Is(argv[i], o.name))
            continue;
        taken = true;
        long long v = 0;
        if (!ReadNumberOption(argc, argv, i, o, v, error))
            return false;
        if (std::strcmp(o.name, "--room-seed") == 0) {
            // 0 is a valid seed, so a flag of its own tells a given seed from none.
            options.roomSeeded = true;
            options.roomSeed = uint32_t(v);
        } else if (std::strcmp(o.name, "--room-field") == 0) {
            options.roomField = int(v);
        } else if (std::strcmp(o.name, "--start-level") == 0) {
            options.startLevel = int(v);
        } else if (std::strcmp(o.name, "--start-cards") == 0) {
            options.startCards = int(v);
        } else if (std::strcmp(o.name, "--story") == 0) {
            options.story = int(v);
        } else if (std::strcmp(o.name, "--castle-snow") == 0) {
            options.castleSnow = int(v);
        } else {
            options.goalLevel = int(v);
        }
        return true;
    }
    return true;
}

// The options in effect. It holds the struct's defaults until Win32_ApplyProgramOptions copies the
// parsed ones in.
SProgramOptions s_Applied;

} // namespace

// Fills options from the arguments and returns false with error set at the first bad one; options
// may then be partly filled. An option given twice mostly keeps its last value, while the Steam
// requests add up.
bool Win32_ParseProgramOptions(int argc, const char* const* argv, SProgramOptions& options,
                               std::string& error)
{
    // argv[0] is the program's name. A helper that took a separate value leaves i on that value,
    // and the loop's own step moves past it.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (Is(arg, "--log")) {
            const char* value = OptionValue(argc, argv, i, "--log");
            if (!value || !*value) {
                error = "--log needs a file name";
                return false;
            }
            // Kept as typed; it is made absolute when the options are applied.
            options.logFile = value;
        } else if (Is(arg, "--video") || Is(arg, "--audio")) {
            bool video = Is(arg, "--video");
            const char* value = OptionValue(argc, argv, i, video ? "--video" : "--audio");
            if (!value || std::strcmp(value, "null") != 0) {
                // The refused value is named when there was one: "--video=x" ends in "null, not
                // x", and a missing value leaves that part out.
                error = std::string(video ? "--video" : "--audio") + " knows only the value null" +
                        (value ? std::string(", not ") + value : std::string());
                return false;
            }
            (video ? options.nullVideo : options.nullAudio) = true;
        } else if (Is(arg, "--steam")) {
            const char* value = OptionValue(argc, argv, i, "--steam");
            if (!value || std::strcmp(value, "off") != 0) {
                error = "--steam knows only the value off";
                return false;
            }
            options.steamOff = true;
        } else if (Is(arg, "--service")) {
            const char* value = OptionValue(argc, argv, i, "--service");
            std::string host;
            uint16_t port = 0;
            // The address is parsed here so that a bad one is reported at once. The host and port
            // are then dropped, and the text itself is kept for the Steam layer.
            if (!value || !Service_ParseAddress(value, &host, &port)) {
                error = "--service needs ADDRESS[:PORT]";
                return false;
            }
            options.serviceAddress = value;
        } else if (Is(arg, "--service-check")) {
            const char* value = OptionValue(argc, argv, i, "--service-check");
            const std::string v = value ? value : "";
            // rfind with position 0 looks at the start of the text only, so it tests a prefix.
            // Both prefixes are 5 characters long: a size of 5 means an empty name, and the limit
            // of 64 leaves 59 characters for it.
            if ((v.rfind("host:", 0) != 0 && v.rfind("join:", 0) != 0) || v.size() <= 5 || v.size() > 64) {
                error = "--service-check needs host:NAME or join:NAME";
                return false;
            }
            options.serviceCheck = v;
        } else if (Is(arg, "--lobby-script")) {
            const char* value = OptionValue(argc, argv, i, "--lobby-script");
            const std::string v = value ? value : "";
            const bool known = v.rfind("host:", 0) == 0 || v.rfind("join:", 0) == 0 || v.rfind("watch:", 0) == 0;
            // Only the leading word and the total length are checked here; the names, passwords
            // and endings after it are stored as typed.
            if (!known || v.size() > 200) {
                error = "--lobby-script needs host:NAME:PASSWORD, join:NAME:PASSWORD,... or watch:NAME";
                return false;
            }
            options.lobbyScript = v;
        } else if (Is(arg, "--community-stat")) {
            const char* value = OptionValue(argc, argv, i, "--community-stat");
            const std::string v = value ? value : "";
            // The last colon divides name and value. "STAT_EVT_7:1" gives the name STAT_EVT_7 and
            // the value 1.
            const size_t colon = v.rfind(':');
            const std::string name = colon == std::string::npos ? std::string() : v.substr(0, colon);
            const auto& globals = Steam_GetAppSchema().globalStats;
            long long amount = 0;
            // The empty name comes first because it covers both a missing colon and a colon at the
            // very start, so the number is read only behind a real colon. The name must be one of
            // the schema's global statistics, and the value must fit a signed 32-bit number.
            if (name.empty() || std::find(globals.begin(), globals.end(), name) == globals.end() ||
                !ReadNumber(v.c_str() + colon + 1, -2147483648LL, 2147483647LL, amount)) {
                error = "--community-stat needs NAME:VALUE, NAME a global statistic and VALUE a whole number";
                return false;
            }
            // Handed to the Steam layer during the parse, whereas the requests of --add-stat and
            // --unlock-achievement wait in options until they are applied.
            Steam_AddStartupCommunityStat(name, amount);
        } else if (Is(arg, "--add-stat") || Is(arg, "--unlock-achievement")) {
            const char* name = Is(arg, "--add-stat") ? "--add-stat" : "--unlock-achievement";
            const char* value = OptionValue(argc, argv, i, name);
            if (!value || !*value) {
                error = std::string(name) + " needs a value";
                return false;
            }
            // name + 2 skips the two dashes, so "--add-stat=N:5" is stored as "add-stat:N:5". The
            // part after the option's name is not checked here beyond being there.
            options.steamRequests.push_back(std::string(name + 2) + ":" + value);
        } else if (Is(arg, "--rewrite-files")) {
            if (!ParseRewriteKinds(OptionValue(argc, argv, i, "--rewrite-files"), options, error))
                return false;
        } else if (Is(arg, "--rewrite-rounds")) {
            long long rounds = 0;
            if (!ReadNumber(OptionValue(argc, argv, i, "--rewrite-rounds"), 1, 1000000, rounds)) {
                error = "--rewrite-rounds needs a whole number from 1 to 1000000";
                return false;
            }
            options.rewriteRounds = int(rounds);
        } else if (Is(arg, "--menu-speed")) {
            // A divisor of the update counter's round (10000), so that one update of each frame
            // draws.
            long long speed = 0;
            // The same rule as --match-speed: 25 passes with 10000 / 25 = 400, while 30 is in
            // range but leaves a remainder of 10.
            if (!ReadNumber(OptionValue(argc, argv, i, "--menu-speed"), 1, 50, speed) || 10000 % speed != 0) {
                error = "--menu-speed needs one of 1, 2, 4, 5, 8, 10, 16, 20, 25, 40, 50";
                return false;
            }
            options.menuSpeed = int(speed);
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            // The parse goes on after this, so a bad argument later on the line is still reported
            // as an error instead of the help being printed.
            options.help = true;
        } else {
            bool taken = false;
            // false means a bad value with the error already set; true with taken still false
            // means the argument is not a room option, and the match run options are tried next.
            if (!ParseRoomOption(argc, argv, i, options, error, taken))
                return false;
            if (taken)
                continue;
            if (!ParseMatchRunOption(argc, argv, i, options, error, taken))
                return false;
            if (taken)
                continue;
            // Neither group took the argument. The first character picks the wording: a leading
            // dash makes it an unknown option, anything else an unexpected argument.
            error = std::string(arg[0] == '-' ? "unknown option " : "unexpected argument ") + arg +
                    " (--help lists the options)";
            return false;
        }
    }
    // A match whose players begin at the winning level would be won before its first turn.
    if (options.startLevel >= options.goalLevel) {
        // This can be tested only after the loop, because the two levels may come in either order
        // and one of them may be left at its default. "--start-level=3 --goal-level=3" is refused,
        // "--start-level=3 --goal-level=4" is accepted.
        error = "--start-level needs a level below --goal-level (" + std::to_string(options.goalLevel) + ")";
        return false;
    }
    return true;
}

// The text is one string literal, so the pointer stays valid for the whole run and the caller
// frees nothing. The ranges in it are written by hand: a changed bound in the tables or checks
// above has to be changed here too.
const char* Win32_ProgramOptionsHelp()
{
    return "Usage: vesk [options]\n"
           "Starts the game from its folder. The options are for running and testing it:\n"
           "  --log FILE     write the engine's log (start-up, missing data) to FILE\n"
           "  --video=null   run headless: no window and no display needed\n"
           "  --audio=null   run without a sound device\n"
           "  --steam=off    run without the platform services (as without Steam)\n"
           "  --service=ADDRESS[:PORT]\n"
           "                 sign in to the platform service at ADDRESS (port 47810)\n"
           "  --community-stat=NAME:VALUE\n"
           "                 the embedded platform's community value of global statistic\n"
           "                 NAME (for example STAT_EVT_7:1 makes that event run; for tests);\n"
           "                 over a platform service, this copy's own value\n"
           "  --add-stat=N:AMOUNT, --unlock-achievement=N\n"
           "  --service-check=host:NAME|join:NAME\n"
           "                 once the statistics arrive, change statistic N or unlock\n"
           "                 achievement N, and log the outcome (for tests)\n"
           "  --lobby-script=host:NAME:PASSWORD[:play|:begin=N|:coop=N]|join:NAME:PASSWORD,...\n"
           "                 [:play|:spectate|:leave-on=FILE]|watch:NAME\n"
           "                 open the online room and drive its pages by clicks and keys:\n"
           "                 create the room NAME, join it typing each password in turn,\n"
           "                 or watch the list's row of NAME (for tests); a last :party=ITEM\n"
           "                 uses that party item at the copy's first action choice\n"
           "  --seed=N --field=K --seats=S,S,S,S --chapters=C --updates=U\n"
           "                 play one match on official field K (seats auto or cpu) with\n"
           "                 the seed N until C chapters or U updates; print a line per\n"
           "                 chapter and the state hash; --field=K,K,... plays the run's\n"
           "                 matches on these fields in turn\n"
           "  --matches=M    end the run with its M-th decided match, played on to its\n"
           "                 end and the results\n"
           "  --speed=N      N updates a frame (1 to 1000) but in a match's first battle\n"
           "                 and its winner sequence, frames unpaced\n"
           "  --mode=N       the match run's game mode (0 .. 5; 3 a co-op boss battle)\n"
           "  --boss=T       the boss of a co-op match run (0 .. 3)\n"
           "  --random-events  a board event drawn at random every fifth chapter\n"
           "  --snowball-start in a snow-castle match the first local seat starts with 10\n"
           "                 snow and plays first, a computer four panels away with 7;\n"
           "                 online the first person's seat of any copy; =K the K-th\n"
           "                 person's seat (from 0) instead (tests)\n"
           "  --snowball-cards with --snowball-start that seat also holds the two\n"
           "                 snowball cards, 1110 and 1111, and the level and stars\n"
           "                 they ask (tests)\n"
           "  --castle-at-chapter-1 in a snow-castle match the first castle round comes at\n"
           "                 the end of chapter 1 (then 6, 12, 18; tests)\n"
           "  --castle-snow=N in a snow-castle match every player has N snow (0 to 9999)\n"
           "                 when a castle round starts (tests)\n"
           "  --minigame=G   in any match (played or a match run; alone it starts none),\n"
           "                 at the first person's first action choice, open the\n"
           "                 minigame launcher for it with game G (0 card shuffle,\n"
           "                 1 memory match, 2 roulette, 3 barrel whack); online on\n"
           "                 every copy given it, for that seat\n"
           "  --show-chapters=C,C,...\n"
           "                 play these chapters of a match at four updates a frame up to\n"
           "                 their first action choice, and hold that frame a while\n"
           "  --rewrite-files=KIND,KIND,...\n"
           "                 once the last slot is loaded, write these files (settings,\n"
           "                 save, backup, stats) over and over, each round logged (tests)\n"
           "  --rewrite-rounds=N  stop the rewrites after N rounds\n"
           "  --menu-speed=N N updates a frame outside a match, one of them drawn: the\n"
           "                 fades and the screens' timers pass N times as fast, for slow\n"
           "                 runs such as under Valgrind (N divides 10000, at most 50)\n"
           "  --room-seed=N  the room's free battle plays with the seed N, not the clock's:\n"
           "                 the computer units, field, turn order and cards follow (tests)\n"
           "  --room-field=K the room's match plays on official field K (tests)\n"
           "  --goal-level=L the level that wins a match, 2 to 5 (5 without it; tests)\n"
           "  --start-level=L the level every player begins a match at, 0 to 4, below\n"
           "                 the goal level (0 without it; tests)\n"
           "  --start-cards=N the cards each player is dealt at a match's start, 1 to 10\n"
           "                 (1 without it; tests)\n"
           "  --match-speed=N N updates a frame in a match started from the room, one of\n"
           "                 them drawn; clicks are still read (tests; N as --menu-speed)\n"
           "  --end-match=C:local|cpu  end each match after chapter C through the winner\n"
           "                 check: the local side or a computer wins; the local seat\n"
           "                 plays by itself meanwhile (tests)\n"
           "  --story=ID     the main menu starts story ID once, as an event's story\n"
           "                 button does (tests)\n"
           "  --help         print these options and end\n";
}

// Returns a reference to the one kept copy, so a caller that holds on to it sees the new values
// after another Win32_ApplyProgramOptions.
const SProgramOptions& Win32_GetProgramOptions()
{
    return s_Applied;
}

// Puts parsed options into effect. It expects options that passed Win32_ParseProgramOptions and
// repeats none of its checks.
void Win32_ApplyProgramOptions(const SProgramOptions& options)
{
    s_Applied = options;
    // A match run without --seats gets four auto seats. This waits until the parse is over, since
    // --seats may follow the option that asked for the run, and it changes the kept copy, not the
    // caller's options.
    if (s_Applied.matchRun && s_Applied.seats.empty())
        s_Applied.seats.assign(4, "auto");
    if (!options.logFile.empty()) {
        // The run moves into the program's folder; the log stays where the command named it.
        std::error_code error;
        // The overload with an error code does not throw; if the current folder cannot be found,
        // the name is used as typed.
        std::filesystem::path path = std::filesystem::absolute(options.logFile, error);
        Win32_SetLogFile(error ? options.logFile : path.string());
    }
    // Headless mode is only switched on here; without --video=null the setting stays as it was.
    if (options.nullVideo)
        Win32_SetHeadless(true);
    // SDL reads this variable when it starts its audio, so it must be set before then. The last
    // argument lets it replace a value the environment already had.
    if (options.nullAudio)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Called with true or false alike, so applying options without --steam=off passes false on.
    Steam_SwitchOff(options.steamOff);
    if (!options.serviceAddress.empty())
        Steam_SetServiceAddress(options.serviceAddress);
    // The requests are passed on in the order of the command line.
    for (const std::string& request : options.steamRequests)
        Steam_AddStartupRequest(request);
    Steam_SetServiceCheck(options.serviceCheck);
}
