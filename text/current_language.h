// The language in use for this run: a copy of the settings' language index made by the start-up.
#pragma once

// 0 English, 1 Japanese, 2 Simplified Chinese, 3 Traditional Chinese, 4 Korean, 5 Spanish,
// 6 Brazilian Portuguese, 7 a user language folder.
extern int g_CurrentLanguage;
