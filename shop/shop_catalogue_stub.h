// Stand-in for the shop catalogue that the texture registry's start-up builds, until the shop is
// built (docs/stubs.md): the catalogue stays empty.
#pragma once

void Shop_BuildCatalogue();
