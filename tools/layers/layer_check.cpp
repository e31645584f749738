// The layer check: reads the map of layers (tools/layers/layers.txt), walks the game's folders and
// reports every include that points up a layer, every circle between units, every source file
// that no unit covers, every unit folder that does not exist and every exception that no longer
// matches an include. Ends with 0 when there is nothing to report, 1 when there is, 2 when it
// cannot run (an unknown option, a map or a tree it cannot read).
//
//   vesk_layer_check [--root DIR] [--layers FILE] [--table]
//
// --table also prints how often each unit includes each other one, as a Markdown table whose rows
// and columns are the units in layer order (docs/architecture.md shows it).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A unit is known everywhere by its index in LayerMap::units: SourceFile::unit, the rows and
// columns of the counts and the nodes of the circle search all use it. The vector must therefore
// keep its order once ReadMap has returned.
struct Unit {
    std::string folder; // as in the map, with its trailing slash
    int layer = 0;
    int mapLine = 0;
    std::string key;    // the table's column name: the layer, and a letter when it has several units
};

// Both names are compared as plain text, the file with its root-relative path and the header with
// the words between the include's quotes. An exception still unmatched after all includes are seen
// is reported.
struct Allow {
    std::string file;
    std::string header;
    int mapLine = 0;
    bool matched = false;
};

struct LayerMap {
    std::vector<Unit> units;  // in layer order, then in the map's order
    std::vector<Allow> allows;
    std::vector<std::string> problems;
};

struct Include {
    int line = 0;
    std::string path;
};

struct SourceFile {
    std::string path; // root-relative, with forward slashes
    int unit = -1;    // -1: no unit covers it
    std::vector<Include> includes;
};

