// Reading a field file into a field entry's panels, and validating the result. The outcome is
// recorded in the entry's loadError (EFieldLoadError); an entry that failed keeps its code and can
// never become a match's board (Board_IsFieldPlayable).
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/field_info.h"

// Reads entry.fldPath through the archive layer. Needs width, height and fldPath set and no
// panels. 0 on success, -1 with loadError set. A file that cannot be opened, has a size outside
// 1..20000 bytes or yields nothing gives 3 and no panels.
int32_t Board_ReadFieldFile(SFieldInfo& entry);
// The same from bytes already read: only the bytes given are used. A cell count that differs from
// width x height (or a width or height below 1) gives 4 and no panels.
int32_t Board_ReadFieldBytes(SFieldInfo& entry, const uint8_t* bytes, size_t size);
// Rewrites kinds a file may not hold to 0 and checks the homes and panels: 0 or -1 with loadError
// 4, 5 or 6.
int32_t Board_ValidateField(SFieldInfo& entry);
