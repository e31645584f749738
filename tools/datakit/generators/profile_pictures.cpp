// The profile's and the rewards' reveal's own pictures (profile_art.h), each into the archive the
// game mounts at its folder.
#include "tools/datakit/generators/profile_art.h"
#include "tools/datakit/generators/registry_art.h"
#include "tools/datakit/kit.h"

#include <string>
#include <vector>

DATAKIT_GENERATOR(profile_pictures)
{
    // The same 32 paths that IsProfilePicture accepts, written out again here, so both lists have
    // to change together. A path that ProfilePicture does not know would be stored with the card
    // tab's picture rather than fail.
    std::vector<std::string> paths;
    for (int i = 1; i <= 3; ++i)
        paths.push_back("qzaadd/bagB0" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        paths.push_back("qzaadd/bagF0" + std::to_string(i));
    for (int i = 0; i <= 6; ++i)
        paths.push_back("qzaadd/hbF0" + std::to_string(i));
    for (const char* n : {"candy_cane1", "candy_cane2", "hwcandy1", "hwcandy2", "presentbox2", "stats00", "stats01",
                          "stats02", "stats03", "stats04", "statsbtn01", "statsbtn02", "statsScreenOffline",
                          "binder_tab_normal", "binder_tab_coop"})
        paths.push_back(std::string("qzaadd/") + n);
    for (const std::string& path : paths) {
        // ArchiveOf decides from the path alone which archive receives the picture and under what
        // entry name, so no archive is named here.
        const datakit::SArchivePath where = datakit::ArchiveOf(path);
        kit.AddToArchive(where.archive, where.entry + ".dat", datakit::ProfilePicture(path).TextureFile());
    }
}
