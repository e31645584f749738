// The word filter: blacklisted words of drawn texts shown as asterisks, when the settings' filter
// switch is on. The word lists are the language's blacklist and the player's own custom list.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "text/text_object.h"

extern std::vector<std::string> g_FilterWords; // lower-cased, longest first
extern bool g_FilterWordsLoaded;               // the language's list gave at least one word

// When the filter switch is on: display text := the filtered text, marked built.
void Text_BuildDisplayText(STextObject& object, bool wholeWords);
// The text with every listed word replaced by one asterisk per character.
std::string Text_FilterWords(const std::string& text, bool wholeWords);
// Loads languages/blacklist_<code>.txt for the configured language, then languages/custom.txt.
void Text_LoadFilterWords();
// Appends the words of one list file and sorts the whole list, longest first. True when the list
// is not empty afterwards.
bool Text_ParseWordList(const std::string& path);
// The same over the contents of a list already read; appends without sorting.
void Text_ReadWordList(std::istream& stream, std::vector<std::string>& words);
