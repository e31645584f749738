// The program folder's fixed layout: the archives that start-up mounts first, and the folders
// the game looks into.
#include "tools/datakit/kit.h"

DATAKIT_GENERATOR(program_folder)
{
    kit.DeclareArchive("data/define.pak");
    kit.DeclareArchive("data/system.pak");
    kit.AddFile("field/textures/README.txt",
                "Custom field textures go here.\n");
}