// One include that crosses from one unit into another.
struct Step {
    // Index into main's sorted list of files, so that list must not be reordered once steps are
    // recorded.
    int file = -1;
    int line = 0;
    std::string path;
};

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The carriage return is in the set so that a map with CRLF line ends reads like one with LF.
std::string Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// Gives false when the file cannot be opened, leaving out as it was; an empty file gives an empty
// string and true.
bool ReadWhole(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A folder path as the map writes it: root-relative, one trailing slash.
bool NormalFolder(std::string& folder)
{
    if (folder.empty() || folder.front() == '/' || folder.find('\\') != std::string::npos)
        return false;
    // The slash makes the prefix test in UnitOf stop at a folder's end: "src/ui/" does not cover
    // "src/uikit/a.h", as "src/ui" would.
    if (folder.back() != '/')
        folder += '/';
    // Files are matched by the text of their paths, and the walk yields no dot parts, so a folder
    // written with them would cover nothing.
    for (const auto& part : fs::path(folder))
        if (part == ".." || part == ".")
            return false;
    return true;
}

// Reads the map; its own mistakes become problems (reported as `map:line: ...`), not a failure.
bool ReadMap(const fs::path& path, const std::string& name, LayerMap& map)
{
    std::string text;
    if (!ReadWhole(path, text))
        return false;
    std::map<std::string, int> seen;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        // No folder or file name holds a colon: the first one starts the description or reason.
        const size_t colon = line.find(':');
        const std::string head = line.substr(0, colon);
        const std::string tail = colon == std::string::npos ? "" : Trim(line.substr(colon + 1));
        const std::vector<std::string> words = Words(head);
        if (words.empty()) {
            map.problems.push_back(where + "a line starts with `layer`, `allow` or `#`");
        } else if (words[0] == "layer") {
            int layer = 0;
            size_t used = 0;
            try {
                // A missing number becomes an empty string, on which stoi throws, so it ends up as
                // used = 0 like a word that is no number.
                layer = std::stoi(words.size() > 1 ? words[1] : "", &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The order matters: used is 0 when words[1] is missing, so the size comparison is not
            // reached. It refuses trailing characters: for "3x" stoi uses 1 of 2 characters.
            if (used == 0 || used != words[1].size() || words.size() < 3) {
                map.problems.push_back(where + "a layer line reads `layer <number> <unit folder>... : what lives there`");
                continue;
            }
            // A bad or repeated folder drops out alone; the others on the line are still taken,
            // and for a repeated one the first layer stands.
            for (size_t i = 2; i < words.size(); ++i) {
                std::string folder = words[i];
                if (!NormalFolder(folder)) {
                    map.problems.push_back(where + "\"" + words[i] + "\" is not a folder of the tree");
                    continue;
                }
                if (auto it = seen.find(folder); it != seen.end()) {
                    map.problems.push_back(where + "unit " + folder + " is already in layer " +
                                           std::to_string(it->second));
                    continue;
                }
                seen[folder] = layer;
                map.units.push_back({folder, layer, lineNo, {}});
            }
        } else if (words[0] == "allow") {
            if (words.size() != 3 || tail.empty()) {
                map.problems.push_back(where + "an exception reads `allow <file> <included header> : reason`");
                continue;
            }
            // Repeats must be kept out: main looks exceptions up by file and header and keeps one
            // index for each pair, so the other copy would stay unmatched and be reported as
            // outdated.
            const auto same = std::find_if(map.allows.begin(), map.allows.end(), [&](const Allow& a) {
                return a.file == words[1] && a.header == words[2];
            });
            if (same != map.allows.end()) {
                map.problems.push_back(where + "the exception of line " + std::to_string(same->mapLine) +
                                       " again");
                continue;
            }
            map.allows.push_back({words[1], words[2], lineNo, false});
        } else {
            map.problems.push_back(where + "a line starts with `layer`, `allow` or `#`");
        }
    }
    // Stable, so units of one layer stay in the map's order; the letters below and the table's
    // columns follow from it.
    std::stable_sort(map.units.begin(), map.units.end(),
                     [](const Unit& a, const Unit& b) { return a.layer < b.layer; });
    // Sorting has put units of a layer side by side, so looking at both neighbours tells whether
    // one is alone. Layers 0, 1, 1, 2 get the keys "0", "1a", "1b", "2".
    for (size_t i = 0; i < map.units.size(); ++i) {
        const int layer = map.units[i].layer;
        const bool alone = (i == 0 || map.units[i - 1].layer != layer) &&
                           (i + 1 == map.units.size() || map.units[i + 1].layer != layer);
        size_t first = i;
        while (first > 0 && map.units[first - 1].layer == layer)
            --first;
        map.units[i].key = std::to_string(layer);
        if (!alone)
            map.units[i].key += char('a' + (i - first) % 26);
    }
    return true;
}

bool IsIdentChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The `#include "..."` directives of a file with their lines, past comments, string and character
// literals (raw ones too) and digit separators, so that a commented-out include or one written
// inside a string does not count.
std::vector<Include> QuotedIncludes(const std::string& text)
{
    std::vector<Include> out;
    const size_t n = text.size();
    int line = 1;
    bool lineStart = true;        // nothing but blanks and comments so far on this line
    size_t wordStart = n;         // where the identifier or number before `i` began
    // Reading past the end gives a zero character, which matches none of the tests below, so
    // looking ahead needs no bounds check of its own.
    auto at = [&](size_t i) { return i < n ? text[i] : '\0'; };
    // Each branch consumes its own piece of text and moves i past it. A branch that skips over
    // line feeds must count them itself, or the lines reported for later includes would be too
    // low. Conditionals are not evaluated, so an include under any #if counts.
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            wordStart = n;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            wordStart = n;
            ++i;
            continue;
        }
        // The loop stops on the line feed without consuming it, so the branch above counts the
        // line and sets lineStart again.
        if (c == '/' && at(i + 1) == '/') {
            // To the end of the line, and on over a backslash that ends it.
            while (i < n && text[i] != '\n') {
                if (text[i] == '\\' && at(i + 1) == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        // lineStart stays as it was: a directive that follows a block comment on the same line is
        // still a directive. An unterminated comment runs to the end of the text.
        if (c == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < n && !(text[i] == '*' && at(i + 1) == '/')) {
                if (text[i] == '\n')
                    ++line;
                ++i;
            }
            i = std::min(n, i + 2);
            wordStart = n;
            continue;
        }
        // Only a # with nothing but blanks and comments before it opens a directive; the #
        // operator within a macro body does not.
        if (c == '#' && lineStart) {
            lineStart = false;
            size_t j = i + 1;
            while (at(j) == ' ' || at(j) == '\t')
                ++j;
            size_t k = j;
            while (IsIdentChar(at(k)))
                ++k;
            if (text.compare(j, k - j, "include") == 0 && k - j == 7) {
                while (at(k) == ' ' || at(k) == '\t')
                    ++k;
                if (at(k) == '"') {
                    // The closing quote has to come before the line feed. Includes in angle
                    // brackets do not get here, since they have no quote after the word.
                    const size_t close = text.find_first_of("\"\n", k + 1);
                    if (close != std::string::npos && text[close] == '"') {
                        out.push_back({line, text.substr(k + 1, close - k - 1)});
                        i = close + 1;
                        continue;
                    }
                }
            }
            // Go on from the directive's name rather than the next line, so that comments and
            // literals in the rest of it are skipped like any others.
            i = j;
            continue;
        }
        lineStart = false;
        if (c == '"' || c == '\'') {
            // The word that touches the quote, empty when there is none: wordStart is then n, and
            // the min brings it down to i.
            const std::string_view word(text.data() + std::min(wordStart, i), i - std::min(wordStart, i));
            // A word that begins with a digit is a number, so its quote opens no literal.
            // wordStart is kept, so the second quote of 1'000'000 is seen as a separator too. In
            // L'a' the word begins with a letter and a literal follows.
            if (c == '\'' && !word.empty() && word.front() >= '0' && word.front() <= '9') {
                ++i; // a digit separator: 1'000
                continue;
            }
            // The whole word has to be a raw prefix; an identifier that merely ends in R does not
            // make the string raw.
            if (c == '"' && !word.empty() && word.back() == 'R' &&
                (word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R")) {
                const size_t open = text.find('(', i + 1);
                if (open == std::string::npos) {
                    i = n;
                    continue;
                }
                // The delimiter between the quote and the bracket is part of the end mark:
                // R"x(...)x" ends at )x" and not at an earlier )" inside the text.
                const std::string end = ")" + text.substr(i + 1, open - i - 1) + "\"";
                const size_t stop = text.find(end, open + 1);
                const size_t past = stop == std::string::npos ? n : stop + end.size();
                line += int(std::count(text.data() + i, text.data() + past, '\n'));
                i = past;
                wordStart = n;
                continue;
            }
            // A plain literal ends at its quote, or at the end of the line when unterminated.
            ++i;
            while (i < n && text[i] != c && text[i] != '\n') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal, and an escaped line feed carries it on to the next line.
                if (text[i] == '\\' && i + 1 < n) {
                    if (text[i + 1] == '\n')
                        ++line;
                    ++i;
                }
                ++i;
            }
            if (i < n && text[i] == c)
                ++i;
            wordStart = n;
            continue;
        }
        if (IsIdentChar(c)) {
            // A word keeps its first position while it grows, and a dot does not break it: in
            // 3.14'15 the word still starts at 3, so the quote is taken for a separator.
            if (wordStart == n)
                wordStart = i;
        } else if (!(c == '.' && wordStart != n)) {
            wordStart = n;
        }
        ++i;
    }
    return out;
}

// The longest matching folder wins, so a unit may lie inside another: with "src/ui/" and
// "src/ui/kit/" in the map, "src/ui/kit/a.h" belongs to the second. Ties cannot occur, as ReadMap
// refuses a folder given twice. Gives -1 when none matches.
int UnitOf(const LayerMap& map, const std::string& path)
{
    int best = -1;
    for (size_t u = 0; u < map.units.size(); ++u) {
        const std::string& folder = map.units[u].folder;
        if (path.compare(0, folder.size(), folder) == 0 &&
            (best < 0 || folder.size() > map.units[size_t(best)].folder.size()))
            best = int(u);
    }
    return best;
}

// Needs a valid index; the -1 of an uncovered file must be sorted out by the caller.
std::string UnitName(const LayerMap& map, int u)
{
    return map.units[size_t(u)].folder + " (layer " + std::to_string(map.units[size_t(u)].layer) + ")";
}

// Strongly connected groups of units (Tarjan), each in unit order; only groups of two or more.
std::vector<std::vector<int>> Tangles(const std::vector<std::vector<int>>& next)
{
    // index is the order of the first visit, with -1 for not yet visited; low is the smallest
    // index found to be reachable through units still on the stack.
    const int count = int(next.size());
    std::vector<int> index(size_t(count), -1), low(size_t(count), 0);
    std::vector<bool> onStack(size_t(count), false);
    std::vector<int> stack;
    std::vector<std::vector<int>> out;
    int counter = 0;
    // A lambda cannot name itself, so it is handed itself as an argument. The recursion goes at
    // most as deep as there are units.
    auto visit = [&](auto&& self, int v) -> void {
        index[size_t(v)] = low[size_t(v)] = counter++;
        stack.push_back(v);
        onStack[size_t(v)] = true;
        for (int w : next[size_t(v)]) {
            if (index[size_t(w)] < 0) {
                self(self, w);
                low[size_t(v)] = std::min(low[size_t(v)], low[size_t(w)]);
            } else if (onStack[size_t(w)]) {
                // A visited unit that has left the stack belongs to a finished group, and letting
                // it lower low would merge groups that do not reach each other.
                low[size_t(v)] = std::min(low[size_t(v)], index[size_t(w)]);
            }
        }
        // Equal values mean that v reaches nothing older, so all above it on the stack is its
        // group. With steps 0 to 1, 1 to 0 and 1 to 2, unit 2 comes off alone and is dropped; then
        // low of 1 is 0, and unit 0 takes both off as the group 0, 1.
        if (low[size_t(v)] == index[size_t(v)]) {
            std::vector<int> group;
            int w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[size_t(w)] = false;
                group.push_back(w);
            } while (w != v);
            if (group.size() > 1) {
                // The order is relied on: main and ShortestWay look members up by binary search.
                std::sort(group.begin(), group.end());
                out.push_back(group);
            }
        }
    };
    for (int v = 0; v < count; ++v)
        if (index[size_t(v)] < 0)
            visit(visit, v);
    std::sort(out.begin(), out.end());
    return out;
}

// The shortest way from `from` to `to` through the units of `group`, both ends included.
std::vector<int> ShortestWay(const std::vector<std::vector<int>>& next, const std::vector<int>& group,
                             int from, int to)
{
    // Breadth-first search: back holds the unit each one was reached from, -2 for not reached and
    // -1 for the start. `to` must be reachable within the group, as it is for two members of one
    // Tangles group; otherwise the walk back would use -2 as an index.
    std::vector<int> back(next.size(), -2);
    std::vector<int> queue{from};
    back[size_t(from)] = -1;
    for (size_t q = 0; q < queue.size() && back[size_t(to)] == -2; ++q)
        for (int w : next[size_t(queue[q])])
            if (back[size_t(w)] == -2 && std::binary_search(group.begin(), group.end(), w)) {
                back[size_t(w)] = queue[q];
                queue.push_back(w);
            }
    std::vector<int> way;
    // Follows the links from the end to the start, which is why the result is reversed.
    for (int v = to; v != -1; v = back[size_t(v)])
        way.push_back(v);
    std::reverse(way.begin(), way.end());
    return way;
}

// Text wider than the column is left whole, so callers work out the widths first.
std::string Cell(const std::string& text, size_t width, bool right)
{
    const std::string pad(width > text.size() ? width - text.size() : 0, ' ');
    return right ? pad + text : text + pad;
}

void PrintTable(const LayerMap& map, const std::vector<std::vector<int>>& counts)
{
    const size_t count = map.units.size();
    std::vector<std::string> rows(count);
    size_t rowWidth = std::string("unit \\ includes").size();
    for (size_t u = 0; u < count; ++u) {
        rows[u] = map.units[u].key + " " + map.units[u].folder;
        rowWidth = std::max(rowWidth, rows[u].size());
    }
    std::vector<size_t> widths(count);
    for (size_t v = 0; v < count; ++v) {
        widths[v] = std::max<size_t>(map.units[v].key.size(), 1);
        for (size_t u = 0; u < count; ++u)
            widths[v] = std::max(widths[v], std::to_string(counts[u][v]).size());
    }
    std::string line = "| " + Cell("unit \\ includes", rowWidth, false) + " |";
    for (size_t v = 0; v < count; ++v)
        line += " " + Cell(map.units[v].key, widths[v], true) + " |";
    std::cout << line << "\n";
    // The two extra dashes stand for the blanks around a cell. In the number columns one dash and
    // the colon take their place, and the colon makes Markdown align the column to the right.
    line = "|" + std::string(rowWidth + 2, '-') + "|";
    for (size_t v = 0; v < count; ++v)
        line += std::string(widths[v] + 1, '-') + ":|";
    std::cout << line << "\n";
    for (size_t u = 0; u < count; ++u) {
        line = "| " + Cell(rows[u], rowWidth, false) + " |";
        for (size_t v = 0; v < count; ++v) {
            // Main does not count includes within a unit, so the diagonal gets a dash instead of a
            // number; a zero elsewhere is left blank.
            const std::string text = u == v ? "-" : counts[u][v] ? std::to_string(counts[u][v]) : "";
            line += " " + Cell(text, widths[v], true) + " |";
        }
        std::cout << line << "\n";
    }
    std::cout << "\n";
}

const char* const kUsage = "usage: vesk_layer_check [--root DIR] [--layers FILE] [--table]\n";

// Gives the exit code 2, so that main can return the call itself.
int Fail(const std::string& message, bool usage = false)
{
    std::cerr << "vesk_layer_check: " << message << "\n" << (usage ? kUsage : "");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef VESK_SOURCE_ROOT
    fs::path root = VESK_SOURCE_ROOT;
#else
    fs::path root = ".";
#endif
    fs::path layersFile;
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--table") {
            table = true;
        } else if (arg == "--root" || arg == "--layers") {
            if (i + 1 == argc)
                return Fail(arg + " needs a path", true);
            (arg == "--root" ? root : layersFile) = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            return Fail("unknown option " + arg, true);
        }
    }
    // Settled after all options are read, so the default map follows --root wherever it stands on
    // the command line.
    if (layersFile.empty())
        layersFile = root / "tools" / "layers" / "layers.txt";
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return Fail("no folder " + root.string());

    // The map's own lines are named root-relative when it lies in the tree.
    const fs::path relativeMap = layersFile.lexically_normal().lexically_relative(root.lexically_normal());
    // A relative path that starts with ".." lies outside the tree, and an empty one means that no
    // relative path could be formed; both show the map's path as given.
    const std::string mapName = !relativeMap.empty() && *relativeMap.begin() != ".."
                                    ? relativeMap.generic_string()
                                    : layersFile.string();
    LayerMap map;
    if (!ReadMap(layersFile, mapName, map))
        return Fail("cannot read " + layersFile.string());
    // The map's own mistakes are the first reports, so one of them is enough for exit code 1 even
    // when the includes are in order.
    std::vector<std::string> reports = map.problems;

    // The game folders: the top folder of every unit, walked whole (never tests/ or tools/).
    std::set<std::string> tops;
    for (const Unit& unit : map.units) {
        if (!fs::is_directory(root / unit.folder, ec))
            reports.push_back(mapName + ":" + std::to_string(unit.mapLine) + ": unit folder " +
                              unit.folder + " does not exist");
        const std::string top = unit.folder.substr(0, unit.folder.find('/'));
        if (top != "tests" && top != "tools")
            tops.insert(top);
    }
    std::vector<SourceFile> files;
    for (const std::string& top : tops) {
        // No report is needed here: each unit below a missing top folder was already reported
        // above.
        if (!fs::is_directory(root / top, ec))
            continue;
        // The forms that take ec do not throw; an error ends the loop and is looked at right after
        // it, so a half-walked tree is not checked as if it were whole.
        for (fs::recursive_directory_iterator it(root / top, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path ext = it->path().extension();
            if ((ext == ".h" || ext == ".cpp") && it->is_regular_file(ec))
                files.push_back({it->path().lexically_relative(root).generic_string(), -1, {}});
        }
        if (ec)
            return Fail("cannot walk " + (root / top).string() + ": " + ec.message());
    }
    // Directory iteration has no set order. Sorting keeps the output the same from run to run, and
    // it has to come before byPath and the steps store indexes into files.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    std::unordered_map<std::string, int> byPath;
    for (size_t f = 0; f < files.size(); ++f) {
        SourceFile& file = files[f];
        byPath[file.path] = int(f);
        file.unit = UnitOf(map, file.path);
        if (file.unit < 0)
            reports.push_back(file.path + ": no unit of " + mapName + " covers this file");
        std::string text;
        if (!ReadWhole(root / file.path, text))
            return Fail("cannot read " + file.path);
        file.includes = QuotedIncludes(text);
    }

    std::map<std::pair<std::string, std::string>, size_t> allowed;
    for (size_t a = 0; a < map.allows.size(); ++a)
        allowed[{map.allows[a].file, map.allows[a].header}] = a;

    const size_t unitCount = map.units.size();
    std::vector<std::vector<int>> counts(unitCount, std::vector<int>(unitCount, 0));
    std::map<std::pair<int, int>, Step> steps; // the first include of each step between two units
    size_t includeCount = 0, upward = 0;
    for (size_t f = 0; f < files.size(); ++f) {
        const SourceFile& file = files[f];
        for (const Include& inc : file.includes) {
            // An include is looked up exactly as written, as a root-relative path. Library
            // headers, and paths written relative to the including file, find nothing and are left
            // out of all counts.
            const auto target = byPath.find(inc.path);
            if (target == byPath.end())
                continue;
            ++includeCount;
            const auto allow = allowed.find({file.path, inc.path});
            // Marked before the units are compared, so an exception is not called outdated while
            // its include exists, even if both files now share a unit.
            if (allow != allowed.end())
                map.allows[allow->second].matched = true;
            const int from = file.unit, to = files[size_t(target->second)].unit;
            if (from < 0 || to < 0 || from == to)
                continue;
            // Counted ahead of the exception test, so the table also shows the includes that
            // exceptions allow.
            ++counts[size_t(from)][size_t(to)];
            if (allow != allowed.end())
                continue; // an exception counts neither as upward nor as a step of a circle
            // try_emplace keeps the first include of a step; as files are sorted and includes come
            // in line order, that is the first path and its lowest line.
            steps.try_emplace({from, to}, Step{int(f), inc.line, inc.path});
            // Units of the same layer may include each other. From layer 2 to layer 3 is reported
            // here, from 3 to 2 is not; circles are looked for separately.
            if (map.units[size_t(to)].layer > map.units[size_t(from)].layer) {
                ++upward;
                reports.push_back(file.path + ":" + std::to_string(inc.line) + ": includes \"" +
                                  inc.path + "\" of unit " + UnitName(map, to) + " from unit " +
                                  UnitName(map, from));
            }
        }
    }
    for (const Allow& allow : map.allows)
        if (!allow.matched)
            reports.push_back(mapName + ":" + std::to_string(allow.mapLine) + ": " + allow.file +
                              " no longer includes \"" + allow.header + "\": remove the exception");

    // Circles: within each group of units that reach each other, one shortest circle through every
    // step that no circle printed before went through, so that each step of a tangle is shown.
    std::vector<std::vector<int>> next(unitCount);
    // The map yields its pairs in order and without repeats, so the neighbour lists, and with them
    // the circles chosen, are the same on each run.
    for (const auto& [edge, step] : steps)
        next[size_t(edge.first)].push_back(edge.second);
    size_t circles = 0;
    std::vector<std::string> circleReports;
    for (const std::vector<int>& group : Tangles(next)) {
        std::set<std::pair<int, int>> shown;
        for (int from : group)
            for (int to : next[size_t(from)]) {
                // A step that leaves the group cannot lie on a circle, for its target has no way
                // back.
                if (!std::binary_search(group.begin(), group.end(), to) || shown.count({from, to}))
                    continue;
                // The way leads from the step's end back to its start, and putting the start in
                // front closes it. For the step 0 to 1 with 1 to 2 and 2 to 0, the way 1, 2, 0
                // becomes 0, 1, 2, 0.
                std::vector<int> way = ShortestWay(next, group, to, from);
                way.insert(way.begin(), from);
                std::string text = "circle of units";
                for (size_t s = 0; s < way.size(); ++s)
                    text += (s ? " -> " : " ") + map.units[size_t(way[s])].folder;
                text += ":";
                for (size_t s = 0; s + 1 < way.size(); ++s) {
                    shown.insert({way[s], way[s + 1]});
                    // The entry exists: ShortestWay moves only along next, which was filled from
                    // steps, and the first pair is the step itself.
                    const Step& step = steps.at({way[s], way[s + 1]});
                    text += "\n    " + files[size_t(step.file)].path + ":" + std::to_string(step.line) +
                            ": includes \"" + step.path + "\"";
                }
                circleReports.push_back(text);
                ++circles;
            }
    }

    if (table)
        PrintTable(map, counts);
    for (const std::string& r : reports)
        std::cout << r << "\n";
    for (const std::string& r : circleReports)
        std::cout << r << "\n";
    // Circles are kept in a list of their own, so what remains here is map mistakes, missing
    // folders, uncovered files and outdated exceptions.
    const size_t others = reports.size() - upward;
    std::cout << "layer check: " << files.size() << " files, " << includeCount << " includes within the tree; ";
    if (reports.empty() && circles == 0)
        std::cout << "nothing to report\n";
    else
        std::cout << upward << " upward includes, " << circles << " circles, " << others
                  << " other problems\n";
    return reports.empty() && circles == 0 ? 0 : 1;
}
