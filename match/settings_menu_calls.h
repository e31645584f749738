// What the match asks of the settings menu, which the pause menu opens over the match: whether it
// is open, opening it (and holding the click that opened it, so that the menu does not take it as
// its own), its update and its drawing while it is open over the paused match, closing it when a
// seat request closes the pause menu. The start-up installs the settings screen's
// (Game_InstallMatchServices, shell/startup/match_services.h); unset, the menu is never open and
// opening, updating, drawing or closing it does nothing.
#pragma once

struct SSettingsMenuCalls {
    bool (*isOpen)() = nullptr;
    void (*open)() = nullptr;
    void (*holdOpeningClick)() = nullptr;
    // One update: its own input read and acted on (the menu may close itself).
    void (*update)() = nullptr;
    // Its picture over the match's frame, as one scene of its own.
    void (*draw)() = nullptr;
    void (*close)() = nullptr;
};

void Match_SetSettingsMenuCalls(const SSettingsMenuCalls& calls);
bool Match_IsSettingsMenuOpen();
void Match_OpenSettingsMenu();
void Match_HoldSettingsMenuClick();
void Match_UpdateSettingsMenu();
void Match_DrawSettingsMenu();
void Match_CloseSettingsMenu();
