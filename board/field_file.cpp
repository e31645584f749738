/*
 * Converts between field cells and their 8-byte records one byte at a time, so the format does not
 * depend on the machine's byte order or on struct padding. Cell order is kept, and a null buffer
 * decodes to no cells.
 */
#include "board/field_file.h"

std::vector<SFieldCell> Board_DecodeFieldCells(const uint8_t* bytes, size_t size)
{
    std::vector<SFieldCell> cells;
    if (!bytes)
        return cells;
    size_t count = size / kFieldCellBytes;
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* c = bytes + i * kFieldCellBytes;
        SFieldCell cell;
        // The low byte comes first: 5, 1, 0, 0 gives 0x105 = 261.
        cell.kind = int32_t(uint32_t(c[0]) | (uint32_t(c[1]) << 8) | (uint32_t(c[2]) << 16) |
                            (uint32_t(c[3]) << 24));
        cell.arrows = c[4];
        cells.push_back(cell);
    }
    return cells;
}

std::string Board_EncodeFieldCells(const std::vector<SFieldCell>& cells)
{
    std::string out;
    out.reserve(cells.size() * kFieldCellBytes);
    for (const SFieldCell& cell : cells) {
        uint32_t k = uint32_t(cell.kind);
        out.push_back(char(k & 0xFF));
        out.push_back(char((k >> 8) & 0xFF));
        out.push_back(char((k >> 16) & 0xFF));
        out.push_back(char((k >> 24) & 0xFF));
        out.push_back(char(cell.arrows));
        // Fills the record to 8 bytes; otherwise the next cell would start at the wrong offset.
        out.append(3, '\0');
    }
    return out;
}
