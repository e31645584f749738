/*
 * Turns the comma-separated text of a story step table into an SScriptTable, from a string or from
 * the mounted data. Parsing is one pass in two phases: name and value pairs up to the row of
 * column names, then one row per step. Each cell is checked against the range of its column. A
 * refusal empties the output, so a caller gets a whole table or an empty one. The loader adds the
 * file read, the logging and the check that the table names the scenario asked for.
 */
#include "campaign/scenarios/story_script_table.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"

namespace {

// Indexed by EScriptColumn, so the order must match the enum: the column header is compared with
// it name by name, and error texts quote it.
const char* const kColumnNames[kScriptColumns] = {
    "p0", "p1", "p2", "e0", "e1", "e2", "speaker", "f0", "f1", "f2", "a0", "a1", "a2",
    "cue", "music", "backdrop", "kind", "ms", "bx", "by", "s0x", "s0y", "s1x", "s1y",
    "s2x", "s2y", "picture", "tint", "line"};

struct SBounds {
    // 64 bits wide, so the tint's upper bound 0xFFFFFFFF stays a positive number.
    int64_t low, high;
};

// What each column may hold. The music column also takes 68 (keep what plays).
SBounds ColumnBounds(int column)
{
    switch (column) {
    case COL_PORTRAIT0: case COL_PORTRAIT1: case COL_PORTRAIT2: return {0, 99999};
    case COL_EXPRESSION0: case COL_EXPRESSION1: case COL_EXPRESSION2: return {-1, 11};
    case COL_SPEAKER: return {-1, 2};
    case COL_FRAME0: case COL_FRAME1: case COL_FRAME2:
    case COL_ALT0: case COL_ALT1: case COL_ALT2: return {0, 1};
    case COL_CUE: return {0, 151};
    case COL_MUSIC: return {0, 68};
    case COL_BACKDROP: return {0, 4};
    case COL_KIND: return {0, 8};
    case COL_AUTO_MS: return {0, 600000};
    case COL_PICTURE: return {0, 1};
    case COL_TINT: return {0, 0xFFFFFFFFll};
    // The eight shake columns land here, and so would a new column without a case of its own.
    default: return {-100, 100}; // shakes
    }
}

// There is no quoting: n commas give n + 1 cells, and "a,,b" gives "a", "" and "b".
std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no comma after it. It is added even when empty, so a row that ends in a
    // comma keeps its full cell count.
    cells.push_back(cell);
    return cells;
}

bool ParseNumber(const std::string& cell, bool hex, int64_t& out)
{
    // With at most 16 characters a decimal value cannot overflow 64 bits; a long hex one is
    // clamped by strtoll and then fails the column's range.
    if (cell.empty() || cell.size() > kScriptTableMaxCell)
        return false;
    char* end = nullptr;
    const long long v = std::strtoll(cell.c_str(), &end, hex ? 16 : 10);
    // The whole cell must be used up: "12a" stops at the "a" and is refused rather than read as
    // 12.
    if (end != cell.c_str() + cell.size())
        return false;
    out = v;
    return true;
}

// Returns false so that the parser can report, empty the table and leave in one statement.
bool Fail(std::string& error, SScriptTable& out, int lineNo, const std::string& what)
{
    error = "line " + std::to_string(lineNo) + ": " + what;
    out = SScriptTable();
    return false;
}

} // namespace

