// The per-chapter value's base of the match settings, until the turn flow's start of a chapter
// keeps it (docs/stubs.md): the start of a chapter uses base + chapter div 5 + 1; the match-info
// panel shows it.
#pragma once

#include <cstdint>

extern int32_t g_ChapterValueBase;
