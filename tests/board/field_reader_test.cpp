/*
 * Checks how the bytes of a field file become the panels of an SFieldInfo and which loadError each
 * kind of bad input gives. Ring builds cells, Bytes encodes them and Read decodes them into a
 * fresh entry, so a test can damage the bytes in between. The fixture at the end sends real files
 * through PhysicsFS instead. One test goes on to g_FieldList and g_Board, which are globals and
 * are reset there by hand.
 */
#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/field_file.h"
#include "board/field_reader.h"
#include "tests/board/board_test_support.h"
#include "tests/support/test_paths.h"

namespace {

// An 11 x 11 field: a ring of plain panels with four homes, `nonEmpty` real panels in all.
std::vector<SFieldCell> Ring(int homes = 4, int nonEmpty = 40)
{
    std::vector<SFieldCell> cells(121);
    int made = 0;
    // The border of an 11 x 11 field has 40 cells, so the default fills the whole ring and a
    // larger `nonEmpty` adds nothing.
    for (int i = 0; i < 121 && made < nonEmpty; ++i) {
        int x = i % 11, y = i / 11;
        if (x == 0 || y == 0 || x == 10 || y == 10) {
            cells[size_t(i)] = {1, 0x04};
            ++made;
        }
    }
    // Homes replace plain panels already placed, so they are part of `nonEmpty`: Ring(4, 11) holds
    // 4 homes and 7 plain panels.
    for (int h = 0, i = 0; h < homes && i < 121; ++i)
        if (cells[size_t(i)].kind == 1)
            cells[size_t(i)].kind = 2, ++h;
    return cells;
}

std::string Bytes(const std::vector<SFieldCell>& cells)
{
    return Board_EncodeFieldCells(cells);
}

int32_t Read(const std::string& bytes, int width = 11, int height = 11, SFieldInfo* out = nullptr)
{
    SFieldInfo entry;
    entry.width = width;
    entry.height = height;
    Board_ReadFieldBytes(entry, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (out)
        *out = entry;
    return entry.loadError;
}

TEST(FieldReader, ErrorCodesOfBadFiles)
{
    std::vector<SFieldCell> cells = Ring();
    // A cell takes 8 bytes, so 120, 121 and 122 cells make 960, 968 and 976 bytes.
    std::vector<SFieldCell> short120(cells.begin(), cells.end() - 1);
    std::vector<SFieldCell> long122 = cells;
    long122.push_back({1, 0});
    struct Row {
        const char* what;
        std::string bytes;
        int width, height;
        int error;
    };
    // Each row breaks one rule: a size of 1 to 20000 bytes (3), a cell count that matches the
    // field size (4), exactly four homes (5), at least twelve panels (6). The size -11 by -11 also
    // multiplies to 121, so comparing the product alone would let it through.
    const Row rows[] = {
        {"valid", Bytes(cells), 11, 11, 0},
        {"empty file", std::string(), 11, 11, 3},
        {"20001 bytes", std::string(20001, '\0'), 11, 11, 3},
        {"120 cells", Bytes(short120), 11, 11, 4},
        {"122 cells", Bytes(long122), 11, 11, 4},
        {"a byte short of 121 cells", Bytes(cells).substr(0, 967), 11, 11, 4},
        {"width 0", Bytes(cells), 0, 11, 4},
        {"negative size", Bytes(cells), -11, -11, 4},
        {"three homes", Bytes(Ring(3)), 11, 11, 5},
        {"five homes", Bytes(Ring(5)), 11, 11, 5},
        {"no homes", Bytes(Ring(0)), 11, 11, 5},
        {"eleven panels", Bytes(Ring(4, 11)), 11, 11, 6},
        {"twelve panels", Bytes(Ring(4, 12)), 11, 11, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Read(r.bytes, r.width, r.height), r.error) << r.what;
}

TEST(FieldReader, AFailedFileLeavesNoPanelsAndCannotBecomeTheBoard)
{
    SFieldInfo entry;
    // 100 bytes hold only 12 whole cells, not 121.
    Read(std::string(100, '\0'), 11, 11, &entry);
    EXPECT_EQ(entry.loadError, 4);
    EXPECT_TRUE(entry.panels.empty());
    g_FieldList.assign(1, entry);
    // The board is emptied first, so finding it still empty below shows that the refused
    // assignment wrote no panels.
    g_Board = SFieldInfo();
    EXPECT_FALSE(Board_IsFieldPlayable(0));
    EXPECT_FALSE(Board_AssignMatchField(0));
    EXPECT_TRUE(g_Board.panels.empty());
    // Overwrites the failed list entry in place, so index 0 now holds a good field.
    Read(Bytes(Ring()), 11, 11, &g_FieldList[0]);
    EXPECT_TRUE(Board_AssignMatchField(0));
    EXPECT_EQ(g_Board.panels.size(), 121u);
    // The list has one entry, so index 1 is past its end and must be refused.
    EXPECT_FALSE(Board_IsFieldPlayable(1));
    g_FieldList.clear();
}

TEST(FieldReader, KindsAFileMayNotHoldBecomeEmpty)
{
    // Sixteen panels end at index 33, so the cells set below overwrite none of them, and the count
    // stays above twelve whatever happens to the odd kinds.
    std::vector<SFieldCell> cells = Ring(4, 16);
    cells[60] = {12, 0};
    cells[61] = {19, 0};
    cells[62] = {40, 0};
    cells[63] = {-3, 0};
    cells[64] = {18, 0};
    cells[70] = {18, 0};
    cells[71] = {31, 0};
    SFieldInfo entry;
    ASSERT_EQ(Read(Bytes(cells), 11, 11, &entry), 0);
    for (int i : {60, 61, 62, 63})
        EXPECT_EQ(entry.panels[size_t(i)].GetBaseKind(), 0) << i;
    EXPECT_EQ(entry.panels[64].GetBaseKind(), 18);
    EXPECT_EQ(entry.panels[71].GetBaseKind(), 31);
    // The last kind-18 cell (70: column 4, row 6) gives the special position.
    EXPECT_FLOAT_EQ(entry.specialX, -64.0f);
    // Counted from the centre at column 5, row 5 in steps of 64, cell 70 gives (4 - 5) * 64 = -64
    // and (6 - 5) * 64 = 64. Cell 64, at column 9, row 5, would give 256 and 0.
    EXPECT_FLOAT_EQ(entry.specialY, 64.0f);
}

TEST(FieldReader, SpecialCellsAndInvalidKindsDoNotCountAsPanels)
{
    std::vector<SFieldCell> cells = Ring(4, 11);
    cells[60] = {18, 0};
    cells[61] = {12, 0};
    // Still eleven panels, one short of the minimum.
    EXPECT_EQ(Read(Bytes(cells)), 6);
    cells[62] = {30, 0}; // a file kind, though not a real panel
    EXPECT_EQ(Read(Bytes(cells)), 0);
}

TEST(FieldReader, ArrowsComeFromByteFourAndTrailingBytesAreIgnored)
{
    std::string bytes = Bytes(Ring());
    bytes[4] = 0x05;
    // If the arrows were read as a wider number, these bytes would change the expected 5.
    bytes[5] = bytes[6] = bytes[7] = char(0xFF);
    bytes.append("xyz");
    SFieldInfo entry;
    ASSERT_EQ(Read(bytes, 11, 11, &entry), 0);
    EXPECT_EQ(entry.panels[0].arrows, 5);

    // A 9-byte file holds one cell.
    std::string one = Bytes({{2, 0x01}}) + "!";
    SFieldInfo tiny;
    tiny.width = 1;
    tiny.height = 1;
    Board_ReadFieldBytes(tiny, reinterpret_cast<const uint8_t*>(one.data()), one.size());
    ASSERT_EQ(tiny.panels.size(), 1u);
    // A wrong number of homes keeps the decoded panels, unlike a wrong size, so only loadError
    // tells whether a field loaded.
    EXPECT_EQ(tiny.loadError, 5);
}

// Through the archive layer: a missing file, an empty file, the size limit.
class FieldFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        ASSERT_NE(PHYSFS_init(nullptr), 0);
        ASSERT_NE(PHYSFS_mount(dir.c_str(), "officialfieldtextures", 0), 0);
    }
    void TearDown() override { PHYSFS_deinit(); }
    void Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the byte count exact on Windows, and the temporary stream closes at
        // the end of the statement, so the file is complete before it is read.
        std::ofstream(dir + "/" + name, std::ios::binary).write(bytes.data(), long(bytes.size()));
    }
    int32_t ReadFile(const std::string& name, int w, int h)
    {
        SFieldInfo entry;
        entry.width = w;
        entry.height = h;
        entry.fldPath = "officialfieldtextures/" + name;
        Board_ReadFieldFile(entry);
        return entry.loadError;
    }
    std::string dir;
};

TEST_F(FieldFileOnDisk, SizesAndMissingFiles)
{
    Write("ok.fld", Bytes(Ring()));
    Write("empty.fld", "");
    Write("big.fld", std::string(20001, '\0'));
    // 2500 cells of 50 x 50: exactly 20000 bytes is read.
    std::vector<SFieldCell> cells(2500, SFieldCell{1, 0});
    // Four homes let the file pass the home check, leaving its size as the only thing tested.
    for (int i = 0; i < 4; ++i)
        cells[size_t(i)].kind = 2;
    Write("limit.fld", Bytes(cells));
    EXPECT_EQ(ReadFile("ok.fld", 11, 11), 0);
    EXPECT_EQ(ReadFile("missing.fld", 11, 11), 3);
    EXPECT_EQ(ReadFile("empty.fld", 11, 11), 3);
    EXPECT_EQ(ReadFile("big.fld", 11, 11), 3);
    EXPECT_EQ(ReadFile("limit.fld", 50, 50), 0);
}

} // namespace
