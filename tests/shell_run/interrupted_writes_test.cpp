// The program's own files under writes that do not finish: the program killed at random moments
// while it writes its settings, the save file, its backup and the platform store, and writes that
// fail as on a full disk. Each start after that must find every file as it was before the write
// or as the write made it, and play on from it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/save_file.h"
#include "shell/settings_file.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kFixtureStars = 10;

// The save code's encoder and decoder work on the game's globals: one thread at a time.
std::mutex s_SaveCode;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SlotFile()
{
    std::lock_guard<std::mutex> lock(s_SaveCode);
    testsupport::SFixtureSlot slot;
    slot.used = true;
    slot.name = "WREN";
    slot.stars = kFixtureStars;
    return testsupport::MakeSaveFile({slot}, 0);
}

// The stars of slot 0 in a save file's bytes, or -1 when the file does not load.
int32_t SlotStars(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(s_SaveCode);
    SSaveFileSlots slots;
    if (Game_DecodeSaveFile(bytes, false, slots) != ESaveDecode::Ok || !slots.slots[0].header.Used())
        return -1;
    return slots.slots[0].header.Stars();
}

// The music volume of a settings file's bytes, or -1 when the file does not load.
int SettingsVolume(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(s_SaveCode);
    SSettings settings = Game_DefaultSettings();
    return Game_DecodeSettings(bytes, settings) ? settings.musicVolume : -1;
}

// "<marker><number>" last in the log; -1 when missing.
long LastNumberAfter(const std::string& log, const std::string& marker)
{
    size_t at = log.rfind(marker);
    return at == std::string::npos ? -1 : std::strtol(log.c_str() + at + marker.size(), nullptr, 10);
}

struct SLoaded {
    int settings = -1, save = -1, statistic = -1;
};

bool ReadLoaded(const std::string& log, SLoaded& loaded)
{
    const std::string marker = "Rewriting files from settings ";
    size_t at = log.find(marker);
    return at != std::string::npos &&
           std::sscanf(log.c_str() + at + marker.size(), "%d, save %d, statistic %d", &loaded.settings,
                       &loaded.save, &loaded.statistic) == 3;
}

// One program folder killed `kills` times, each start checking what the last one left.
void KillOverAndOver(const std::string& dir, int firstKill, int kills)
{
    const std::string game = dir + "/game";
    std::string settings;
    {
        std::lock_guard<std::mutex> lock(s_SaveCode);
        settings = TestSettingsFile();
    }
    ASSERT_TRUE(MakeProgramFolder(game, settings));
    std::ofstream(game + "/user.dat", std::ios::binary | std::ios::trunc) << SlotFile();
    // A home of its own: the copies in the documents folder are the folder's alone.
    const std::vector<std::string> env{"HOME=" + dir + "/home"};
    const char* const kKinds[] = {"settings", "save", "backup", "stats",
                                  "settings,save,backup,stats"};
    // What the files held when the last run was killed (the statistic as a range: the store
    // is read by the game alone).
    SLoaded expected{SettingsVolume(settings), kFixtureStars, 0};
    int statisticAtMost = 0;
    for (int kill = firstKill; kill <= firstKill + kills; ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill) + " in " + dir);
        std::mt19937 random(uint32_t(kill) * 7919u + 17u);
        const bool last = kill == firstKill + kills;
        const std::string kinds = kKinds[kill % 5];
        std::vector<std::string> args{"--video=null", "--audio=null", "--rewrite-files=" + kinds};
        if (last)
            args.push_back("--rewrite-rounds=1");
        SGameRun run;
        std::remove((dir + "/game.log").c_str());
        ASSERT_TRUE(StartGame(run, dir, "game", args, env, ""));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Rewriting files from", 60000))
            << testsupport::ReadTextFile(run.logFile) << testsupport::ReadTextFile(run.stderrFile);
        std::string log = testsupport::ReadTextFile(run.logFile);
        SLoaded loaded;
        ASSERT_TRUE(ReadLoaded(log, loaded)) << log;
        EXPECT_EQ(loaded.settings, expected.settings);
        EXPECT_EQ(loaded.save, expected.save);
        EXPECT_GE(loaded.statistic, expected.statistic);
        EXPECT_LE(loaded.statistic, statisticAtMost);
        for (const char* damage : {"damaged", "cannot be read", "cannot open"})
            EXPECT_EQ(log.find(damage), std::string::npos) << damage << "\n" << log;
        if (last) {
            ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Rewrites done", 30000));
            run.process.Signal(SIGTERM);
            ASSERT_TRUE(run.process.Wait(20000));
            EXPECT_EQ(run.process.ExitCode(), 0);
            return;
        }

        // The point of the test: a kill at no moment in particular.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150000));
        run.process.Signal(SIGKILL);
        ASSERT_TRUE(run.process.Wait(20000));
        log = testsupport::ReadTextFile(run.logFile);
        const long done = std::max(0L, LastNumberAfter(log, "Rewrote files, round "));

        // Each file: as the last finished round left it, or as the round after it makes it.
        auto wrote = [&](const char* kind) { return kinds.find(kind) != std::string::npos; };
        auto expectRound = [&](const char* file, long value, long start, long modulo, bool written) {
            if (!written) {
                EXPECT_EQ(value, start) << file << " was not written";
                return;
            }
            EXPECT_TRUE(value == (start + done) % modulo || value == (start + done + 1) % modulo)
                << file << " holds " << value << " after " << done << " rounds from " << start;
        };
        const int volume = SettingsVolume(ReadBytes(game + "/config.dat"));
        const int32_t saved = SlotStars(ReadBytes(game + "/user.dat"));
        const int32_t backup = SlotStars(ReadBytes(game + "/user.bak"));
        ASSERT_GE(volume, 0) << "config.dat does not load";
        ASSERT_GE(saved, 0) << "user.dat does not load";
        ASSERT_GE(backup, 0) << "user.bak does not load";
        expectRound("config.dat", volume, loaded.settings, 11, wrote("settings"));
        expectRound("user.dat", saved, loaded.save, 1L << 31, wrote("save"));
        expectRound("user.bak", backup, loaded.save, 1L << 31, wrote("backup"));
        expected = {volume, saved, loaded.statistic};
        statisticAtMost = loaded.statistic + (wrote("stats") ? int(done) + 1 : 0);
        if (wrote("stats"))
            expected.statistic = loaded.statistic + int(done);
        if (::testing::Test::HasFailure())
            return;
    }
}

