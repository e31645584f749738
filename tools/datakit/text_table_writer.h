// Writing the game's text tables from the kit: string tables, card texts, names with descriptions
// and numbered texts, in the files the game's readers take, into data/define.pak (mounted at
// "define") as <language code>/<section>.txt.
//
// Every text is checked to read back exactly: a text the reader could not give back (one that is
// blank, starts with '/', holds a backslash followed by n or a carriage return, ends in blanks, or
// would be taken for one of the file's keys or for the end line) stops the kit with a message
// naming the section and the key. Line feeds inside a text are written as \n.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "text/text_table.h"
#include "tools/datakit/kit.h"

namespace datakit {

struct TextEntry {
    std::string key;
    std::string text;
};

struct CardTextEntry {
    std::string key;
    std::string name;
    std::string descr;
    std::string flavor;
    std::string sortname;
};

struct NameDescrEntry {
    std::string key;
    std::string name;
    std::string descr;
};

// The file contents, for tests and for files placed elsewhere (a user language folder).
std::string BuildStringTableFile(const std::string& section, const std::vector<TextEntry>& entries);
std::string BuildCardTextFile(const std::string& section, const std::vector<CardTextEntry>& entries);
std::string BuildNameDescrFile(const std::string& section, const std::vector<NameDescrEntry>& entries);
std::string BuildNumberedTextFile(const std::string& name, const std::map<int, std::string>& texts);

// The archive entry of a section for a built-in language (ELanguage 0..6): <code>/<section>.txt.
std::string TextTableEntryPath(const std::string& section, int language);

// Adds a section's table for a language to data/define.pak.
void AddStringTable(KitContext& kit, const std::string& section, int language,
                    const std::vector<TextEntry>& entries);
void AddCardTextTable(KitContext& kit, const std::string& section, int language,
                      const std::vector<CardTextEntry>& entries);
void AddNameDescrTable(KitContext& kit, const std::string& section, int language,
                       const std::vector<NameDescrEntry>& entries);
void AddNumberedTextTable(KitContext& kit, const std::string& name, int language,
                          const std::map<int, std::string>& texts);

// Stops the kit when a key of the section's key table has no entry (or an entry names a key that
// is not in the table): the game's key tables and the kit's texts stay in step.
void RequireSameKeys(const std::string& section, const TextKeyTable& keys,
                     const std::vector<std::string>& entryKeys);
template <typename Entry>
void RequireSameKeys(const std::string& section, const TextKeyTable& keys,
                     const std::vector<Entry>& entries)
{
    std::vector<std::string> k;
    for (const Entry& e : entries)
        k.push_back(e.key);
    RequireSameKeys(section, keys, k);
}

} // namespace datakit
