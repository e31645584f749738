/*
 * Turns lists of texts into the text files the game reads and adds them to one archive. Each Add
 * function forms the entry's path from language and section, has the matching Build function make
 * the file, and hands both to the KitContext. The Build functions check keys and texts as they
 * write, so that what the reader would cut, skip or take for something else is turned down. A
 * failed check ends the program through Fail, so there are no error results to pass on.
 */
#include "tools/datakit/text_table_writer.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "text/language.h"

namespace datakit {
namespace {

const char* const kDefineArchive = "data/define.pak";

// Does not return, so the checks below can go on as if their condition held.
[[noreturn]] void Fail(const std::string& section, const std::string& key, const std::string& why)
{
    std::fprintf(stderr, "datakit: text section '%s', key '%s': %s\n", section.c_str(), key.c_str(),
                 why.c_str());
    std::exit(1);
}

// Keys are written between angle brackets on a line, so a bracket, blank or line break inside one
// would change where it ends.
void CheckKey(const std::string& section, const std::string& key)
{
    if (key.empty() || key.find_first_of("<>\n\r\t ") != std::string::npos)
        Fail(section, key, "a key is a non-empty word without blanks or angle brackets");
}

// The text as one line of the file, line feeds escaped; checks what every reader needs.
std::string EscapeText(const std::string& section, const std::string& key, const std::string& text)
{
    // The escape has no escape of its own: a backslash and an n already in the text could not be
    // told from a stored line feed, so such a text is refused instead of changed.
    if (text.find("\\n") != std::string::npos)
        Fail(section, key, "a backslash followed by n reads back as a line feed");
    // The length 2 is given because the string would otherwise end before its zero byte, and zero
    // bytes would go unnoticed.
    if (text.find_first_of(std::string("\r\0", 2)) != std::string::npos)
        Fail(section, key, "carriage returns and zero bytes cannot be stored");
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// A text on a line of its own (string tables): kept from its first character, so it must not be
// blank, a comment, a key line of this file or the end line, and must not end in blanks.
std::string TextLine(const std::string& section, const std::string& key, const std::string& text,
                     const std::set<std::string>& keys)
{
    // The checks below look at the escaped line, as the reader will. A text ending in a line feed
    // therefore ends in the letter n here and does not count as ending in a blank.
    std::string line = EscapeText(section, key, text);
    size_t first = line.find_first_not_of(" \t");
    // Comes first because it also catches the empty line; the uses of first, back() and line[0]
    // below rely on that.
    if (first == std::string::npos)
        Fail(section, key, "an empty or blank text cannot be stored (leave the key out instead)");
    if (line[first] == '/')
        Fail(section, key, "a text starting with '/' reads as a comment");
    if (line.back() == ' ' || line.back() == '\t')
        Fail(section, key, "blanks at the end of a text are cut by the reader");
    // Angle brackets are refused only when they enclose a key of this file, blanks around it
    // ignored: with a key HP, "< HP > left" fails, while "<b>left" passes unless there is a key b.
    if (line[0] == '<' && line.find('>') != std::string::npos) {
        std::string inner = line.substr(1, line.find('>') - 1);
        size_t a = inner.find_first_not_of(" \t"), b = inner.find_last_not_of(" \t");
        std::string k = a == std::string::npos ? "" : inner.substr(a, b - a + 1);
        if (keys.count(k))
            Fail(section, key, "the text reads as the key line of '" + k + "'");
    }
    if (line.size() > 4 && line[0] == '[' && line.compare(1, 4, "EOF]") == 0)
        Fail(section, key, "the text reads as the end line");
    return line;
}

// A value after "field=" (card texts, names and descriptions, numbered texts): trimmed by the
// reader, so it must have no blanks at either end.
std::string FieldValue(const std::string& section, const std::string& key, const std::string& text)
{
    std::string v = EscapeText(section, key, text);
    if (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t'))
        Fail(section, key, "blanks at either end of a value are cut by the reader");
    return v;
}

// Also adds the key to the set, so it is to be called once for each entry.
void CheckUnique(const std::string& section, std::set<std::string>& seen, const std::string& key)
{
    CheckKey(section, key);
    if (!seen.insert(key).second)
        Fail(section, key, "the key is given twice (the reader keeps the first)");
}

} // namespace

std::string BuildStringTableFile(const std::string& section, const std::vector<TextEntry>& entries)
{
    // The keys are gathered in a pass of their own, because TextLine must know them all: a text
    // may look like the key line of an entry further down.
    std::set<std::string> keys;
    for (const TextEntry& e : entries)
        CheckUnique(section, keys, e.key);
    std::string out = "// Text section \"" + section + "\"\n";
    for (const TextEntry& e : entries)
        out += "<" + e.key + ">\n" + TextLine(section, e.key, e.text, keys) + "\n";
    out += "[EOF]\n";
    return out;
}

// One pass is enough here: the values stand behind a field name and need no comparison with the
// other keys. The fields are written even when empty.
std::string BuildCardTextFile(const std::string& section, const std::vector<CardTextEntry>& entries)
{
    std::set<std::string> keys;
    std::string out = "// Card texts \"" + section + "\"\n";
    for (const CardTextEntry& e : entries) {
        CheckUnique(section, keys, e.key);
        out += "<" + e.key + ">\n";
        out += "name=" + FieldValue(section, e.key, e.name) + "\n";
        out += "descr=" + FieldValue(section, e.key, e.descr) + "\n";
        out += "flavor=" + FieldValue(section, e.key, e.flavor) + "\n";
        out += "sortname=" + FieldValue(section, e.key, e.sortname) + "\n";
    }
    return out;
}

std::string BuildNameDescrFile(const std::string& section, const std::vector<NameDescrEntry>& entries)
{
    std::set<std::string> keys;
    std::string out = "// Names and descriptions \"" + section + "\"\n";
    for (const NameDescrEntry& e : entries) {
        CheckUnique(section, keys, e.key);
        out += "<" + e.key + ">\n";
        out += "name=" + FieldValue(section, e.key, e.name) + "\n";
        out += "descr=" + FieldValue(section, e.key, e.descr) + "\n";
    }
    return out;
}

// The text follows its number on the same line, so 7 with "Go" becomes "<7>Go". The map already
// rules out duplicates and puts the numbers in ascending order.
std::string BuildNumberedTextFile(const std::string& name, const std::map<int, std::string>& texts)
{
    std::string out = "// Numbered texts \"" + name + "\"\n";
    for (const auto& [n, text] : texts) {
        if (n < 0)
            Fail(name, std::to_string(n), "numbers are not negative");
        out += "<" + std::to_string(n) + ">" + FieldValue(name, std::to_string(n), text) + "\n";
    }
    return out;
}

// The path holds language and section but not the kind of table, so two tables of different kinds
// under one section name would get the same path.
std::string TextTableEntryPath(const std::string& section, int language)
{
    if (language < 0 || language > 6)
        Fail(section, "", "the kit writes built-in languages (0..6) only");
    return Text_GetLanguageCode(language) + "/" + section + kTextExtension;
}

void AddStringTable(KitContext& kit, const std::string& section, int language,
                    const std::vector<TextEntry>& entries)
{
    kit.AddToArchive(kDefineArchive, TextTableEntryPath(section, language),
                     BuildStringTableFile(section, entries));
}

void AddCardTextTable(KitContext& kit, const std::string& section, int language,
                      const std::vector<CardTextEntry>& entries)
{
    kit.AddToArchive(kDefineArchive, TextTableEntryPath(section, language),
                     BuildCardTextFile(section, entries));
}

void AddNameDescrTable(KitContext& kit, const std::string& section, int language,
                       const std::vector<NameDescrEntry>& entries)
{
    kit.AddToArchive(kDefineArchive, TextTableEntryPath(section, language),
                     BuildNameDescrFile(section, entries));
}

void AddNumberedTextTable(KitContext& kit, const std::string& name, int language,
                          const std::map<int, std::string>& texts)
{
    kit.AddToArchive(kDefineArchive, TextTableEntryPath(name, language),
                     BuildNumberedTextFile(name, texts));
}

// Compares in both directions and stops at the first difference. With the keys A and B in the
// game's table and texts for A and C, it fails on B, as missing texts are looked for first.
void RequireSameKeys(const std::string& section, const TextKeyTable& keys,
                     const std::vector<std::string>& entryKeys)
{
    // Repeated keys merge in the set and pass here; it is CheckUnique that finds them when the
    // file is built.
    std::set<std::string> given(entryKeys.begin(), entryKeys.end());
    for (const auto& [key, id] : keys)
        if (!given.count(key))
            Fail(section, key, "the game's key table has this key but the kit has no text for it");
    for (const std::string& key : given)
        if (!keys.count(key))
            Fail(section, key, "the kit has a text for a key the game does not register");
}

} // namespace datakit
