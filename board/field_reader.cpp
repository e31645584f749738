/*
 * Turns the bytes of a field file into the panels of an entry and decides whether the field is
 * usable. Board_ReadFieldFile fetches the bytes, Board_ReadFieldBytes decodes them into panels,
 * and Board_ValidateField checks the result; each hands its outcome to the one before. A failure
 * goes through Fail, while success leaves loadError as it was.
 */
#include "board/field_reader.h"

#include <vector>

#include "board/field_file.h"
#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"

namespace {

int32_t Fail(SFieldInfo& entry, int32_t code)
{
    entry.loadError = code;
    return -1;
}

} // namespace

int32_t Board_ReadFieldFile(SFieldInfo& entry)
{
    QZAFileOp files;
    PHYSFS_File* file = files.Open(entry.fldPath, QZAFileOp::AccessRead);
    if (!file) {
        Eng_DebugLog("Cannot read field file %s.\n", entry.fldPath.c_str());
        return Fail(entry, FieldLoadUnreadable);
    }
    int64_t length = files.GetLength(file);
    if (length < 1 || length > kFieldFileMaxBytes) {
        files.Close(file);
        Eng_DebugLog("Field file %s has a bad size.\n", entry.fldPath.c_str());
        return Fail(entry, FieldLoadUnreadable);
    }
    // The length was bounded above, so this allocation is small and the cast to uint32_t below
    // loses nothing.
    std::vector<uint8_t> buffer(static_cast<size_t>(length));
    int64_t got = files.Read(file, buffer.data(), 1, uint32_t(length));
    files.Close(file);
    if (got <= 0) {
        Eng_DebugLog("Cannot read field file %s.\n", entry.fldPath.c_str());
        return Fail(entry, FieldLoadUnreadable);
    }
    // Only the bytes actually read count.
    return Board_ReadFieldBytes(entry, buffer.data(), size_t(got));
}

int32_t Board_ReadFieldBytes(SFieldInfo& entry, const uint8_t* bytes, size_t size)
{
    entry.panels.clear();
    if (!bytes || size < 1 || int64_t(size) > kFieldFileMaxBytes)
        return Fail(entry, FieldLoadUnreadable);
    std::vector<SFieldCell> cells = Board_DecodeFieldCells(bytes, size);
    // Multiplied in 64 bits, so large dimensions cannot overflow. The sign checks are still
    // needed: -2 x -3 would match six cells.
    int64_t expected = int64_t(entry.width) * int64_t(entry.height);
    if (entry.width < 1 || entry.height < 1 || expected != int64_t(cells.size()))
        return Fail(entry, FieldLoadCellCount);
    entry.panels.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Made in place: a panel's copy allocates its fifteen overlays again.
        CPanel& panel = entry.panels.emplace_back();
        panel.SetBaseKind(cells[i].kind);
        panel.arrows = cells[i].arrows;
        // With several special cells the last one sets the position.
        if (cells[i].kind == PanelSpecial) {
            SVector3 p = Board_CellPosition(int(i), entry.width, entry.height);
            entry.specialX = p.x;
            entry.specialY = p.y;
        }
        panel.card.cardId = 0;
        panel.bomb.present = 0;
        panel.modelVariant = 0;
        panel.StopHop();
    }
    return Board_ValidateField(entry);
}

// Can also run on panels that are already built, so it checks the count again. A field refused for
// its homes or panels keeps its panels.
int32_t Board_ValidateField(SFieldInfo& entry)
{
    if (entry.panels.empty() ||
        int64_t(entry.panels.size()) != int64_t(entry.width) * int64_t(entry.height))
        return Fail(entry, FieldLoadCellCount);
    int homes = 0;
    int nonEmpty = 0;
    for (CPanel& panel : entry.panels) {
        // Rewritten before counting, so an unknown kind counts as empty.
        if (!Board_IsFileKind(panel.GetBaseKind()))
            panel.SetBaseKind(PanelNone);
        int kind = panel.GetBaseKind();
        if (kind == PanelHome)
            ++homes;
        if (kind != PanelNone && kind != PanelSpecial)
            ++nonEmpty;
    }
    if (homes != 4)
        return Fail(entry, FieldLoadHomeCount);
    // Homes count here too: the four homes need at least eight more panels that are neither empty
    // nor special.
    if (nonEmpty <= 11)
        return Fail(entry, FieldLoadTooFewPanels);
    return 0;
}
