// Three copies of the program, each with its own program folder and user, meet on one platform
// service through --service-check: every packet one sends another arrives once, in order, with
// its real sender; the lobby hears of a copy that is killed or stopped; and the copies play on
// when the service itself is killed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "online/steam/service_check.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

int Count(const std::string& text, const std::regex& pattern)
{
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

class ServiceCheckRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        m_ServiceLog = m_Dir + "/service.log";
        ASSERT_TRUE(m_Service.Start(testsupport::GameDir() + "/vesk-service",
                                    {"--listen=127.0.0.1:0", "--store=" + m_Dir + "/services.db"}, {}, "",
                                    m_Dir + "/service.err", m_ServiceLog));
        const std::string marker = "listening on 127.0.0.1:";
        ASSERT_TRUE(testsupport::WaitForFileText(m_ServiceLog, marker, 20000)) << testsupport::ReadTextFile(m_ServiceLog);
        const std::string text = testsupport::ReadTextFile(m_ServiceLog);
        m_Address = "127.0.0.1:" + std::to_string(std::stoi(text.substr(text.find(marker) + marker.size())));
    }
    void TearDown() override
    {
        for (auto& [name, run] : m_Runs) {
            run->process.Signal(SIGCONT);
            run->process.Signal(SIGKILL);
            run->process.Wait(20000);
        }
        m_Service.Signal(SIGTERM);
        m_Service.Wait(20000);
    }
    SGameRun& Start(const std::string& name, const std::string& check)
    {
        auto run = std::make_unique<SGameRun>();
        // A runtime folder of its own: each copy holds its own single-instance lock.
        const std::string runtime = m_Dir + "/run-" + name;
        std::filesystem::create_directories(runtime);
        EXPECT_TRUE(StartGame(*run, m_Dir, name,
                              {"--video=null", "--audio=null", "--service=" + m_Address, "--service-check=" + check},
                              {"XDG_RUNTIME_DIR=" + runtime}));
        SGameRun& r = *run;
        m_Runs[name] = std::move(run);
        return r;
    }
    static std::string UserOf(const std::string& log)
    {
        std::smatch m;
        return std::regex_search(log, m, std::regex("service at [0-9.:]+, user ([0-9]+)")) ? m[1].str() : "";
    }
    // Waits until the copy's log holds `count` matches of the pattern.
    static bool WaitForCount(const SGameRun& run, const std::regex& pattern, int count, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Count(testsupport::ReadTextFile(run.logFile), pattern) < count) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            testsupport::WaitForFileText(run.logFile, "\x01", 50); // the log grows meanwhile
        }
        return true;
    }

    std::string m_Dir, m_Address, m_ServiceLog;
    testsupport::ChildProcess m_Service;
    std::map<std::string, std::unique_ptr<SGameRun>> m_Runs;
};

TEST_F(ServiceCheckRun, EveryPacketArrivesOnceInOrderFromItsRealSender)
{
    SGameRun& host = Start("h", "host:trio");
    ASSERT_TRUE(testsupport::WaitForFileText(host.logFile, "Service check: hosting lobby", 30000))
        << testsupport::ReadTextFile(host.logFile);
    SGameRun& a = Start("a", "join:trio");
    SGameRun& b = Start("b", "join:trio");
    const std::regex all("all 16 packets of [0-9]+ arrived in order");
    std::map<std::string, SGameRun*> copies = {{"h", &host}, {"a", &a}, {"b", &b}};
    for (auto& [name, run] : copies)
        ASSERT_TRUE(WaitForCount(*run, all, 2, 60000)) << name << "\n" << testsupport::ReadTextFile(run->logFile);
    std::map<std::string, std::string> users;
    for (auto& [name, run] : copies) {
        users[name] = UserOf(testsupport::ReadTextFile(run->logFile));
        ASSERT_FALSE(users[name].empty()) << name;
    }
    for (auto& [name, run] : copies) {
        SCOPED_TRACE(name);
        const std::string log = testsupport::ReadTextFile(run->logFile);
        EXPECT_EQ(log.find("out of order"), std::string::npos) << log;
        EXPECT_EQ(log.find("another sender claimed"), std::string::npos) << log;
        EXPECT_EQ(log.find("none of ours"), std::string::npos) << log;
        EXPECT_NE(log.find(", by a stream"), std::string::npos) << log; // a service on this machine
        for (auto& [other, id] : users) {
            if (other == name)
                continue;
            // Exactly packets 0..15 of the other copy, once each, in their order.
            std::vector<int> numbers;
            const std::regex packet("packet ([0-9]+) of " + id + " on channel");
            for (auto it = std::sregex_iterator(log.begin(), log.end(), packet); it != std::sregex_iterator(); ++it)
                numbers.push_back(std::stoi((*it)[1].str()));
            std::vector<int> expected;
            for (int k = 0; k < kServiceCheckPackets; ++k)
                expected.push_back(k);
            EXPECT_EQ(numbers, expected) << other;
        }
    }
}

