// The lines of the story dialogues (eighteen numbered text files, one per campaign or seasonal
// story) and the name plates of every speaker, the group speakers included.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "text/text_object.h"

constexpr int kStoryTextSets = 18;
constexpr int kStoryTextSetZib = 0;
constexpr int kStoryTextSetPellira = 1;
constexpr int kStoryTextSetOdile = 2;
constexpr int kStoryTextSetToren = 3;
constexpr int kStoryTextSetExtra = 4;
constexpr int kStoryTextSetDazuZuzarar = 5;
constexpr int kStoryTextSetVovarIzovere = 6;

// Text set -> line number -> text. Holds a map for every set, empty when its file is missing.
extern std::map<int, std::map<int, std::string>> g_StoryTexts;
// Speaker id -> name plate (the dialogue-name font, at most 460 x 34).
extern std::map<int32_t, STextObject> g_SpeakerNamePlates;

// At start-up after the fonts, the text tables and the unit names, and again whenever the screen
// texts are reloaded for another language.
void Story_LoadStoryTexts();
// The file name of a text set; empty for any other number.
std::string Story_GetStoryTextFileName(int set);
// The line the counter names, in the dialogue font (empty when missing), its first "<player>"
// replaced by the player's name; the counter advances by one either way.
STextObject& Story_GetStoryLine(STextObject& out, int set, int32_t& counter);
