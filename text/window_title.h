// The localised window title.
#pragma once

// Sets the application name and the caption of an open window to the title of the configured language
// (language 0 for a user language) from the first title map, or from the second when
// `alternative` is set; an entry that is missing leaves the name as it is.
void Text_ApplyWindowTitle(bool alternative);
