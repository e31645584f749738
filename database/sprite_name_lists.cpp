// The sprite name stems of unit records.
#include "database/sprite_name_lists.h"

#include <string>
#include <vector>

#include "database/outfits.h"

namespace {

// "_0i_" for i below 10, "_i_" otherwise.
std::string IndexPart(int32_t index)
{
    return (index < 10 ? "_0" : "_") + std::to_string(index) + "_";
}

void BuildList(std::vector<std::vector<std::string>>& list, const std::string& key, int32_t unitId,
               int32_t count)
{
    // Needed when a record is reused for another unit; otherwise the old stems would stay in front
    // of the new ones.
    list.clear();
    for (int32_t outfit = 0; outfit <= 4; ++outfit) {
        std::vector<std::string> stems;
        stems.reserve(static_cast<size_t>(count));
        const std::string prefix = key + Db_GetOutfitNamePart(unitId, outfit);
        for (int32_t i = 0; i < count; ++i) {
            stems.push_back(prefix + IndexPart(i));
        }
        list.push_back(std::move(stems));
        // Tested after the push, so a unit without outfits still gets its list for outfit 0.
        if (Db_GetOutfitCount(unitId, false) == 0) {
            break;
        }
    }
}

} // namespace

const char* Db_GetOutfitNamePart(int32_t unitId, int32_t outfit)
{
    static const char* const kParts[5] = {"_00", "_01", "_02", "_03", "_04"};
    if (outfit < 0 || outfit > 4) {
        return "";
    }
    // Units 101 and 105 carry the part even for outfit 0, so 101 gets stems like "pellira_00_07_"
    // where 100 gets "zib_07_".
    if (unitId == 101 || unitId == 105 || (outfit != 0 && Db_UnitHasOutfit(unitId, outfit))) {
        return kParts[outfit];
    }
    return "";
}

void Db_BuildSpriteNameLists(SUnitDef& record, int32_t unitId)
{
    // Unit 10024 has a single body stem, which the sprite name look-up then returns for any
    // colour.
    const int32_t colours = unitId == 10024 ? 1 : kBodyStemCount;
    BuildList(record.bodyNames, record.key, unitId, colours);
    BuildList(record.hairNames, record.key, unitId, kHairStemCount);
    BuildList(record.hatNames, record.key, unitId, kHatStemCount);
    BuildList(record.alphaMaskNames, record.key, unitId, kAlphaMaskStemCount);
}
