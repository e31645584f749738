// The English texts of the field names ("fieldnames") and field events ("fieldevents").
#include <string>
#include <vector>

#include "board/field_names.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Turns a list of key and id pairs into the TextKeyTable that RequireSameKeys takes as its second
// argument. The generator below passes both the field name keys and the field event keys through
// it. The list is only read, and an empty list gives an empty table.
TextKeyTable KeyTable(const std::vector<std::pair<std::string, int>>& keys)
{
    // The table starts empty on each call, so nothing carries over from the field names to the
    // field events. A pair such as {"FIELD_FARM", 5} goes in with the text as the key and 5 as the
    // value.
    TextKeyTable table;
    for (const auto& [key, id] : keys)
        table.emplace(key, id);
    return table;
}

// Each row holds the key first and the English text second. The "Co-op: " prefix is part of the
// text, so renaming a field that also has a co-op row means editing two rows: FIELD_SAKURA and
// FIELD_COOP_SAKURA both spell out "Cherry Blossom Path". FIELD_COOP_BOMBOABYSS and
// FIELD_COOP_CYBERSPACE have no plain counterpart here. Keys and texts may differ freely, as
// FIELD_CLOVER and "Clover Meadow" do.
const std::vector<datakit::TextEntry> kFieldNames = {
    {"FIELD_RANDOM", "Random field"},
    {"FIELD_UNKNOWN", "Unknown field"},
    {"FIELD_PRACTICE", "Practice Field"},
    {"FIELD_SPACEWANDERER", "Space Wanderer"},
    {"FIELD_CUSTARDCHASE", "Custard Chase"},
    {"FIELD_CHRISTMASMIRACLE", "Christmas Miracle"},
    {"FIELD_PLANETEARTH", "Planet Earth"},
    {"FIELD_LAGOONFLIGHT", "Lagoon Flight"},
    {"FIELD_WARFARE", "Warfare"},
    {"FIELD_HIGHWAYHEIST", "Highway Heist"},
    {"FIELD_SEALEDARCHIVE", "Sealed Archive"},
    {"FIELD_SUNSET", "Sunset"},
    {"FIELD_MINETTEABYSS", "Minette Abyss"},
    {"FIELD_WHITEWINTER", "White Winter"},
    {"FIELD_NIGHTFLIGHT", "Night Flight"},
    {"FIELD_CLOVER", "Clover Meadow"},
    {"FIELD_FARM", "Farm"},
    {"FIELD_STARCIRCUIT", "Star Circuit"},
    {"FIELD_TRAININGPROGRAM", "Training Program"},
    {"FIELD_VORTEX", "Vortex"},
    {"FIELD_SWEETHEAVEN", "Sweet Heaven"},
    {"FIELD_STARSHIP", "Starship"},
    {"FIELD_FROSTCAVE", "Frost Cave"},
    {"FIELD_SHIPYARD", "Shipyard"},
    {"FIELD_TREASUREISLAND", "Treasure Island"},
    {"FIELD_TREASUREISLANDNIGHT", "Treasure Island by Night"},
    {"FIELD_WITCHFOREST", "Witch Forest"},
    {"FIELD_ICYHIDEOUT", "Icy Hideout"},
    {"FIELD_SAKURA", "Cherry Blossom Path"},
    {"FIELD_WORKSHOP", "Workshop"},
    {"FIELD_OCEANDIVE", "Ocean Dive"},
    {"FIELD_COOP_LAGOONFLIGHT", "Co-op: Lagoon Flight"},
    {"FIELD_COOP_SUNSET", "Co-op: Sunset"},
    {"FIELD_COOP_BOMBOABYSS", "Co-op: Bombo Abyss"},
    {"FIELD_COOP_STARCIRCUIT", "Co-op: Star Circuit"},
    {"FIELD_COOP_SPACEWANDERER", "Co-op: Space Wanderer"},
    {"FIELD_COOP_HIGHWAYHEIST", "Co-op: Highway Heist"},
    {"FIELD_COOP_FARM", "Co-op: Farm"},
    {"FIELD_COOP_SHIPYARD", "Co-op: Shipyard"},
    {"FIELD_COOP_TRAININGPROGRAM", "Co-op: Training Program"},
    {"FIELD_COOP_VORTEX", "Co-op: Vortex"},
    {"FIELD_COOP_NIGHTFLIGHT", "Co-op: Night Flight"},
    {"FIELD_COOP_CYBERSPACE", "Co-op: Cyberspace"},
    {"FIELD_COOP_PLANETEARTH", "Co-op: Planet Earth"},
    {"FIELD_COOP_WITCHFOREST", "Co-op: Witch Forest"},
    {"FIELD_COOP_WORKSHOP", "Co-op: Workshop"},
    {"FIELD_COOP_SAKURA", "Co-op: Cherry Blossom Path"},
    {"FIELD_COOP_CUSTARDCHASE", "Co-op: Custard Chase"},
    {"FIELD_COOP_TREASUREISLAND", "Co-op: Treasure Island"},
    {"FIELD_COOP_TREASUREISLANDNIGHT", "Co-op: Treasure Island by Night"},
    {"FIELD_COOP_OCEANDIVE", "Co-op: Ocean Dive"},
};

