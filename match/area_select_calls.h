// What the turn flow asks of the area selection (the in-match event that lets a local player pick
// panels or players on the board, ingame_events/aoe_select_event.h): to start it and put it on the
// event stack, whether it still runs, and what was picked once it has ended. The start-up installs
// the event's calls (Game_InstallMatchServices, shell/startup/match_services.h); until then no
// selection starts and nothing is picked.
#pragma once

#include <cstdint>
#include <vector>

#include "board/highlight_colour.h"

struct SAreaSelectRequest {
    int32_t player = -1;         // the acting player
    bool pickPlayers = false;    // picks are players standing on the candidates, else panels
    int32_t pickCount = 1;       // the picks that end the selection
    bool cancellable = false;    // a cancel button, and a right click with no picks cancels
    int32_t candidateGroup = 0;  // the highlight group holding the candidate panels
    int32_t displayGroup = 0;    // the highlight group showing the hovered area and the picks
    // The look (SetStyle) when styled: the hovered area's radius and the two tints (the pulse
    // flags are the event's own: the hover pulses, the picks do not).
    bool styled = false;
    int32_t radius = 0;
    SHighlightColour hoverColour;
    SHighlightColour selectedColour;
};

struct SAreaSelectCalls {
    // Starts the selection and pushes it on the event stack; false when there is none to start.
    bool (*start)(const SAreaSelectRequest& request) = nullptr;
    bool (*isActive)() = nullptr;
    // The picks in the order made: panels, or player indices when picking players; empty when
    // cancelled.
    std::vector<int32_t> (*picks)() = nullptr;
};

void Match_SetAreaSelectCalls(const SAreaSelectCalls& calls);
bool Match_StartAreaSelect(const SAreaSelectRequest& request);
bool Match_IsAreaSelectActive();
std::vector<int32_t> Match_GetAreaSelectPicks();
