// What the match asks of the settings menu, which the pause menu opens over the match: whether it
// is open, opening it (and holding the click that opened it, so that the menu does not take it as
// its own), closing it when a seat request closes the pause menu. The start-up installs the
// settings screen's (Game_InstallMatchServices, shell/startup/match_services.h); unset, the menu
// is never open and opening or closing it does nothing.
#pragma once

struct SSettingsMenuCalls {
    bool (*isOpen)() = nullptr;
    void (*open)() = nullptr;
    void (*holdOpeningClick)() = nullptr;
    void (*close)() = nullptr;
};

void Match_SetSettingsMenuCalls(const SSettingsMenuCalls& calls);
bool Match_IsSettingsMenuOpen();
void Match_OpenSettingsMenu();
void Match_HoldSettingsMenuClick();
void Match_CloseSettingsMenu();
