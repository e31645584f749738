// The English texts the match loads: the game-system texts ("game_system"), the goal texts
// ("game_norma") and the pet names and descriptions ("pets", read as card texts).
#include <string>
#include <vector>

#include "match/game_system_texts.h"
#include "match/state/norma_goals.h"
#include "database/pet_table.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Three constant tables pair text keys with English wording, and the generator at the bottom turns
// each into a language table. Before a table is added, its keys are checked against the list that
// the game's own code returns for it, so the wording here and the keys the game asks for are kept
// in step. Plain texts are key and text pairs, while pets use the wider card entry, filled in
// through a small helper. A new key therefore has to be introduced on both sides, whereas
// rewording a text touches only this table.
const std::vector<datakit::TextEntry> kGameSystem = {
    {"GAME_SYSTEM_ROLLTOREVIVE", "Roll to get back up"},
    {"GAME_SYSTEM_WINNERSCREEN_STARS", "Stars"},
    {"GAME_SYSTEM_WINNERSCREEN_WINS", "Wins"},
};

// Two kinds of goal text live here. Entries with <normaamount> keep that marker literally, since
// nothing in this file replaces it, so a reworded sentence must carry it unchanged. The numbered
// entries have their amount written out and must agree with the number in their key:
// GAME_NORMA_STARS_70 reads "70 stars". Singular and plural are separate entries, as in "1 win"
// beside "2 wins".
const std::vector<datakit::TextEntry> kGoals = {
    {"GAME_NORMA_CLEAR", "Goal reached!"},
    {"GAME_NORMA_ACHIEVED", "Goal met"},
    {"GAME_NORMA_STARS", "Gather <normaamount> stars"},
    {"GAME_NORMA_WINS_SINGLE", "Win <normaamount> battle"},
    {"GAME_NORMA_WINS_MULTIPLE", "Win <normaamount> battles"},
    {"GAME_NORMA_STARS_10", "10 stars"},
    {"GAME_NORMA_STARS_30", "30 stars"},
    {"GAME_NORMA_STARS_70", "70 stars"},
    {"GAME_NORMA_STARS_120", "120 stars"},
    {"GAME_NORMA_STARS_200", "200 stars"},
    {"GAME_NORMA_WINS_1", "1 win"},
    {"GAME_NORMA_WINS_2", "2 wins"},
    {"GAME_NORMA_WINS_5", "5 wins"},
    {"GAME_NORMA_WINS_9", "9 wins"},
    {"GAME_NORMA_WINS_14", "14 wins"},
};

// Fills the key, name and description of a card entry and leaves its last two texts blank, so the
// table below needs only three strings per pet.
datakit::CardTextEntry Pet(const char* key, const char* name, const char* descr)
{
    return datakit::CardTextEntry{key, name, descr, "", ""};
}

