// The composed card renders of the match presentation, until it is built (docs/stubs.md).
#pragma once

// Releases every composed card render; they are rebuilt when next drawn.
void View_ReleaseCardRenders();
