// Runs a fuzz target without libFuzzer: every file of the seed corpus, then a fixed number of
// deterministic mutations of them (bit flips, truncations, byte runs, splices).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

uint64_t g_State = 0x9E3779B97F4A7C15ull;

uint32_t Next()
{
    g_State ^= g_State << 13;
    g_State ^= g_State >> 7;
    g_State ^= g_State << 17;
    return uint32_t(g_State >> 16);
}

void Run(const std::string& bytes)
{
    // Copy into an exact-size heap block so that reads past the end are caught by sanitizers.
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
}

std::string Mutate(std::string s, const std::vector<std::string>& corpus)
{
    int steps = 1 + int(Next() % 4);
    for (int i = 0; i < steps; ++i) {
        switch (Next() % 6) {
        case 0: // flip a bit
            if (!s.empty())
                s[Next() % s.size()] ^= char(1u << (Next() % 8));
            break;
        case 1: // truncate
            if (!s.empty())
                s.resize(Next() % s.size());
            break;
        case 2: // set a byte to an interesting value
            if (!s.empty()) {
                static const uint8_t values[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE, 0x10, 0x40};
                s[Next() % s.size()] = char(values[Next() % sizeof values]);
            }
            break;
        case 3: // insert random bytes
        {
            size_t at = s.empty() ? 0 : Next() % (s.size() + 1);
            std::string run(1 + Next() % 8, '\0');
            for (char& c : run)
                c = char(Next());
            s.insert(at, run);
            break;
        }
        case 4: // splice with another corpus entry
            if (!corpus.empty()) {
                const std::string& other = corpus[Next() % corpus.size()];
                size_t cut = s.empty() ? 0 : Next() % s.size();
                size_t from = other.empty() ? 0 : Next() % other.size();
                s = s.substr(0, cut) + other.substr(from);
            }
            break;
        default: // overwrite four bytes with a large little-endian count
            if (s.size() >= 4) {
                size_t at = Next() % (s.size() - 3);
                uint32_t v = (Next() & 1) ? 0xFFFFFFFFu : (0x7FFF0000u | (Next() & 0xFFFF));
                for (int k = 0; k < 4; ++k)
                    s[at + k] = char(v >> (8 * k));
            }
            break;
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> corpus;
    if (argc > 1 && std::filesystem::is_directory(argv[1])) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            corpus.push_back(ss.str());
        }
    }
    int mutations = argc > 2 ? std::atoi(argv[2]) : 1000;
    Run(std::string());
    for (const std::string& seed : corpus)
        Run(seed);
    for (int i = 0; i < mutations; ++i) {
        std::string base = corpus.empty() ? std::string() : corpus[Next() % corpus.size()];
        Run(Mutate(base, corpus));
    }
    std::printf("%zu seeds, %d mutations: no crash\n", corpus.size(), mutations);
    return 0;
}