// The key identifies a pet and the name is only what is displayed, so the two need not resemble
// each other: PET_WENDLE is shown as "Bat" and PET_NAVI as "Glow Wisp". Change a name freely, but
// do not derive a key from it. Similar keys such as PET_CHEEP and PET_CHEEP_EGGSHELL are separate
// pets with their own texts.
const std::vector<datakit::CardTextEntry> kPets = {
    Pet("PET_REDBLUE", "Twin Spark", "A spark of two colours that never leaves your side."),
    Pet("PET_EVENT_PRESENT", "Gift Box", "A wrapped present on tiny feet."),
    Pet("PET_EVENT_WRENNA", "Festival Wren", "A songbird from the winter festival."),
    Pet("PET_EVENT_PIG", "Piglet", "A round piglet with a curly tail."),
    Pet("PET_BARREL", "Barrel", "A floating barrel. Nobody knows what is inside."),
    Pet("PET_CAT", "Cat", "A cat that follows you when it feels like it."),
    Pet("PET_CHICKEN", "Hen", "A hen that pecks at the panels."),
    Pet("PET_WENDLE", "Bat", "A sleepy bat that flaps along behind you."),
    Pet("PET_GHOST", "Ghost", "A shy little ghost."),
    Pet("PET_LEO", "Lion Cub", "A small lion with a very big mane."),
    Pet("PET_NAVI", "Glow Wisp", "A light that hums as it floats."),
    Pet("PET_PLANT", "Potted Plant", "A plant in a pot, walking on its roots."),
    Pet("PET_RABBITPLUSH", "Rabbit Plush", "A stuffed rabbit that hops by itself."),
    Pet("PET_RACCOON", "Raccoon", "A raccoon with sticky paws."),
    Pet("PET_RBIT", "Bunny Bot", "A little robot in the shape of a rabbit."),
    Pet("PET_GYROBALL", "Gyro Ball", "A spinning ball that hovers beside you."),
    Pet("PET_SB_BOMB", "Bomb Buddy", "A floating bomb with a friendly face. Its fuse is not lit."),
    Pet("PET_SEAGULL", "Seagull", "A gull with an eye on your snacks."),
    Pet("PET_SEARCHLIGHT", "Searchlight", "A floating lamp that lights your way."),
    Pet("PET_SHIBE", "Curly Pup", "A happy dog with a curled tail."),
    Pet("PET_SNOWBUNNY", "Snow Bunny", "A rabbit made of snow."),
    Pet("PET_THINKBUBBLE", "Thought Bubble", "It shows what you might be thinking."),
    Pet("PET_BIT", "Bit", "A little floating cube of light."),
    Pet("PET_FROG", "Frog", "A frog that croaks at every turn."),
    Pet("PET_DWARF", "Cloud Gnome", "A bearded gnome riding a cloud."),
    Pet("PET_LIZARD", "Lizard", "A lizard that changes colour with its mood."),
    Pet("PET_CHEEP", "Chick", "A fluffy chick."),
    Pet("PET_CHEEP_EGGSHELL", "Shell Chick", "A chick still wearing half of its eggshell."),
    Pet("PET_SHARK", "Sky Shark", "A shark that swims through the air."),
    Pet("PET_SLIME", "Slime", "A wobbly blob that leaves no trail."),
    Pet("PET_TORTOISE", "Tortoise", "Slow, steady and always there."),
    Pet("PET_UFO", "Saucer", "A tiny flying saucer."),
    Pet("PET_GOLDENEGG", "Golden Egg", "A shining egg that floats. What will hatch?"),
    Pet("PET_M10EYE", "Watcher Eye", "A round machine eye on little legs."),
    Pet("PET_STAR", "Star", "A star that fell and decided to stay."),
    Pet("PET_AIRSHIP", "Airship", "A small airship with a humming propeller."),
    Pet("PET_BUTTERFLY", "Butterfly", "A butterfly with bright wings."),
    Pet("PET_CUPCAKE", "Cupcake", "A cupcake with a cherry on top. Do not eat it."),
    Pet("PET_BOSS_BERTRAM", "Tiny Tyrant", "A pocket-sized boss with big plans."),
    Pet("PET_BOSS_M10", "Mini Sentinel", "A small copy of a guardian machine."),
    Pet("PET_BOSS_BARNABY", "Little Brute", "A small boss that flexes at everyone."),
    Pet("PET_BOSS_STARDEV", "Star Spawn", "A small creature from the depths of space."),
    Pet("PET_MANDRAKE", "Mandrake", "A root with a face. It only screams sometimes."),
    Pet("PET_OCTOPUS", "Octopus", "An octopus that waves all eight arms."),
    Pet("PET_SEAL", "Seal Pup", "A seal pup that claps its flippers."),
    Pet("PET_SQUID", "Squid", "A squid that floats as if it were under water."),
    Pet("PET_ROBOFISH", "Robot Fish", "A clockwork fish that swims in the air."),
    Pet("PET_SEABUNNY", "Sea Bunny", "A small sea slug with rabbit ears."),
    Pet("PET_SUN", "Little Sun", "A warm little sun."),
    Pet("PET_EVENT_POMENARIAN", "Pom Pup", "A fluffy little dog from a summer fair."),
};

} // namespace

DATAKIT_GENERATOR(match_texts)
{
    // The check comes before the table is added, and the same order is kept for the other two
    // tables. The table name is spelled out in both calls, so renaming a table means changing
    // both.
    datakit::RequireSameKeys("game_system", Match_GetGameSystemTextKeys(), kGameSystem);
    datakit::AddStringTable(kit, "game_system", LANGUAGE_ENGLISH, kGameSystem);
    datakit::RequireSameKeys("game_norma", Match_GetNormaTextKeys(), kGoals);
    datakit::AddStringTable(kit, "game_norma", LANGUAGE_ENGLISH, kGoals);
    // The expected pet keys come from the pet table's code, so a pet added there needs an entry in
    // kPets too.
    datakit::RequireSameKeys("pets", Shop_GetPetTextKeys(), kPets);
    // Pets need the card text writer because their entries hold five texts, not the two of a plain
    // string table.
    datakit::AddCardTextTable(kit, "pets", LANGUAGE_ENGLISH, kPets);
}
