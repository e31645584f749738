// datakit --out <program folder> --sources <kit sources>: writes every file the game reads.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/datakit/kit.h"

int main(int argc, char** argv)
{
    std::string out;
    std::string sources;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--sources") && i + 1 < argc)
            sources = argv[++i];
        else {
            std::fprintf(stderr, "usage: datakit --out <program folder> --sources <folder>\n");
            return 2;
        }
    }
    if (out.empty() || sources.empty()) {
        std::fprintf(stderr, "usage: datakit --out <program folder> --sources <folder>\n");
        return 2;
    }
    datakit::KitContext kit(out, sources);
    datakit::RunAllGenerators(kit);
    std::string report;
    bool ok = kit.WriteAll(report);
    std::fputs(report.c_str(), ok ? stdout : stderr);
    return ok ? 0 : 1;
}