TEST_F(ServiceCheckRun, AKilledAndAStoppedCopyAreHeardToGoAndTheOwnerMovesOn)
{
    SGameRun& host = Start("h", "host:gone");
    ASSERT_TRUE(testsupport::WaitForFileText(host.logFile, "Service check: hosting lobby", 30000));
    // a joins before b: it is the earliest member once the host is gone.
    SGameRun& a = Start("a", "join:gone");
    ASSERT_TRUE(testsupport::WaitForFileText(a.logFile, "Service check: joined lobby", 30000));
    SGameRun& b = Start("b", "join:gone");
    const std::regex all("all 16 packets of [0-9]+ arrived in order");
    for (SGameRun* run : {&host, &a, &b})
        ASSERT_TRUE(WaitForCount(*run, all, 2, 60000)) << testsupport::ReadTextFile(run->logFile);
    const std::string userH = UserOf(testsupport::ReadTextFile(host.logFile));
    const std::string userA = UserOf(testsupport::ReadTextFile(a.logFile));
    const std::string userB = UserOf(testsupport::ReadTextFile(b.logFile));

    // The host killed: the others hear it drop within the service's silence limit, and the
    // earliest joiner left becomes owner.
    const auto killed = std::chrono::steady_clock::now();
    host.process.Signal(SIGKILL);
    host.process.Wait(20000);
    for (SGameRun* run : {&a, &b})
        EXPECT_TRUE(testsupport::WaitForFileText(run->logFile, userH + " dropped from the lobby", 20000))
            << testsupport::ReadTextFile(run->logFile);
    EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(6));
    const std::string ownerA = "the lobby's owner is " + userA;
    EXPECT_TRUE(testsupport::WaitForFileText(b.logFile, ownerA, 10000)) << testsupport::ReadTextFile(b.logFile);

    // A stopped copy sends nothing: it is dropped like a lost one.
    const auto stopped = std::chrono::steady_clock::now();
    b.process.Signal(SIGSTOP);
    EXPECT_TRUE(testsupport::WaitForFileText(a.logFile, userB + " dropped from the lobby", 20000))
        << testsupport::ReadTextFile(a.logFile);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(6) + std::chrono::milliseconds(1500));
}

TEST_F(ServiceCheckRun, CopiesPlayOnWhenTheServiceIsKilled)
{
    SGameRun& host = Start("h", "host:lost");
    ASSERT_TRUE(testsupport::WaitForFileText(host.logFile, "Service check: hosting lobby", 30000));
    SGameRun& a = Start("a", "join:lost");
    const std::regex all("all 16 packets of [0-9]+ arrived in order");
    for (SGameRun* run : {&host, &a})
        ASSERT_TRUE(WaitForCount(*run, all, 1, 60000)) << testsupport::ReadTextFile(run->logFile);
    m_Service.Signal(SIGKILL);
    m_Service.Wait(20000);
    for (SGameRun* run : {&host, &a}) {
        EXPECT_TRUE(testsupport::WaitForFileText(run->logFile, "lost the service", 20000))
            << testsupport::ReadTextFile(run->logFile);
        EXPECT_TRUE(run->process.Running());
        // Still running its frames: it ends as it always does.
        run->process.Signal(SIGTERM);
        EXPECT_TRUE(run->process.Wait(20000));
        EXPECT_EQ(run->process.ExitCode(), 0) << testsupport::ReadTextFile(run->stderrFile);
    }
}

} // namespace
