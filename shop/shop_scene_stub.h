// Stand-in for the shop scene until the shop is built (docs/stubs.md).
#pragma once

void Shop_UpdateShopScene();
