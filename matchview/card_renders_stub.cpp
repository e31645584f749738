#include "matchview/card_renders_stub.h"

// Weak, so that the presentation's own definition wins. There are no renders yet.
__attribute__((weak)) void View_ReleaseCardRenders()
{
}
