/*
 * Produces random numbers from MT19937 state and maps them to integers and floats. The global
 * functions and the SRandomGenerator functions share the same two draw functions and differ in the
 * state they advance, so an equal seed and an equal order of draws give equal values. Seeds come
 * from the caller, the operating system or the clock. Nothing here locks g_Random.
 */
#include "engine/random.h"

#include <sys/random.h>

#include <cerrno>
#include <ctime>
#include <random>

namespace {

constexpr int kN = SMersenneTwister::kStateWords;
constexpr int kM = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;

void Regenerate(uint32_t* mt)
{
    // The update runs in place, so later words mix in words already renewed: from k = 227 on, (k +
    // 397) % 624 wraps to 0 and up, and k = 623 pairs with the new word 0. Another order would
    // give another sequence.
    for (int k = 0; k < kN; ++k) {
        uint32_t y = (mt[k] & kUpperMask) | (mt[(k + 1) % kN] & kLowerMask);
        mt[k] = mt[(k + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
}

} // namespace

void SMersenneTwister::Seed(uint32_t seed)
{
    state[0] = seed;
    for (int i = 1; i < kN; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + uint32_t(i);
    index = kN;
}

uint32_t SMersenneTwister::Next()
{
    if (index < 0 || index >= kN) {
        Regenerate(state);
        index = 0;
    }
    uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

int Eng_DrawRandomInt(SMersenneTwister& generator, int a, int b)
{
    // Unsigned arithmetic keeps wide ranges defined; the full int range wraps n to 0.
    uint32_t n = uint32_t(b) - uint32_t(a) + 1u;
    if (n == 0u)
        return int(uint32_t(a) + generator.Next());
    if (n == 1u)
        return a;
    // Rejection keeps the remainder unbiased. For n = 6 the limit is 715827882, so the outputs
    // 4294967292 to 4294967295 are drawn again. For n = 4 the remainder is 3 = n - 1: 2^32 divides
    // evenly and no output is refused.
    const uint32_t limit = 0xFFFFFFFFu / n;
    const bool everyOutput = (0xFFFFFFFFu % n) == n - 1u;
    uint32_t r;
    do {
        r = generator.Next();
    } while (!everyOutput && r / n >= limit);
    return int(uint32_t(a) + r % n);
}

float Eng_RandomOutputToFraction(uint32_t output)
{
    // The conversion rounds to nearest (ties to even); dividing by 2^32 is exact.
    return float(output) / 4294967296.0f;
}

float Eng_DrawRandomFloat(SMersenneTwister& generator, float a, float b)
{
    double f = Eng_RandomOutputToFraction(generator.Next());
    return float(double(a) + f * (double(b) - double(a)));
}

uint32_t Eng_ReadSystemRandom()
{
    uint32_t value = 0;
    for (;;) {
        ssize_t got = getrandom(&value, sizeof value, 0);
        if (got == ssize_t(sizeof value))
            return value;
        // A signal can interrupt the call; that is no reason to fall back, so it is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    // No getrandom (very old kernels): the standard library's device.
    std::random_device device;
    return uint32_t(device());
}

SMersenneTwister g_Random;

int Eng_RandomInt(int a, int b)
{
    return Eng_DrawRandomInt(g_Random, a, b);
}

float Eng_RandomFloat(float a, float b)
{
    return Eng_DrawRandomFloat(g_Random, a, b);
}

SMersenneTwister* Eng_SaveRandomState(SMersenneTwister* buffer)
{
    *buffer = g_Random;
    return buffer;
}

void Eng_RestoreRandomState(const SMersenneTwister& generator)
{
    g_Random = generator;
}

void Evt_ShuffleIntVector(std::vector<int>& values)
{
    if (values.size() < 2)
        return;
    // Drawing from a copy and storing it back advances g_Random just as direct draws would.
    SMersenneTwister copy;
    Eng_SaveRandomState(&copy);
    Eng_ShuffleWith(copy, values);
    Eng_RestoreRandomState(copy);
}

SRandomGenerator::SRandomGenerator()
{
    Eng_InitRandomGenerator(*this);
}

void Eng_InitRandomGenerator(SRandomGenerator& rng)
{
    rng.generator.Seed(SMersenneTwister::kDefaultSeed);
    rng.intRange[0] = 0;
    rng.intRange[1] = 2147483647;
    rng.floatRange[0] = 0.0f;
    rng.floatRange[1] = 1.0f;
    Eng_SeedRandomGeneratorFromDevice(rng);
}

void Eng_SeedRandomGenerator(SRandomGenerator& rng, int seed)
{
    rng.generator.Seed(uint32_t(seed));
}

void Eng_SeedRandomGeneratorFromDevice(SRandomGenerator& rng)
{
    rng.generator.Seed(Eng_ReadSystemRandom());
}

int Eng_RandomGeneratorInt(SRandomGenerator& rng, int a, int b)
{
    return Eng_DrawRandomInt(rng.generator, a, b);
}

float Eng_RandomGeneratorFloat(SRandomGenerator& rng, float a, float b)
{
    return Eng_DrawRandomFloat(rng.generator, a, b);
}

namespace {
bool s_ClockSeedFixed = false;
unsigned s_FixedClockSeed = 0;
} // namespace

unsigned Eng_ClockSeed()
{
    return s_ClockSeedFixed ? s_FixedClockSeed : unsigned(std::time(nullptr));
}

void Eng_FixClockSeed(unsigned seed)
{
    s_ClockSeedFixed = true;
    s_FixedClockSeed = seed;
}
