// datakit --out <program folder> --sources <kit sources> [--root <source tree>] [--jobs N]
//         [--no-cache]: writes every file the game reads.
//
// The source tree (by default the folder three above the kit sources) is where the generators'
// code is read from to tell whether it changed; --no-cache runs every generator.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "database/card_def.h"
#include "database/head_anchors.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "tools/datakit/kit.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: datakit --out <program folder> --sources <folder> [--root <folder>] "
                         "[--jobs N] [--no-cache]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    datakit::SKitOptions options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            options.outDir = argv[++i];
        else if (!std::strcmp(argv[i], "--sources") && i + 1 < argc)
            options.sourceDir = argv[++i];
        else if (!std::strcmp(argv[i], "--root") && i + 1 < argc)
            options.rootDir = argv[++i];
        else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            options.jobs = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--no-cache"))
            options.useCache = false;
        else
            return Usage();
    }
    if (options.outDir.empty() || options.sourceDir.empty())
        return Usage();
    if (options.rootDir.empty())
        options.rootDir = (std::filesystem::path(options.sourceDir) / "../../..").lexically_normal().string();
    options.rootDir = std::filesystem::absolute(options.rootDir).lexically_normal().string();
    // The game's tables that several generators read, built once before they run side by side.
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    Db_BuildHeadAnchorTable();
    Db_BuildCardTable();
    std::string report;
    const bool ok = datakit::RunKit(options, report);
    std::fputs(report.c_str(), ok ? stdout : stderr);
    return ok ? 0 : 1;
}
