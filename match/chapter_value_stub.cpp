#include "match/chapter_value_stub.h"

// Weak, so that the turn flow's own wins.
__attribute__((weak)) int32_t g_ChapterValueBase = 0;
