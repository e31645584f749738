// The application shell: the whole run from the entry point to shutdown.
#pragma once

// Runs the program: pre-initialisation, single-instance lock, window, engine start-up, the game's
// main loop and shutdown. Returns the process exit code.
int Eng_Run(int argc, char** argv);
