// Random numbers: the 32-bit Mersenne twister MT19937, the global generator g_Random with its
// integer and float draws, seeded generator objects for draws that every peer of an online match
// must repeat, and the shuffle of integer lists.
//
// The draw rules are our own and fixed (never the standard library's distributions or
// std::shuffle): peers map generator outputs to values the same way on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// MT19937 with its published parameters, standard seeding and tempering. A plain value: copying it
// copies the whole state, and the copy continues the sequence from where it was taken.
struct SMersenneTwister {
    static constexpr int kStateWords = 624;
    static constexpr uint32_t kDefaultSeed = 5489u;

    uint32_t state[kStateWords];
    int index; // next word of the state to temper; kStateWords means "regenerate first"

    SMersenneTwister() { Seed(kDefaultSeed); }
    explicit SMersenneTwister(uint32_t seed) { Seed(seed); }

    // Standard seeding; the next output is the first output of the seed.
    void Seed(uint32_t seed);
    // The next tempered 32-bit output.
    uint32_t Next();
};

// The integer draw: a value from a to b, both included (callers pass a <= b). a == b takes no
// output; the full 32-bit range takes exactly one.
int Eng_DrawRandomInt(SMersenneTwister& generator, int a, int b);
// The float draw: a + f * (b - a) for a fraction f in [0, 1] made from one output.
float Eng_DrawRandomFloat(SMersenneTwister& generator, float a, float b);
// The fraction of the float draw for one output: the output rounded to the nearest float, / 2^32.
float Eng_RandomOutputToFraction(uint32_t output);
// One 32-bit value of the system's cryptographic random source.
uint32_t Eng_ReadSystemRandom();

// The global generator: holds the default seeding (5489) at program start; Eng_InitMathTables
// reseeds it once per run from the system's random source.
extern SMersenneTwister g_Random;

int Eng_RandomInt(int a, int b);
float Eng_RandomFloat(float a, float b);
// Copies the whole of g_Random into the buffer and returns it.
SMersenneTwister* Eng_SaveRandomState(SMersenneTwister* buffer);
// Replaces the whole of g_Random by the given generator.
void Eng_RestoreRandomState(const SMersenneTwister& generator);
// Shuffles in place with g_Random: for i = 1 .. n-1, swap element i with element
// Eng_RandomInt(0, i). Lists of 0 or 1 elements take no output.
void Evt_ShuffleIntVector(std::vector<int>& values);

// The same shuffle rule for any element type, drawing from the given generator.
template <class T>
void Eng_ShuffleWith(SMersenneTwister& generator, std::vector<T>& values)
{
    for (std::size_t i = 1; i < values.size(); ++i) {
        std::size_t j = std::size_t(Eng_DrawRandomInt(generator, 0, int(i)));
        if (j != i) {
            T tmp = values[i];
            values[i] = values[j];
            values[j] = tmp;
        }
    }
}

// A generator that its owner seeds, for sequences of draws that peers repeat: seed it from match
// state that every peer holds and draw in the same order with the same bounds.
struct SRandomGenerator {
    SMersenneTwister generator;
    int32_t intRange[2] = {0, 2147483647};
    float floatRange[2] = {0.0f, 1.0f};

    // A new object starts from a seed of the system's random source (Eng_InitRandomGenerator).
    SRandomGenerator();
};

// Standard seeding with 5489, the default ranges, then a seed from the system's random source.
void Eng_InitRandomGenerator(SRandomGenerator& rng);
// Replaces the generator by a freshly seeded one (the seed taken as an unsigned 32-bit number).
void Eng_SeedRandomGenerator(SRandomGenerator& rng, int seed);
void Eng_SeedRandomGeneratorFromDevice(SRandomGenerator& rng);
int Eng_RandomGeneratorInt(SRandomGenerator& rng, int a, int b);
float Eng_RandomGeneratorFloat(SRandomGenerator& rng, float a, float b);

// The seed that the C library's generator takes "from the clock": the current time in seconds,
// unless a test run fixed it (a seeded run then draws alike however long its screens took).
unsigned Eng_ClockSeed();
void Eng_FixClockSeed(unsigned seed);