// Killed at a random moment of its rewrites, 60 times over in four program folders side by side:
// up to a sixth of a second of writing each time, of one kind of file or of all of them. After
// every kill each file holds the state of the last round the log shows done or of the round
// after it, and the next start loads that (settings, slot and statistic) without a word of damage.
TEST(InterruptedWrites, AKillInTheMiddleOfAnyWriteLeavesEveryFileWholeForTheNextStart)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    constexpr int kFolders = 4, kKillsEach = 15;
    std::vector<std::thread> folders;
    for (int f = 0; f < kFolders; ++f)
        folders.emplace_back([&dir, f] {
            KillOverAndOver(dir + "/folder" + std::to_string(f), f * kKillsEach, kKillsEach);
        });
    for (std::thread& folder : folders)
        folder.join();
}

// Copies what the program writes into a FIFO to a plain file, so that the program's log can be
// read while it may write no file past a few bytes.
class CFifoLog {
public:
    CFifoLog(const std::string& fifo, const std::string& copy) : m_Copy(copy)
    {
        ::mkfifo(fifo.c_str(), 0644);
        // Opened for writing too, so that the open does not wait for the program's.
        m_Fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        m_Thread = std::thread([this] { Copy(); });
    }
    ~CFifoLog()
    {
        m_Stop = true;
        m_Thread.join();
        ::close(m_Fd);
    }

private:
    void Copy()
    {
        std::ofstream out(m_Copy, std::ios::binary | std::ios::trunc);
        char buffer[4096];
        while (!m_Stop) {
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            ssize_t n = ::read(m_Fd, buffer, sizeof buffer);
            if (n > 0)
                out.write(buffer, n).flush();
        }
    }
    std::string m_Copy;
    int m_Fd = -1;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

// As on a full disk, no file may grow past 64 bytes: every write of the settings (115 bytes), of
// the save file and its backup and of the platform store fails. Each failure is logged, the files
// stay as they were (the store is not taken for damaged), no temporary file is left, and the
// program plays on and ends as asked.
TEST(InterruptedWrites, WritesThatFailAsOnAFullDiskKeepTheOldFilesAndTheGameGoesOn)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    const std::string game = dir + "/game";
    ASSERT_TRUE(MakeProgramFolder(game, TestSettingsFile()));
    std::ofstream(game + "/user.dat", std::ios::binary | std::ios::trunc) << SlotFile();
    {
        // A run with room to write makes the store, with statistic 0 at 2.
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, "game",
                              {"--video=null", "--audio=null", "--rewrite-files=stats", "--rewrite-rounds=2"},
                              {}, ""));
        ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Rewrites done", 30000))
            << testsupport::ReadTextFile(run.logFile);
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
    }
    const char* const kFiles[] = {"/config.dat", "/user.dat", "/user.bak", "/services.db"};
    std::vector<std::string> before;
    for (const char* name : kFiles)
        before.push_back(ReadBytes(game + name));

    const std::string logCopy = dir + "/game.log.txt";
    std::remove((dir + "/game.log").c_str());
    CFifoLog fifo(dir + "/game.log", logCopy);
    SGameRun run;
    run.process.LimitFileSize(64);
    ASSERT_TRUE(StartGame(run, dir, "game",
                          {"--video=null", "--audio=null",
                           "--rewrite-files=settings,save,backup,stats", "--rewrite-rounds=3"},
                          {}, ""));
    const bool done = testsupport::WaitForFileText(
        logCopy, "Rewrites done after 3 rounds; failed writes: settings 3, save 3, backup 3, stats 3",
        30000);
    std::string log = testsupport::ReadTextFile(logCopy);
    EXPECT_TRUE(done) << log << testsupport::ReadTextFile(run.stderrFile);
    // The slot and the statistics loaded from the old files all the same.
    EXPECT_NE(log.find("Rewriting files from settings 3, save " + std::to_string(kFixtureStars) +
                       ", statistic 2"),
              std::string::npos)
        << log;
    for (const char* line : {"Settings file config.dat could not be written",
                             "Save file user.dat could not be written",
                             "Save file user.bak could not be written",
                             "Platform store: store statistics"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;

    // It goes on: frames still run, and a request to end is heard.
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    EXPECT_TRUE(testsupport::WaitForFileText(logCopy, "Exit Application", 5000));

    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadBytes(game + kFiles[i]), before[i]) << kFiles[i];
    for (const auto& entry : fs::directory_iterator(game)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        EXPECT_NE(entry.path().extension(), ".damaged") << entry.path();
    }
}

} // namespace
