/*
 * Turns localised text files into maps from numeric id to text or record. A loader chooses the
 * path, and LoadSection parses that file and then, if asked, the English one for ids still
 * missing. The file parsers read a file into a stream and hand it to the matching reader, which
 * can also be called directly. Keyed readers drop entries whose key is not in the caller's key
 * table, while numbered texts carry their id in the file.
 */
#include "text/text_table.h"

#include <sstream>
#include <utility>

#include "text/internal/utf8_walk.h"
#include "text/language.h"
#include "text/text_file.h"

namespace {

// The key of a line of the form <KEY>...: the characters between '<' and the first '>', trimmed
// of spaces and tabs. False when the line does not start with '<' or holds no '>'.
bool KeyOfLine(const std::string& line, std::string& key)
{
    if (line.empty() || line[0] != '<')
        return false;
    size_t close = line.find('>');
    if (close == std::string::npos)
        return false;
    // For "< KEY >text" the '>' is at 6, so the five characters " KEY " are cut out and trimmed to
    // "KEY". "<>" yields an empty key and still counts as a key line.
    key = Text_Trim(line.substr(1, close - 1), " \t");
    return true;
}

bool IsEndLine(const std::string& line)
{
    // Only the start of the line is compared, so "[EOF]" followed by other characters ends the
    // table too.
    return line.size() > 4 && line[0] == '[' && line.compare(1, 4, "EOF]") == 0;
}

// Field records (card texts and names with descriptions) share one reader: a key line starts a
// record, field lines "name=value" fill it, and the record is stored at the next key line and at
// the end of the file.
template <typename Record, typename SetField>
void ParseFieldRecords(std::istream& stream, std::map<int, Record>& out, const TextKeyTable& keys,
                       SetField setField)
{
    std::string line;
    std::string key;
    Record record{};
    // Stores the record under the current key; a key missing from the table drops it. Before the
    // first key line the key is still empty, so normally nothing is stored then.
    auto store = [&]() {
        auto it = keys.find(key);
        if (it != keys.end())
            out.emplace(it->second, record);
    };
    while (Text_ReadContentLine(stream, line)) {
        if (Text_IsCommentLine(line, '/'))
            continue;
        if (line[0] == '<') {
            // The finished record must be stored before it is cleared and the key changes.
            // Clearing it keeps fields of one entry from showing up in the next.
            store();
            record = Record{};
            std::string next;
            // A line with '<' but no '>' leaves the old key in place. The fields after it are then
            // offered under that key, where emplace refuses them if the earlier record was stored.
            if (KeyOfLine(line, next))
                key = next;
            continue;
        }
        // The first '=' splits the line, so "descr=a=b" gives the value "a=b". The field name is
        // not trimmed: "name =x" matches no field.
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = Text_Trim(line.substr(eq + 1), " \t");
        Text_DecodeEscapes(value);
        setField(record, line.substr(0, eq), value);
    }
    // No key line follows the last record, so it is stored here.
    store();
}

} // namespace

void Text_ReadStringTable(std::istream& stream, TextStringTable& out, const TextKeyTable& keys)
{
    std::string line;
    // Points to the id of the key that waits for its text, or is null when lines are to be
    // ignored.
    const int* pending = nullptr;
    while (Text_ReadContentLine(stream, line)) {
        if (Text_IsCommentLine(line, '/'))
            continue;
        std::string key;
        if (KeyOfLine(line, key)) {
            auto it = keys.find(key);
            // An unknown key line falls through. If a known key is waiting, the line becomes its
            // text, so a text may itself begin with a tag such as "<b>". Otherwise it is skipped,
            // and so is the text below it.
            if (it != keys.end()) {
                // Of two known keys in a row, the second replaces the first, which gets no text
                // from this place.
                pending = &it->second;
                continue;
            }
        } else if (line[0] == '[' && IsEndLine(line)) {
            // A key still waiting for its text gets no entry.
            break;
        }
        if (pending) {
            Text_DecodeEscapes(line);
            out.emplace(*pending, line);
            // A key takes one line; further lines are ignored until the next known key.
            pending = nullptr;
        }
    }
}

void Text_ReadCardTexts(std::istream& stream, TextCardTable& out, const TextKeyTable& keys)
{
    ParseFieldRecords(stream, out, keys,
                      [](SCardText& r, const std::string& field, const std::string& value) {
                          if (field == "name")
                              r.name.text = value;
                          else if (field == "descr")
                              r.description.text = value;
                          else if (field == "flavor")
                              r.flavour.text = value;
                          else if (field == "sortname")
                              r.sortName = value;
                      });
}

void Text_ReadNameDescrTexts(std::istream& stream, TextNameDescrTable& out, const TextKeyTable& keys)
{
    // Sets only the text inside each text object. Font id and measures keep their defaults, so the
    // text must be laid out before it can be drawn.
    ParseFieldRecords(stream, out, keys,
                      [](SNameDescrText& r, const std::string& field, const std::string& value) {
                          if (field == "name")
                              r.name.text = value;
                          else if (field == "descr")
                              r.description.text = value;
                      });
}

