#include "matchview/board_centre_stub.h"

// Weak, so that the board drawing's own wins; the middle of a 1280 x 720 screen.
__attribute__((weak)) int32_t g_BoardCentreScreenPos[2] = {640, 360};
