// STAND-IN (written by the game start-up's developer; the card label caches replace it): the
// pre-rendered card name labels built once after the card database, until the card label caches
// are built (docs/stubs.md). It does nothing.
#pragma once

void Text_BuildCardNameLabels();
