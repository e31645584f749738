// Stand-in for the lobby browser until the lobby list is built (docs/stubs.md): the transport
// object owns one; it holds nothing yet.
#pragma once

class CQZASteamLobbyBrowser {
public:
    CQZASteamLobbyBrowser() = default;
};
