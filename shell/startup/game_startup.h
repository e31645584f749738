// The game's side of the application run: the pre-initialisation before the window exists and the
// game main that starts every subsystem, runs the frame loop and shuts the game down. The
// program's entry installs the two as the engine's game-run hooks (engine/app_shell.h).
#pragma once

#include <string>
#include <vector>

#include "engine/app_shell.h"

// Called by Eng_Run once the lock is held, before the window exists.
void Game_PreInitialize();
// Called by Eng_Run once the engine is up: runs the frame loop and returns when the game ends; a
// result other than 0 is the exit code of a run that could not start.
int Game_RunMainLoop(int argc, char** argv);

// The error texts of the save reader (section "error": ERROR_CAPTION 849, ERROR_SAVE_TOO_NEW 850).
void Game_LoadErrorTexts();
// Resolution from the settings, raised to at least 800 x 600 (also in the settings), with the
// aspect ratio and the 800 x 600 layout scales.
void Game_ApplyResolution();
// A first run (no settings file yet) takes the largest resolution whose window fits the usable
// screen (Game_ChooseFirstRunResolution), and writes it into the new settings file.
void Game_ApplyFirstRunResolution();
// Client size, caption and windowed flag for the screen mode (0 full screen, 1 windowed,
// 2 borderless at the desktop size).
void Game_ApplyScreenMode();
// The data archives and folders of the game main, in mount order: mount point and the archive or
// folder relative to the program's folder.
struct SDataMount {
    const char* point;
    const char* source;
};
const std::vector<SDataMount>& Game_GetDataMounts();
// The archives no screen can be shown without: the texts (data/define.pak), the system pictures
// (data/system.pak) and the fonts (data/font.pak).
bool Game_IsCoreArchive(const std::string& source);
// Mounts an archive or folder of the program's folder; one that cannot be mounted is logged with
// its path, once, and the result is false.
bool Game_MountData(const char* source, const char* point);
// A core archive that cannot be mounted: a message box naming the file; the exit code becomes 1.
void Game_ReportMissingCoreArchive(const char* source);
// Mounts the data archives, in order. A missing one leaves its data missing for the loaders,
// unless it is a core archive: then the box above is shown and the result is false.
bool Game_MountDataArchives();
// The game main's two ends, which Game_RunMainLoop runs around the frame loop: every subsystem
// started (up to the log line "Start-up done"; false when a core archive is missing and the
// start-up was abandoned), and the shutdown in its fixed order. Benchmarks run frames of their
// own between them.
bool Game_StartMainLoop();
void Game_EndMainLoop();
