// The story dialogue files, one per campaign or seasonal story: define/en/<name>.txt, numbered
// lines. The first campaign's opening stories are written; the other files are there, empty,
// until their stories are.
#include <map>
#include <string>

#include "campaign/story_texts.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

// Toren (the lower slot) and Bombo (the upper one) set out; the third story meets Ilka.
const char* const kTorenLines[] = {
    // The road out of Tallowby.
    "Morning already? The square is full of wagons.",
    "Bombo! Wake up, the festival board is being painted.",
    "Mmf. Five more minutes. Boards do not run away.",
    "This one might. They say it moves its own panels at night.",
    "A moving board? Then I am coming. Wait for me!",
    "Hold the map. We take the road past the mill.",
    "Is the map meant to be upside down?",
    "Only when you hold it. Give it here.",
    "There is a crowd at the bridge. Something is wrong.",
    "The bridge keeper wants a game before he lets anyone pass.",
    "A game of stars and cards. Whoever gathers the most crosses first.",
    "Then we play. How hard can it be?",
    "Harder than you think, <player>. He has never lost.",
    "Never? Then today is his first time.",
    "I like it when you talk like that. It usually ends in pies.",
    "Focus. Watch the dice and keep your cards close.",
    "He is rolling already! Quick, quick!",
    "Easy. We go one panel at a time.",
    "And if we land on his trap?",
    "Then we laugh and roll again.",
    "Right. Laugh. I can do that.",
    "Here we go. Tallowby, wish us luck.",
    "Go, go, go!",
    // After the bridge game.
    "We did it! The bridge is ours!",
    "It is not ours, Bombo. We only crossed it.",
    "Crossed it like champions, then.",
    "The keeper said the next town holds a bigger game.",
    "Bigger? With more pies?",
    "With more players. And a stranger from the hills.",
    "Strangers are fine. Strangers bring snacks.",
    "You think only of snacks.",
    "And you think only of stars. We make a good team.",
    "We do. Pack up, we leave at dawn.",
    "Someone is calling from the trees...",
    "Just the wind. Come on.",
    // The road to the hill town.
    "The hills are steeper than the map said.",
    "Maps never draw the hills to size.",
    "My paws hurt. Can we rest at the inn?",
    "After the ridge. I can see the roofs from here.",
    "What is that sound? Like a bell, but grumpy.",
    "Stay behind me. Something is on the path.",
    "Who goes there? Name yourselves!",
    "Toren of Tallowby, and my friend Bombo.",
    "Nobody passes the ridge without a word from me.",
    "I am Ilka. I keep the ridge and its board.",
    "Another board? Does everyone here keep one?",
    "Every town has its own. Mine has the windiest panels.",
    "Then let us play on it. We are headed for the inn.",
    "The inn is mine as well. Win, and the soup is free.",
    "Free soup! Toren, we must win!",
    "Careful. Her board shifts with the wind.",
    "Smart boy. Most travellers never notice.",
    "I grew up next to a board that moves. I notice.",
    "Then show me. Three rounds, and no tears.",
    "No tears. Only soup.",
    "Bombo, take the left path this time.",
    "Left. Right. I will take whichever has soup.",
    "Ready when you are, Ilka.",
    "Let the wind decide!",
    "The inn's lamps are lit. Soup, then sleep.",
};

} // namespace

DATAKIT_GENERATOR(story_texts)
{
    for (int set = 0; set < kStoryTextSets; ++set) {
        std::map<int, std::string> lines;
        if (set == kStoryTextSetToren)
            for (size_t i = 0; i < std::size(kTorenLines); ++i)
                lines[int(i)] = kTorenLines[i];
        datakit::AddNumberedTextTable(kit, Story_GetStoryTextFileName(set), LANGUAGE_ENGLISH, lines);
    }
}
