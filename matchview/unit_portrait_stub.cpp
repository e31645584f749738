#include "matchview/unit_portrait_stub.h"

// Weak, so that the prompt's own drawing wins once it exists. Draws nothing.
__attribute__((weak)) void View_DrawUnitPortrait(int, int, int, int, int, int, uint32_t, uint32_t)
{
}
