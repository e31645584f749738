/*
 * Gives each copy of the game a program folder of its own, starts it there as a child process and
 * reads timings back from its log text. The folder mostly holds symbolic links into the build's
 * game folder, so copies share the data but not their settings. StartGame and
 * RunFromOwnProgramFolder both build on MakeProgramFolder; the first launches a child, the second
 * replaces the running process. The log readers take the whole log as a string and look for its
 * last matching line.
 */
#include "tests/support/game_process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "shell/settings_file.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

// Returns the encoded bytes themselves, not a path; MakeProgramFolder writes them out as
// config.dat.
std::string TestSettingsFile(int screenMode)
{
    SSettings s = Game_DefaultSettings();
    s.showLauncher = 0;
    s.screenMode = uint8_t(screenMode);
    return Game_EncodeSettings(s);
}

bool MakeProgramFolder(const std::string& programDir, const std::string& configBytes)
{
    std::error_code error;
    fs::create_directories(programDir, error);
    if (error)
        return false;
    const fs::path game = testsupport::GameDir();
    for (const auto& entry : fs::directory_iterator(game)) {
        std::string name = entry.path().filename().string();
        // These belong to one copy: a link would make all copies read and write the same file. The
        // prefix test also skips longer names that begin with services.db.
        if (name == "config.dat" || name == "user.dat" || name == "user.bak" || name == "screen" ||
            name.rfind("services.db", 0) == 0)
            continue;
        fs::path target = fs::path(programDir) / name;
        // symlink_status looks at the link itself, so a dangling link counts as present too.
        // Entries left by an earlier run are kept, which lets a folder be used again.
        if (fs::exists(fs::symlink_status(target)))
            continue;
        if (name == "vesk") {
            // The program finds its folder from its own path, so it must live in the folder.
            fs::create_hard_link(entry.path(), target, error);
            // A hard link cannot cross file systems. A copy serves then, and the check after the
            // branches judges the copy's result.
            if (error) {
                error.clear();
                fs::copy_file(entry.path(), target, error);
            }
        } else {
            fs::create_symlink(entry.path(), target, error);
        }
        if (error)
            return false;
    }
    // Empty bytes leave a config.dat already in the folder as it was.
    if (!configBytes.empty())
        std::ofstream(fs::path(programDir) / "config.dat", std::ios::binary | std::ios::trunc)
            << configBytes;
    return true;
}

bool RunFromOwnProgramFolder(const std::string& name, char** argv)
{
    // Set by the first pass just before execv, so finding it means this is already the run from
    // the folder.
    if (std::getenv("VESK_BENCH_PROGRAM_FOLDER"))
        return true;
    const std::string dir = testsupport::BuildDir() + "/scratch/" + name;
    std::error_code error;
    fs::remove_all(dir, error);
    if (!MakeProgramFolder(dir, TestSettingsFile(1))) {
        std::fprintf(stderr, "%s: cannot make its program folder\n", name.c_str());
        return false;
    }
    std::string program = dir + "/" + name;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    fs::create_hard_link(self, program, error);
    if (error) {
        error.clear();
        fs::copy_file(self, program, error);
    }
    if (error) {
        std::fprintf(stderr, "%s: cannot put itself into its program folder\n", name.c_str());
        return false;
    }
    // The new program inherits this environment; without the mark it would build the folder and
    // start itself again endlessly. The last argument 0 on the next call keeps an audio driver the
    // caller chose.
    setenv("VESK_BENCH_PROGRAM_FOLDER", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    argv[0] = program.data();
    // On success execv does not return, so what follows runs only when it failed.
    execv(program.c_str(), argv);
    std::perror(name.c_str());
    return false;
}

bool StartGame(SGameRun& run, const std::string& dir, const std::string& name,
               const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::string& configBytes, const std::vector<std::string>& unset)
{
    run.programDir = dir + "/" + name;
    if (!MakeProgramFolder(run.programDir, configBytes))
        return false;
    run.logFile = dir + "/" + name + ".log";
    run.stderrFile = dir + "/" + name + ".stderr";
    run.stdoutFile = dir + "/" + name + ".stdout";
    std::vector<std::string> all{"--log", run.logFile};
    all.insert(all.end(), args.begin(), args.end());
    // Message boxes are written out instead of waiting for a click. In a window one frame of
    // three is drawn and shown (the others run the whole game and its draw code, and draw only
    // into render targets): software OpenGL drawing every frame of a dozen copies at once is
    // what the suite waits for most. The caller's entries replace these of the same name.
    std::vector<std::string> environment;
    for (std::string entry : {"XDG_RUNTIME_DIR=" + dir, std::string("SDL_AUDIODRIVER=dummy"),
                              std::string("VESK_MESSAGE_BOX=log"), std::string("VESK_DRAW_EVERY=3")}) {
        // The key keeps its equals sign, so a caller's VESK_DRAW_EVERY=1 replaces
        // VESK_DRAW_EVERY=3, while a longer name with the same beginning does not.
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& e : env)
            replaced = replaced || e.compare(0, key.size(), key) == 0;
        if (!replaced)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    return run.process.Start(run.programDir + "/vesk", all, environment, dir, run.stderrFile,
                             run.stdoutFile, unset);
}

bool ReadFrameStatistics(const std::string& log, int& frames, int& milliseconds)
{
    const char* marker = "Frames paced : ";
    size_t at = log.rfind(marker);
    if (at == std::string::npos)
        return false;
    // A line that breaks off after the first number has already changed `frames` when this returns
    // false.
    if (std::sscanf(log.c_str() + at + std::strlen(marker), "%d in %d ms", &frames,
                    &milliseconds) != 2)
        return false;
    // The frame loop's own time: without the start-up, which runs before the first frame.
    int startup = 0;
    // With "600 in 10000 ms" and a start-up of 1500 ms the result is 8500 ms; without a start-up
    // line the full 10000 stays.
    if (ReadStartupMilliseconds(log, startup))
        milliseconds -= startup;
    return true;
}

bool ReadStartupMilliseconds(const std::string& log, int& milliseconds)
{
    const char* marker = "Start-up done, first scene ";
    size_t at = log.rfind(marker);
    int scene = 0;
    // The scene number is read only to get past it to the milliseconds.
    return at != std::string::npos &&
           std::sscanf(log.c_str() + at + std::strlen(marker), "%d after %d ms", &scene,
                       &milliseconds) == 2;
}
