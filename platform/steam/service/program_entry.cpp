// vesk-service: the platform service that copies of the game meet on.
//
//   vesk-service [--listen=ADDRESS[:PORT]] [--store=FILE] [--test] [--seed=N]
//
// It listens on 127.0.0.1 (port 47810) unless told otherwise, keeps its users, statistics,
// achievements, leaderboards and inventories in its own services.db ($XDG_DATA_HOME/vesk-service/
// by default), and writes its log lines to standard output. --test runs it on a manual clock with
// the test controls, taken from loopback only; port 0 takes any free port.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/steam/service_client.h"
#include "platform/steam/service_host.h"

namespace {

volatile std::sig_atomic_t s_Stop = 0;

void OnSignal(int)
{
    s_Stop = 1;
}

void Log(const std::string& line)
{
    std::printf("vesk-service: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string DefaultStore()
{
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    base += "/vesk-service";
    std::error_code error;
    std::filesystem::create_directories(base, error);
    return base + "/services.db";
}

const char* Value(const char* arg, const char* name)
{
    const size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 && arg[n] == '=' ? arg + n + 1 : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    SServiceHostConfig config;
    config.log = Log;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (const char* v = Value(arg, "--listen")) {
            std::string text = v;
            // Port 0 (any free port) is a listening choice only.
            if (text.size() > 2 && text.compare(text.size() - 2, 2, ":0") == 0) {
                text.resize(text.size() - 2);
                config.port = 0;
                uint16_t ignored = 0;
                if (!Service_ParseAddress(text, &config.address, &ignored)) {
                    Log("not an address: " + std::string(v));
                    return 2;
                }
            } else if (!Service_ParseAddress(text, &config.address, &config.port)) {
                Log("not an address: " + std::string(v));
                return 2;
            }
        } else if (const char* v = Value(arg, "--store")) {
            config.databasePath = v;
        } else if (const char* v = Value(arg, "--seed")) {
            config.seed = std::strtoull(v, nullptr, 10);
        } else if (std::strcmp(arg, "--test") == 0) {
            config.testMode = true;
        } else {
            Log("unknown option " + std::string(arg));
            return 2;
        }
    }
    if (config.databasePath.empty())
        config.databasePath = DefaultStore();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);

    CSteamServiceHost host;
    if (!host.Start(config))
        return 1;
    Log("listening on " + config.address + ":" + std::to_string(host.Port()) +
        (config.testMode ? " (test service)" : "") + ", store " + config.databasePath);
    while (!s_Stop && !host.QuitRequested())
        host.Serve(config.testMode ? 5 : 1);
    host.Stop();
    Log("stopped");
    return 0;
}