namespace {

// Reads a file and runs one of the readers over it.
template <typename Read>
bool ParseFile(const std::string& path, Read read)
{
    std::stringstream stream;
    if (!Text_ReadTextFile(path, stream))
        return false;
    read(stream);
    return true;
}

} // namespace

bool Text_ParseStringTableFile(const std::string& path, TextStringTable& out, const TextKeyTable& keys)
{
    return ParseFile(path, [&](std::istream& s) { Text_ReadStringTable(s, out, keys); });
}

bool Text_ParseCardTextFile(const std::string& path, TextCardTable& out, const TextKeyTable& keys)
{
    return ParseFile(path, [&](std::istream& s) { Text_ReadCardTexts(s, out, keys); });
}

bool Text_ParseNameDescrFile(const std::string& path, TextNameDescrTable& out, const TextKeyTable& keys)
{
    return ParseFile(path, [&](std::istream& s) { Text_ReadNameDescrTexts(s, out, keys); });
}

bool Text_ParseNumberedTextFile(const std::string& path, TextNumberedTable& out)
{
    return ParseFile(path, [&](std::istream& s) { Text_ReadNumberedTexts(s, out); });
}

void Text_ReadNumberedTexts(std::istream& stream, TextNumberedTable& out)
{
    std::string line;
    while (Text_ReadContentLine(stream, line)) {
        if (Text_IsCommentLine(line, '/') || line[0] != '<')
            continue;
        size_t close = line.find('>');
        if (close == std::string::npos)
            continue;
        int number = -1;
        // Entries whose number cannot be parsed or is negative are skipped.
        if (!Eng_Utf8ParseInt(line.substr(1, close - 1), number, 0) || number < 0)
            continue;
        // The text after the number without its blanks, copied once.
        const size_t first = line.find_first_not_of(" \t", close + 1);
        std::string text;
        // In "<7> ab " the first non-blank after '>' is at 4 and the last at 5, so two characters
        // are copied. With nothing after '>' the number is stored with an empty text.
        if (first != std::string::npos)
            text.assign(line, first, line.find_last_not_of(" \t") - first + 1);
        Text_DecodeEscapes(text);
        out.emplace(number, std::move(text));
    }
}

namespace {

// Loads a section's table and, when asked, fills the ids that are still missing from the English
// file, read once when the first missing id is met.
template <typename Table, typename Parse>
Table LoadSection(const std::string& section, const TextKeyTable& keys, const std::string& path,
                  bool fill, Parse parse)
{
    Table table;
    // The result is not checked: a file that cannot be read leaves the table empty, and with fill
    // set the texts then come from English.
    parse(path, table, keys);
    if (!fill)
        return table;
    bool englishRead = false;
    Table english;
    for (const auto& [key, id] : keys) {
        // An id present with an empty text counts as found and is not replaced.
        if (table.count(id))
            continue;
        if (!englishRead) {
            parse(Text_GetLocalizedFilePath(section, LANGUAGE_ENGLISH), english, keys);
            // Set even if the English file could not be read, so it is tried once and not again
            // for each missing id.
            englishRead = true;
        }
        auto it = english.find(id);
        if (it != english.end())
            table.emplace(id, it->second);
    }
    return table;
}

} // namespace

TextStringTable Text_LoadStringTable(const std::string& section, const TextKeyTable& keys,
                                     const std::string& overridePath, bool fillFromEnglish)
{
    std::string path = overridePath.empty() ? Text_GetLocalizedFilePath(section, LANGUAGE_USER)
                                            : overridePath;
    bool fill = fillFromEnglish || Text_IsUserLanguage(Text_GetConfiguredLanguage());
    return LoadSection<TextStringTable>(section, keys, path, fill, Text_ParseStringTableFile);
}

TextCardTable Text_LoadCardTextTable(const std::string& section, const TextKeyTable& keys)
{
    return LoadSection<TextCardTable>(section, keys, Text_GetLocalizedFilePath(section, LANGUAGE_USER),
                                      Text_IsUserLanguage(Text_GetConfiguredLanguage()),
                                      Text_ParseCardTextFile);
}

TextNameDescrTable Text_LoadNameDescrTable(const std::string& section, const TextKeyTable& keys)
{
    return LoadSection<TextNameDescrTable>(section, keys,
                                           Text_GetLocalizedFilePath(section, LANGUAGE_USER),
                                           Text_IsUserLanguage(Text_GetConfiguredLanguage()),
                                           Text_ParseNameDescrFile);
}

std::string Text_GetById(const TextStringTable& table, int id)
{
    auto it = table.find(id);
    // A missing id and an empty text look the same to the caller.
    return it == table.end() ? std::string() : it->second;
}