bool Scenario_ParseScriptTable(const std::string& bytes, SScriptTable& out, std::string& error)
{
    out = SScriptTable();
    if (bytes.size() > kScriptTableMaxBytes)
        return Fail(error, out, 0, "the table is too long");
    std::istringstream in(bytes);
    std::string line;
    int lineNo = 0;
    bool header = false, sawId = false, sawSet = false;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline cuts at the newline only; a carriage return left behind would stick to the last
        // cell and spoil its comparison.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped lines are already counted, so the number in an error is the line's place in the
        // file.
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> cells = SplitCells(line);
        if (!header) {
            // The change of phase is recognised by the cell count and the first name; after that
            // every name must match in its place.
            if (cells.size() == kScriptColumns && cells[0] == kColumnNames[0]) {
                for (int c = 0; c < kScriptColumns; ++c)
                    if (cells[size_t(c)] != kColumnNames[c])
                        return Fail(error, out, lineNo, "unknown column " + cells[size_t(c)]);
                if (!sawId || !sawSet)
                    return Fail(error, out, lineNo, "the scenario or its text set is not named");
                header = true;
                continue;
            }
            if (cells.size() != 2)
                return Fail(error, out, lineNo, "a header line takes a name and a value");
            const std::string& key = cells[0];
            const std::string& text = cells[1];
            int64_t v = 0;
            // Background and picture hold text, so they are dealt with before the value is read as
            // a number.
            if (key == "background") {
                if (text == "beach2018")
                    out.background = SCRIPT_BACKGROUND_BEACH_2018;
                else if (text == "beach2019")
                    out.background = SCRIPT_BACKGROUND_BEACH_2019;
                else
                    return Fail(error, out, lineNo, "unknown background " + text);
                continue;
            }
            if (key == "picture") {
                if (text.empty() || text.size() > 64 || text.find("..") != std::string::npos || text[0] == '/')
                    return Fail(error, out, lineNo, "a bad picture path");
                // A dot fails this test, so the path carries no file extension. The cast is needed
                // because isalnum is undefined for a negative char.
                for (char c : text)
                    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/'))
                        return Fail(error, out, lineNo, "a bad picture path");
                out.picture = text;
                continue;
            }
            if (!ParseNumber(text, false, v))
                return Fail(error, out, lineNo, "not a number: " + text);
            if (key == "scenario" && v >= 1 && v <= 99999) {
                out.id = int32_t(v);
                sawId = true;
            } else if (key == "set" && v >= 0 && v < 18) {
                out.set = int(v);
                sawSet = true;
            } else if (key == "first" && v >= 0 && v <= 9999) {
                out.firstLine = int32_t(v);
            } else if (key == "music" && v >= 0 && v <= 68) {
                out.startMusic = int32_t(v);
            } else {
                // A known name with a value out of range also falls through to here: "set,18" is
                // refused like an unknown header.
                return Fail(error, out, lineNo, "unknown header " + key + " or value out of range");
            }
            continue;
        }
        if (cells.size() != kScriptColumns)
            return Fail(error, out, lineNo, "a row takes " + std::to_string(kScriptColumns) + " cells");
        // Checked before the row is added, so the table holds at most kScriptTableMaxRows rows.
        if (out.rows.size() >= kScriptTableMaxRows)
            return Fail(error, out, lineNo, "too many rows");
        SScriptTableRow row;
        // Stops before the line column, which holds a mark and not a number.
        for (int c = 0; c < COL_LINE; ++c) {
            const std::string& cell = cells[size_t(c)];
            // The bit in `given` stays clear, which lets the builder tell an empty cell from a
            // written 0.
            if (cell.empty())
                continue;
            int64_t v = 0;
            const SBounds b = ColumnBounds(c);
            if (!ParseNumber(cell, c == COL_TINT, v) || v < b.low || v > b.high)
                return Fail(error, out, lineNo, std::string("a bad value in column ") + kColumnNames[c] + ": " + cell);
            row.value[c] = v;
            // For example, a value in the cue column, index 13, sets bit 0x2000.
            row.given |= 1u << c;
        }
        const std::string& lineCell = cells[COL_LINE];
        if (lineCell.empty())
            row.line = SCRIPT_LINE_FETCH;
        else if (lineCell == "=")
            row.line = SCRIPT_LINE_SAME;
        else if (lineCell == "-")
            row.line = SCRIPT_LINE_EMPTY;
        else
            return Fail(error, out, lineNo, "a bad line cell: " + lineCell);
        out.rows.push_back(row);
    }
    // Reached with headers alone or with no content at all.
    if (!header)
        return Fail(error, out, lineNo, "no column header");
    if (out.rows.empty())
        return Fail(error, out, lineNo, "no rows");
    return true;
}

bool Scenario_LoadScriptTable(int32_t id, SScriptTable& out)
{
    out = SScriptTable();
    std::string bytes, error;
    const std::string path = "define/story/" + std::to_string(id) + ".csv";
    if (!Eng_ReadWholeFile(path, bytes, &error)) {
        Eng_DebugLog("Story %d: no step table (%s)\n", int(id), path.c_str());
        return false;
    }
    if (!Scenario_ParseScriptTable(bytes, out, error)) {
        Eng_DebugLog("Story %d: the step table is damaged, %s\n", int(id), error.c_str());
        return false;
    }
    // Catches a table stored under the wrong name: 1151.csv with "scenario,1150" is refused, and
    // emptied like any other failure.
    if (out.id != id) {
        Eng_DebugLog("Story %d: the step table names scenario %d\n", int(id), int(out.id));
        out = SScriptTable();
        return false;
    }
    return true;
}
