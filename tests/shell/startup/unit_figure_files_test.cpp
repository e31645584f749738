// The kit ships every sprite file the figure loaders open for any look a unit may wear.
#include <gtest/gtest.h>
#include <physfs.h>

#include <string>
#include <vector>

#include "database/hair_palettes.h"
#include "database/sprite_names.h"
#include "database/unit_alpha_masks.h"
#include "shell/unit_availability.h"
#include "tests/database/figure_fixture.h"

namespace {

// Both counters start at zero for the test, since the framework builds a new fixture object for
// it.
class UnitFigureFiles : public FigureTest {
protected:
    // Asks PhysFS whether the file is there without opening it, so a damaged sprite still counts
    // as present.
    void Expect(const std::string& folder, const std::string& name, const char* what, int32_t unit)
    {
        ++checked;
        const std::string path = folder + name + ".dat";
        // The increment comes after the &&, so only absent files raise the count. It goes on past
        // 20, but just the first 20 get a message of their own; the total shows up in the final
        // check.
        if (!PHYSFS_exists(path.c_str()) && ++missing <= 20)
            ADD_FAILURE() << what << " of unit " << unit << ": " << path;
    }
    int checked = 0, missing = 0;
};

// Tries outfits 0 to 4. A unit with none gives an empty list, which skips its looks but not its
// portraits and simple set.
std::vector<int32_t> OutfitsOf(int32_t unit)
{
    std::vector<int32_t> outfits;
    for (int32_t o = 0; o <= 4; ++o)
        if (Db_UnitHasOutfit(unit, o))
            outfits.push_back(o);
    return outfits;
}

TEST_F(UnitFigureFiles, EveryLookAUnitMayWearHasItsFiles)
{
    for (const UnitTableEntry& unit : g_UnitDefs) {
        const int32_t id = unit.first;
        const SUnitDef& def = unit.second;
        const int32_t frames = Db_GetUnitFrameCount(id);
        for (int32_t outfit : OutfitsOf(id)) {
            for (int32_t pose = 0; pose < 12; ++pose) {
                // The body of every colour variant the loader accepts (after its correction).
                for (int32_t c = 0; c <= 18 && pose < frames; ++c)
                    if (Game_IsLookColourValid(id, c))
                        Expect(def.bodyFolder,
                               Db_GetBodySpriteName(unit, pose, outfit, Db_IsColourAllowedWithOutfit(c, outfit) ? c : 0),
                               "body", id);
                // Hair in all twelve slots, with and without the hat that changes its names.
                const HairPalette palette = Db_BuildHairPalette(id, outfit);
                for (int32_t hair = 0; hair <= 11; ++hair) {
                    // -1 is no hat.
                    for (int32_t hat : {-1, 17}) {
                        const SUnitLook look{0, hair, hat, outfit, pose};
                        // Looks the game refuses need no files. The hat is tested with colour
                        // variant 0 because the look above carries that variant.
                        if (!Game_IsLookHairColourValid(id, look) || (hat == 17 && !Game_IsLookHatValid(id, 0, hat)))
                            continue;
                        const SHairPaletteEntry e = Db_GetHairPaletteEntry(palette, hair);
                        Expect(def.hairFolder, Db_GetHairSpriteName(unit, pose, look, e), "hair", id);
                        // Mode 0 has the base sprite alone, mode 1 adds the s and h layers, and
                        // mode 2 adds the m layer too, so a mode 2 hair asks for four files per
                        // pose.
                        if (e.layerMode != 0) {
                            Expect(def.hairFolder, Db_GetHairSLayerName(unit, pose, look, e), "s layer", id);
                            Expect(def.hairFolder, Db_GetHairHLayerName(unit, pose, look, e), "h layer", id);
                        }
                        if (e.layerMode == 2)
                            Expect(def.hairFolder, Db_GetHairMLayerName(unit, pose, look, e), "m layer", id);
                    }
                }
                // Only hair goes beyond the unit's own poses: with 6 frames, poses 6 to 11 stop
                // here.
                if (pose >= frames)
                    continue;
                // Hats, and the masks the rules choose, for every colour variant and hair.
                for (int32_t c = 0; c <= 18; ++c) {
                    if (!Game_IsLookColourValid(id, c))
                        continue;
                    for (int32_t hat = -1; hat <= 20; ++hat) {
                        // A refused hat is not skipped: the look goes on with the hat marked as
                        // not shown, since body and hair masks may still be chosen for it.
                        const bool shown = hat != -1 && Game_IsLookHatValid(id, c, hat);
                        for (int32_t hair : {-1, 0}) {
                            const SUnitLook look{c, hair, hat, outfit, pose};
                            if (shown)
                                Expect(def.hatFolder, Db_GetHatSpriteName(unit, pose, look), "hat", id);
                            // The whole-set loader's choice and the menu figures' single-pose reload.
                            for (bool reload : {false, true}) {
                                SLookMaskQuery q;
                                q.hatShown = shown;
                                // The reload takes any hair but -1 as shown, while the whole-set
                                // load also wants a valid hair colour. The two can therefore
                                // choose different masks for one look.
                                q.hairShown = hair != -1 && (reload || Game_IsLookHairColourValid(id, look));
                                q.poseReload = reload;
                                const SLookMaskChoice m = Db_ChooseLookAlphaMasks(id, look, q);
                                // A negative choice means no mask, so there is no file to ask for.
                                for (int32_t k : {m.body, m.hairA, m.hairB, m.hat})
                                    if (k >= 0)
                                        Expect(def.alphaMaskFolder,
                                               Db_GetAlphaMaskSpriteName(unit, pose, outfit, k), "mask", id);
                            }
                        }
                    }
                }
            }
        }
        // Story portraits of the variants the scenes use; the campaign select's simple set.
        for (int32_t variant = 0; variant <= 4; ++variant)
            for (int32_t pose = 0; pose < frames; ++pose) {
                std::string folder, name;
                // False means the unit has no portrait for this variant and pose, and nothing is
                // counted.
                if (Db_GetUnitPortraitPath(id, &def, variant, pose, folder, name))
                    Expect(folder, name, "portrait", id);
            }
        for (int32_t pose = 0; pose < 6; ++pose)
            Expect(def.bodyFolder, Db_GetSimpleSetSpriteName(def, pose), "simple set", id);
    }
    for (int32_t special : {31002, 31004})
        for (int32_t pose = 0; pose < 6; ++pose) {
            std::string folder, name;
            // These two ids are asked for without a unit definition, so the path has to come from
            // the id alone.
            ASSERT_TRUE(Db_GetUnitPortraitPath(special, nullptr, 0, pose, folder, name));
            Expect(folder, name, "portrait", special);
        }
    EXPECT_EQ(missing, 0) << "of " << checked;
    // Without a lower bound the test would also pass if the loops checked nothing, as missing
    // would then be 0 too.
    EXPECT_GT(checked, 50000);
}

} // namespace
