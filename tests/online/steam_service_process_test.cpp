// Copies of the program on one platform service: the first copy that finds no service at
// 127.0.0.1 starts it, the others share it, and each program folder signs in as its own user with
// the id and secret it was issued, finding its statistics there the next time. A service that
// cannot be reached leaves the services off and the game runs.
#include <gtest/gtest.h>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "platform/steam/service_core.h"
#include "tests/support/child_process.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// A UDP port nothing listens on now.
uint16_t FreePort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

// The process of the service listening on `port` (the game started it, detached), or -1.
pid_t ServiceProcess(uint16_t port)
{
    const std::string wanted = "--listen=127.0.0.1:" + std::to_string(port);
    pid_t found = -1;
    DIR* proc = opendir("/proc");
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream in("/proc/" + std::string(entry->d_name) + "/cmdline", std::ios::binary);
        std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (cmdline.find("vesk-service") != std::string::npos && cmdline.find(wanted) != std::string::npos)
            found = pid;
    }
    if (proc)
        closedir(proc);
    return found;
}

class ServiceRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        m_Port = FreePort();
        m_Address = "127.0.0.1:" + std::to_string(m_Port);
    }
    void TearDown() override
    {
        if (const pid_t service = ServiceProcess(m_Port); service > 0)
            kill(service, SIGTERM);
    }
    // Runs copy `name` until `expected` is in its log, then ends it; the run's log.
    std::string RunOnce(const std::string& name, const std::vector<std::string>& args,
                        const std::string& expected)
    {
        SGameRun run;
        std::vector<std::string> all{"--video=null", "--audio=null"};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_TRUE(StartGame(run, m_Dir, name, all));
        const bool seen = testsupport::WaitForFileText(run.logFile, expected, 20000);
        testsupport::WaitForFileText(run.logFile, "Start-up done", 20000);
        run.process.Signal(SIGTERM);
        EXPECT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
        std::string log = testsupport::ReadTextFile(run.logFile);
        std::remove(run.logFile.c_str());
        EXPECT_TRUE(seen) << expected << "\n" << log;
        return log;
    }
    static std::string UserOf(const std::string& log)
    {
        std::smatch m;
        return std::regex_search(log, m, std::regex("service at [0-9.:]+, user ([0-9]+)")) ? m[1].str() : "";
    }

    std::string m_Dir;
    uint16_t m_Port = 0;
    std::string m_Address;
};

TEST_F(ServiceRun, TheFirstCopyStartsTheServiceAndEachFolderKeepsItsUser)
{
    // Folder "a" names the service in its setting beside config.dat; "b" by the option.
    ASSERT_TRUE(MakeProgramFolder(m_Dir + "/a", TestSettingsFile()));
    std::ofstream(m_Dir + "/a/service.txt") << m_Address << "\n";

    std::string log = RunOnce("a", {"--add-stat=0:3"}, "Statistic 0: 0 -> 3");
    EXPECT_NE(log.find("no service at " + m_Address + "; starting"), std::string::npos) << log;
    const std::string userA = UserOf(log);
    ASSERT_FALSE(userA.empty()) << log;
    EXPECT_TRUE(testsupport::ReadTextFile(m_Dir + "/a/service_identity.txt").find("user=" + userA) == 0);
    EXPECT_GT(ServiceProcess(m_Port), 0); // it outlives the copy that started it

    log = RunOnce("b", {"--service=" + m_Address, "--add-stat=0:1"}, "Statistic 0: 0 -> 1");
    EXPECT_EQ(log.find("starting"), std::string::npos) << log; // shared, not started again
    const std::string userB = UserOf(log);
    EXPECT_FALSE(userB.empty());
    EXPECT_NE(userB, userA);

    // The service restarted: the same folder signs in as the same user and finds its value.
    const pid_t service = ServiceProcess(m_Port);
    ASSERT_GT(service, 0);
    ASSERT_EQ(kill(service, SIGTERM), 0);
    // Waits for its end: its command line goes with it (a zombie has none).
    for (int i = 0; i < 2000 && ServiceProcess(m_Port) > 0; ++i)
        testsupport::WaitForFileText("/proc/" + std::to_string(service) + "/cmdline", "\x01", 5);
    log = RunOnce("a", {"--add-stat=0:1"}, "Statistic 0: 3 -> 4");
    EXPECT_EQ(UserOf(log), userA) << log;
}

// Two copies on one service, one of them granted items by the service's operator: at its start
// each lists only its own stacks.
TEST_F(ServiceRun, TwoCopiesListOnlyTheirOwnItems)
{
    const std::string store = m_Dir + "/service.db";
    auto startService = [&](testsupport::ChildProcess& service, const std::string& out) {
        ASSERT_TRUE(service.Start(testsupport::BuildDir() + "/game/vesk-service",
                                  {"--listen=" + m_Address, "--store=" + store}, {}, m_Dir, out, out));
        ASSERT_TRUE(testsupport::WaitForFileText(out, "listening on", 20000)) << testsupport::ReadTextFile(out);
    };
    std::string userA, userB;
    {
        testsupport::ChildProcess service;
        startService(service, m_Dir + "/service1.txt");
        std::string log = RunOnce("a", {"--service=" + m_Address}, "Inventory: refreshed, 0 stacks, loaded");
        userA = UserOf(log);
        log = RunOnce("b", {"--service=" + m_Address}, "Inventory: refreshed, 0 stacks, loaded");
        userB = UserOf(log);
        service.Signal(SIGTERM);
        ASSERT_TRUE(service.Wait(20000));
    }
    ASSERT_FALSE(userA.empty());
    ASSERT_NE(userA, userB);
    {
        // The operator's grant, on the store while the service is stopped.
        CSteamServiceCore core;
        SSteamCoreConfig config;
        config.databasePath = store;
        ASSERT_TRUE(core.Start(config));
        ASSERT_NE(core.SignIn(SteamId(std::stoull(userA)), "A"), nullptr);
        ASSERT_TRUE(core.Grant(SteamId(std::stoull(userA)), 10000, 3));
        ASSERT_TRUE(core.Grant(SteamId(std::stoull(userA)), 8000, 1));
    }
    testsupport::ChildProcess service;
    startService(service, m_Dir + "/service2.txt");
    RunOnce("a", {"--service=" + m_Address}, "Inventory: refreshed, 2 stacks, loaded");
    RunOnce("b", {"--service=" + m_Address}, "Inventory: refreshed, 0 stacks, loaded");
    service.Signal(SIGTERM);
    EXPECT_TRUE(service.Wait(20000));
}

TEST_F(ServiceRun, AnUnreachableServiceLeavesTheServicesOff)
{
    // An address nothing answers at that is not this machine's: nothing is started, and the
    // game runs as without Steam.
    const std::string unreachable = RunOnce("d", {"--service=192.0.2.1:" + std::to_string(m_Port)},
                                            "cannot be reached");
    EXPECT_EQ(unreachable.find("starting"), std::string::npos) << unreachable;
    EXPECT_NE(unreachable.find("Start-up done"), std::string::npos) << unreachable;
}

} // namespace
