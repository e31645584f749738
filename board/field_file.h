// The bytes of a field file (".fld"): one 8-byte cell per panel, row by row, no header.
//
//   offset 0  int32 LE  panel kind
//   offset 4  uint8     direction bits of the panel
//   offset 5  3 bytes   reserved (written as 0, ignored when read)
//
// The width and height are not in the file: they come from the field list. These two functions are
// the only place that knows the layout; the reader of the game and the data kit's writer share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kFieldCellBytes = 8;
// Field files hold 1 to 20000 bytes, so at most 2500 cells.
constexpr int64_t kFieldFileMaxBytes = 20000;
constexpr int kFieldMaxCells = int(kFieldFileMaxBytes / kFieldCellBytes);

struct SFieldCell {
    int32_t kind = 0;
    uint8_t arrows = 0;
};

// Decodes the whole cells of a buffer; bytes after the last whole cell are ignored.
std::vector<SFieldCell> Board_DecodeFieldCells(const uint8_t* bytes, size_t size);
// Encodes cells in file order, reserved bytes zero.
std::string Board_EncodeFieldCells(const std::vector<SFieldCell>& cells);
