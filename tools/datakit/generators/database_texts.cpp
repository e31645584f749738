// The text tables of the unit and card database: the unit-card and card texts of the five card
// sections, the card face labels, the artist credits and the campaign words. The English texts are
// kit sources under database/en/, one file per section in the game's own layout; they are parsed
// here, checked against the database's key tables and written back through the table writer.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "database/card_text_keys.h"
#include "text/language.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/text_table_writer.h"

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why)
{
    std::fprintf(stderr, "datakit: %s:%d: %s\n", file.c_str(), line, why.c_str());
    std::exit(1);
}

// An empty result counts as missing, so a source file of zero length stops the run just as an
// absent one does.
std::string Source(datakit::KitContext& kit, const std::string& section)
{
    const std::string path = "database/en/" + section + ".txt";
    std::string bytes = kit.ReadSource(path);
    if (bytes.empty()) {
        Fail(path, 0, "missing source");
    }
    return bytes;
}

// "<KEY>" on a line of its own: the key; empty otherwise.
std::string KeyOf(const std::string& line)
{
    // The size test demands at least one character between the brackets: "<A>" gives "A", while
    // "<>" gives the empty string that callers read as "not a key".
    if (line.size() > 2 && line.front() == '<' && line.back() == '>') {
        return line.substr(1, line.size() - 2);
    }
    return {};
}

// A <KEY> line opens an entry, and the field=text lines after it fill that entry until the next
// key. A field given twice keeps its last text; a key given twice makes two entries here.
std::vector<datakit::CardTextEntry> ParseCardTexts(datakit::KitContext& kit,
                                                   const std::string& section)
{
    const std::string path = "database/en/" + section + ".txt";
    std::istringstream in(Source(kit, section));
    std::vector<datakit::CardTextEntry> entries;
    std::string line;
    // The count includes skipped lines, so the number in an error message is the real line in the
    // source.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.rfind("//", 0) == 0) {
            continue;
        }
        const std::string key = KeyOf(line);
        if (!key.empty()) {
            entries.push_back({key, "", "", "", ""});
            continue;
        }
        // Only the first '=' splits the line, so "descr=a=b" stores "a=b". Nothing is trimmed:
        // "name =x" is the unknown field "name " and stops the run.
        const size_t equals = line.find('=');
        // A field before the first key is refused here, which keeps entries.back() below valid.
        if (entries.empty() || equals == std::string::npos) {
            Fail(path, number, "expected <KEY> or field=text");
        }
        const std::string field = line.substr(0, equals);
        const std::string text = line.substr(equals + 1);
        datakit::CardTextEntry& entry = entries.back();
        std::string* target = field == "name"       ? &entry.name
                              : field == "descr"    ? &entry.descr
                              : field == "flavor"   ? &entry.flavor
                              : field == "sortname" ? &entry.sortname
                                                    : nullptr;
        if (!target) {
            Fail(path, number, "unknown field " + field);
        }
        *target = text;
    }
    // This has to wait until the whole file is read, because the fields may come in any order.
    // Flavor and sortname may stay empty.
    for (const datakit::CardTextEntry& entry : entries) {
        if (entry.name.empty() || entry.descr.empty()) {
            Fail(path, 0, entry.key + " needs a name and a description");
        }
    }
    return entries;
}

// Key lines and text lines alternate, and expectText remembers which of the two is due.
std::vector<datakit::TextEntry> ParseStringTable(datakit::KitContext& kit,
                                                 const std::string& section)
{
    const std::string path = "database/en/" + section + ".txt";
    std::istringstream in(Source(kit, section));
    std::vector<datakit::TextEntry> entries;
    std::string line;
    bool expectText = false;
    for (int number = 1; std::getline(in, line); ++number) {
        // These lines are skipped between a key and its text too, so a text can't be empty or
        // begin with "//". "[EOF]" doesn't end the reading; lines after it are still parsed.
        if (line.empty() || line.rfind("//", 0) == 0 || line == "[EOF]") {
            continue;
        }
        // This comes before the key test, so a text that is itself in angle brackets is kept as
        // text.
        if (expectText) {
            entries.back().text = line;
            expectText = false;
            continue;
        }
        const std::string key = KeyOf(line);
        if (key.empty()) {
            Fail(path, number, "expected <KEY>");
        }
        entries.push_back({key, ""});
        expectText = true;
    }
    // The flag is set only after a push, so there is an entry to name here.
    if (expectText) {
        Fail(path, 0, entries.back().key + " has no text");
    }
    return entries;
}

} // namespace

DATAKIT_GENERATOR(database_texts)
{
    const std::vector<std::string> cardSections = {"units", "cards", "cards_2", "cards_effect",
                                                   "cards_coop"};
    for (const std::string& section : cardSections) {
        const auto entries = ParseCardTexts(kit, section);
        datakit::RequireSameKeys(section, Db_BuildCardTextKeyTable(section), entries);
        datakit::AddCardTextTable(kit, section, LANGUAGE_ENGLISH, entries);
    }
    // The array owns the key maps, so the references bound in the loop stay valid throughout it.
    const std::pair<const char*, std::map<std::string, int>> stringSections[] = {
        {"cards_misc", Db_BuildCardMiscKeyTable()},
        {"cardartists", Db_BuildCardArtistKeyTable()},
        {"campaign_other", Db_BuildCampaignKeyTable()},
    };
    for (const auto& [section, keys] : stringSections) {
        const auto entries = ParseStringTable(kit, section);
        datakit::RequireSameKeys(section, keys, entries);
        datakit::AddStringTable(kit, section, LANGUAGE_ENGLISH, entries);
    }
}
