// Copies of the program meeting in an online room on one platform service on loopback, each with
// its own program folder, runtime folder and user, driven by --lobby-script. Each copy's slot 0
// is a player who has played (the first fields are open), with its unit's starting deck kept as
// saved deck 1 for the deck page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/steam/service_control.h"
#include "rules/starting_decks.h"
#include "shell/save_data.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

class OnlineRoomCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        m_ServiceLog = m_Dir + "/service.log";
        std::vector<std::string> serviceArgs = {"--listen=127.0.0.1:0", "--store=" + m_Dir + "/services.db"};
        for (const std::string& option : ServiceOptions())
            serviceArgs.push_back(option);
        ASSERT_TRUE(m_Service.Start(testsupport::GameDir() + "/vesk-service", serviceArgs, {}, "",
                                    m_Dir + "/service.err", m_ServiceLog));
        const std::string marker = "listening on 127.0.0.1:";
        ASSERT_TRUE(testsupport::WaitForFileText(m_ServiceLog, marker, 20000)) << testsupport::ReadTextFile(m_ServiceLog);
        const std::string text = testsupport::ReadTextFile(m_ServiceLog);
        m_Address = "127.0.0.1:" + std::to_string(std::stoi(text.substr(text.find(marker) + marker.size())));
    }
    // More options of the service (a test's own: "--test" for its controls).
    virtual std::vector<std::string> ServiceOptions() const { return {}; }
    // The community's value of `name` on the service, before any copy asks for it (a service
    // started with "--test").
    void SetCommunityStat(const std::string& name, int64_t value)
    {
        CSteamServiceControl control;
        std::string error;
        const uint16_t port = uint16_t(std::stoi(m_Address.substr(m_Address.find(':') + 1)));
        ASSERT_TRUE(control.Connect("127.0.0.1", port, 10000, &error)) << error;
        ASSERT_TRUE(control.SetCommunityStat(name, value));
    }
    // A test's own changes to each copy's slot 0 (its unit, its saved deck).
    virtual void FillSlot(testsupport::SFixtureSlot& slot) const { (void)slot; }
    // Those of the copy named `copy` alone (the account's seasonal records, say); FillSlot's unless
    // a test has its own.
    virtual void FillCopySlot(const std::string& copy, testsupport::SFixtureSlot& slot) const
    {
        (void)copy;
        FillSlot(slot);
    }
    void TearDown() override
    {
        for (auto& [name, run] : m_Runs) {
            run->process.Signal(SIGKILL);
            run->process.Wait(20000);
        }
        m_Service.Signal(SIGTERM);
        m_Service.Wait(20000);
    }
    SGameRun& Start(const std::string& name, const std::string& script, const std::vector<std::string>& more = {})
    {
        auto run = std::make_unique<SGameRun>();
        const std::string runtime = m_Dir + "/run-" + name;
        std::filesystem::create_directories(runtime);
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 101;
        slots[0].savedDeck.assign(kCardsPerDeck, 0);
        Rule_BuildStartingDeck(101, slots[0].savedDeck.data(), kCardsPerDeck, -1);
        FillCopySlot(name, slots[0]);
        EXPECT_TRUE(MakeProgramFolder(m_Dir + "/" + name, TestSettingsFile()));
        EXPECT_TRUE(testsupport::WriteSaveFile(m_Dir + "/" + name + "/user.dat", slots, 0));
        std::vector<std::string> args = {"--video=null", "--audio=null", "--service=" + m_Address,
                                         "--lobby-script=" + script};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_TRUE(StartGame(*run, m_Dir, name, args, {"XDG_RUNTIME_DIR=" + runtime}));
        SGameRun& r = *run;
        m_Runs[name] = std::move(run);
        return r;
    }
    // A loaded machine runs four copies slowly: the deadlines are generous.
    static bool WaitFor(const SGameRun& run, const std::string& text, int timeoutMs = 120000)
    {
        return testsupport::WaitForFileText(run.logFile, text, timeoutMs);
    }
    static std::string Log(const SGameRun& run) { return testsupport::ReadTextFile(run.logFile); }
    // The rest of the first line holding `prefix` (up to its end), empty when there is none.
    static std::string After(const SGameRun& run, const std::string& prefix)
    {
        const std::string log = Log(run);
        const size_t at = log.find(prefix);
        if (at == std::string::npos)
            return {};
        const size_t from = at + prefix.size();
        return log.substr(from, log.find('\n', from) - from);
    }
    // The shared state hash a copy's match told for `chapter`, empty when it told none.
    static std::string ChapterHash(const SGameRun& run, int chapter)
    {
        return After(run, "Lobby script: chapter " + std::to_string(chapter) + ", shared state hash ");
    }
    // The sections of that chapter's state two copies told differently, both ways, for a failure.
    static std::string StateDifference(const SGameRun& x, const SGameRun& y, int chapter)
    {
        const auto sections = [chapter](const SGameRun& run) {
            const std::string log = Log(run), marker = "Lobby script: chapter " + std::to_string(chapter) + " state, ";
            std::vector<std::string> out;
            for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
                out.push_back(log.substr(at + marker.size(), log.find('\n', at) - at - marker.size()));
            return out;
        };
        const std::vector<std::string> a = sections(x), b = sections(y);
        std::string out;
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const std::string one = i < a.size() ? a[i] : "(none)", other = i < b.size() ? b[i] : "(none)";
            if (one != other)
                out += "\n  " + one + "\n  " + other;
        }
        return out;
    }

    // The sections of that chapter's shared state a copy told, but the players' own records (which
    // hold the knock-outs a person won, counted on that person's machine alone).
    static std::vector<std::string> SectionsButThePlayers(const SGameRun& run, int chapter)
    {
        const std::string log = Log(run), marker = "Lobby script: chapter " + std::to_string(chapter) + " state, ";
        std::vector<std::string> out;
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            const std::string line = log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
            if (line.rfind("player ", 0) != 0)
                out.push_back(line);
        }
        return out;
    }

    std::string m_Dir, m_Address, m_ServiceLog;
    testsupport::ChildProcess m_Service;
    std::map<std::string, std::unique_ptr<SGameRun>> m_Runs;
};
