// The pop-up notices' own pictures: the drifting stripes of system/game_diceroll, the notice
// picture of each home mark (system/homemark_notice_NN), the seasonal events' header pictures and
// the pictures of two message notices. The title strips are painted into system/game_sys_ply2
// with the HUD's pieces.
#include <cstdio>
#include <string>

#include "tools/datakit/generators/notice_art.h"
#include "tools/datakit/kit.h"

DATAKIT_GENERATOR(notice_pictures)
{
    kit.AddToArchive("data/system.pak", "game_diceroll.dat", datakit::DiceRollSheet().TextureFile());
    for (int id = 0; id < 24; ++id) {
        char name[40];
        std::snprintf(name, sizeof name, "homemark_notice_%02d.dat", id);
        kit.AddToArchive("data/system.pak", name, datakit::HomeMarkNotice(id).TextureFile());
    }
    const char* const headers[4] = {"val2018_logo", "spring2018_logo", "summer2018_logo", "halloween2018_logo"};
    for (int k = 0; k < 4; ++k)
        kit.AddToArchive("data/qzaadd.pak", std::string(headers[k]) + ".dat", datakit::SeasonHeader(k).TextureFile());
    kit.AddToArchive("data/qzaadd.pak", "summer2018_avenger_unlock.dat", datakit::SummerChallengerPicture().TextureFile());
    kit.AddToArchive("data/qzaadd.pak", "5year_anniv_unlock.dat", datakit::AnniversaryPicture().TextureFile());
}