// Each row holds key, name and description, one string more than a field name row, which is why
// this table goes through AddNameDescrTable. As all three are plain strings, the compiler does not
// notice a swapped name and description.
const std::vector<datakit::NameDescrEntry> kFieldEvents = {
    {"FIELDEVENT_NONE", "None", "No field event."},
    {"FIELDEVENT_DEFAULT", "Default", "The field's own events."},
    {"FIELDEVENT_RANDOM", "Random", "An event picked at random."},
    {"FIELDEVENT_BOSSENCOUNTER", "Boss Encounter", "A strong foe waits on the battle panels."},
    {"FIELDEVENT_REGENERATION", "Regeneration", "Units recover a little at the start of their turns."},
    {"FIELDEVENT_RANDOMWARP", "Random Warp", "Now and then a unit is warped to another panel."},
    {"FIELDEVENT_CHARITY", "Charity", "Stars flow from the leader to the last place."},
    {"FIELDEVENT_AIRRAID", "Air Raid", "Bombs fall on the field."},
    {"FIELDEVENT_MINELAYER", "Mine Layer", "Traps are laid on the field."},
    {"FIELDEVENT_MIRACLE", "Miracle", "Drop panels turn into bonus panels for a while."},
    {"FIELDEVENT_BATTLEFIELD", "Battlefield", "Bonus and drop panels turn into battle panels."},
    {"FIELDEVENT_CONFUSION", "Confusion", "Units may lose their way."},
    {"FIELDEVENT_BACKTRACK", "Backtrack", "Everyone moves the other way for a while."},
    {"FIELDEVENT_SPRINT", "Sprint", "Every move goes a little further."},
    {"FIELDEVENT_HOMEROULETTE", "Home Roulette", "The homes trade places."},
    {"FIELDEVENT_BOMBER", "Bomber", "A bomb goes round the field."},
    {"FIELDEVENT_MYSTERY", "Mystery", "Panels hide what they are."},
    {"FIELDEVENT_FREEZE", "Freeze", "Ice spreads over the field."},
    {"FIELDEVENT_TREASURE", "Treasure", "Treasure chests appear on the field."},
    {"FIELDEVENT_AMP", "Amp", "Every unit gets an attack, defence or evasion boost."},
    {"FIELDEVENT_PLAYGROUND", "Playground", "Minigame panels appear on the field."},
    {"FIELDEVENT_TERROR", "Terror", "Panels turn into boss panels for a turn."},
};

} // namespace

// The body handles one section after the other, and checks the keys of each before adding its
// texts. The name kit comes from the macro.
DATAKIT_GENERATOR(board_texts)
{
    // The section name is written out again in the check and in the add, and nothing ties the two
    // spellings together, so change them as a pair.
    datakit::RequireSameKeys("fieldnames", KeyTable(Board_FieldNameKeys()), kFieldNames);
    datakit::AddStringTable(kit, "fieldnames", LANGUAGE_ENGLISH, kFieldNames);
    // The field names have already been handed to the kit when this second check runs.
    datakit::RequireSameKeys("fieldevents", KeyTable(Board_FieldEventKeys()), kFieldEvents);
    datakit::AddNameDescrTable(kit, "fieldevents", LANGUAGE_ENGLISH, kFieldEvents);
}
