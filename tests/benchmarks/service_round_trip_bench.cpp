// Packets between two clients through the platform service on loopback: the round trip of one
// packet there and back, and packets sent one way as fast as the receiver (on a thread of its
// own) reads them, for the in-match message (592 bytes) and the snapshot (8,760 bytes). Each
// figure is the median of several runs (targets: a round trip under 1 ms, over 20,000 packets a
// second one way).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/steam/service_client.h"
#include "tests/support/child_process.h"
#include "tests/support/test_paths.h"

namespace {

constexpr int32_t kChannel = 20;
constexpr int kOneWayBatch = 1000;

struct SPair {
    testsupport::ChildProcess service;
    CSteamServiceClient a, b;
    SServiceIdentity idA, idB;
    bool ok = false;
};

// Reads the next packet of the channel, asking the service until it is there.
bool Take(CSteamServiceClient& c, std::vector<uint8_t>& buffer)
{
    uint32_t size = 0;
    SteamId sender = 0;
    for (int tries = 0; tries < 1000000; ++tries)
        if (c.ReadPacket(buffer.data(), uint32_t(buffer.size()), &size, &sender, kChannel))
            return true;
    return false;
}

SPair& Pair()
{
    static std::unique_ptr<SPair> pair = [] {
        auto p = std::make_unique<SPair>();
        const std::string dir = testsupport::ScratchDir("service_round_trip_bench");
        const std::string log = dir + "/service.log";
        std::remove(log.c_str());
        if (!p->service.Start(testsupport::GameDir() + "/vesk-service",
                              {"--listen=127.0.0.1:0", "--store=" + dir + "/services.db"}, {}, "", dir + "/service.err", log))
            return p;
        const std::string marker = "listening on 127.0.0.1:";
        if (!testsupport::WaitForFileText(log, marker, 20000))
            return p;
        const std::string text = testsupport::ReadTextFile(log);
        const uint16_t port = uint16_t(std::stoi(text.substr(text.find(marker) + marker.size())));
        std::string error;
        p->ok = p->a.Connect("127.0.0.1", port, &p->idA, "A", 10000, &error) &&
                p->b.Connect("127.0.0.1", port, &p->idB, "B", 10000, &error);
        if (!p->ok)
            std::fprintf(stderr, "cannot reach the service: %s\n", error.c_str());
        // Sending to a user accepts its session: one packet each way opens both.
        const uint8_t hello = 0;
        std::vector<uint8_t> buffer(16);
        p->ok = p->ok && p->a.SendPacket(p->idB.user, &hello, 1, SteamSendReliable, kChannel) &&
                p->b.SendPacket(p->idA.user, &hello, 1, SteamSendReliable, kChannel) && Take(p->a, buffer) &&
                Take(p->b, buffer);
        return p;
    }();
    return *pair;
}

void BM_ServiceRoundTrip(benchmark::State& state)
{
    SPair& p = Pair();
    if (!p.ok) {
        state.SkipWithError("no service");
        return;
    }
    std::vector<uint8_t> packet(size_t(state.range(0)), 7), buffer(packet.size());
    for (auto _ : state) {
        p.a.SendPacket(p.idB.user, packet.data(), uint32_t(packet.size()), SteamSendReliable, kChannel);
        if (!Take(p.b, buffer)) {
            state.SkipWithError("lost a packet");
            return;
        }
        p.b.SendPacket(p.idA.user, buffer.data(), uint32_t(buffer.size()), SteamSendReliable, kChannel);
        if (!Take(p.a, buffer)) {
            state.SkipWithError("lost a packet");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * state.range(0));
}
BENCHMARK(BM_ServiceRoundTrip)->Arg(592)->Arg(8760)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ServiceOneWay(benchmark::State& state)
{
    SPair& p = Pair();
    if (!p.ok) {
        state.SkipWithError("no service");
        return;
    }
    std::vector<uint8_t> packet(size_t(state.range(0)), 9), buffer(packet.size());
    for (auto _ : state) {
        // The receiver reads on its own thread while the sender sends, as two copies of the game
        // do: the figure is the stream's, not the sum of one side's sends and the other's reads.
        bool lost = false;
        std::thread reader([&] {
            for (int k = 0; k < kOneWayBatch && !lost; ++k)
                lost = !Take(p.b, buffer);
        });
        for (int k = 0; k < kOneWayBatch; ++k)
            p.a.SendPacket(p.idB.user, packet.data(), uint32_t(packet.size()), SteamSendReliable, kChannel);
        reader.join();
        if (lost) {
            state.SkipWithError("lost a packet");
            return;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kOneWayBatch);
}
BENCHMARK(BM_ServiceOneWay)->Arg(592)->Arg(8760)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
