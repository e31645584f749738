/*
 * Gives callers a function to link against whose body ignores its arguments.
 */
#include "matchview/snow_counter_stub.h"

void View_DrawSnowCounter(const int*, const int*, int32_t, int32_t, float) {}
