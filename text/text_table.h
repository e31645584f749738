// Text tables: each screen or kind of data owns a text section, lists the string keys it needs with
// numeric text ids of its own choosing, and gets back the texts of the configured language by id.
//
// Files (UTF-8, line by line; blank lines skipped; a line whose first non-blank character is '/'
// is a comment; "\n" in a text is a line feed):
//   string table        <KEY> then one line of text; an optional line [EOF] ends the file
//   card text           <KEY> then name=, descr=, flavor=, sortname= lines
//   name and description <KEY> then name=, descr= lines
//   numbered text       <number>text on one line
// Entries are inserted only when absent: the first text for an id wins.
#pragma once

#include <istream>
#include <map>
#include <string>

#include "text/card_text.h"
#include "text/text_object.h"

// Key table of a section: key -> text id.
using TextKeyTable = std::map<std::string, int>;
// String table: text id -> text (line feeds decoded).
using TextStringTable = std::map<int, std::string>;
// Card text table: text id -> card texts (name, description, flavour and sort name filled).
using TextCardTable = std::map<int, SCardText>;

// One record of a name-and-description table.
struct SNameDescrText {
    STextObject name;
    STextObject description;
    float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // not read from the file
};
using TextNameDescrTable = std::map<int, SNameDescrText>;
// Numbered table: number -> text.
using TextNumberedTable = std::map<int, std::string>;

// The four readers: false when the file cannot be read (the table is left as it was).
bool Text_ParseStringTableFile(const std::string& path, TextStringTable& out, const TextKeyTable& keys);
bool Text_ParseCardTextFile(const std::string& path, TextCardTable& out, const TextKeyTable& keys);
bool Text_ParseNameDescrFile(const std::string& path, TextNameDescrTable& out, const TextKeyTable& keys);
bool Text_ParseNumberedTextFile(const std::string& path, TextNumberedTable& out);

// The same readers over the contents of a file already read (Text_ReadTextFile).
void Text_ReadStringTable(std::istream& stream, TextStringTable& out, const TextKeyTable& keys);
void Text_ReadCardTexts(std::istream& stream, TextCardTable& out, const TextKeyTable& keys);
void Text_ReadNameDescrTexts(std::istream& stream, TextNameDescrTable& out, const TextKeyTable& keys);
void Text_ReadNumberedTexts(std::istream& stream, TextNumberedTable& out);

// Loads a section for the configured language: from `overridePath` when it is not empty, else
// from the section's localised path. Ids still missing are taken from the English file when a user
// language is configured or `fillFromEnglish` is set.
TextStringTable Text_LoadStringTable(const std::string& section, const TextKeyTable& keys,
                                     const std::string& overridePath, bool fillFromEnglish);
TextCardTable Text_LoadCardTextTable(const std::string& section, const TextKeyTable& keys);
TextNameDescrTable Text_LoadNameDescrTable(const std::string& section, const TextKeyTable& keys);

// A copy of the text of `id`, or an empty string.
std::string Text_GetById(const TextStringTable& table, int id);
