// The match view's own upkeep as the match scene drives it: at a match's setup the view loads its
// graphics and empties what it showed; at fixed points of every match update it advances what it
// shows; on the first update of a drawn frame it draws the match scene. matchview implements it
// (matchview/match_view_lifecycle.cpp, the draw in matchview/match_scene_draw.cpp) and the start-up
// installs it in every run: a run without a window updates the view's lists as a shown run does
// and draws nothing (the match scene skips the draw, Game_SkipsMatchDrawing).
//
// Unlike the topics of what the match asks to be shown, the null upkeep records nothing: the match
// calls it every update, and it asks for nothing to be shown.
#pragma once

struct SInputState;

class IMatchViewLifecycle {
public:
    virtual ~IMatchViewLifecycle() = default;

    // The setup's first steps: the match's effect graphics.
    virtual void LoadMatchGraphics() = 0;
    // The setup, with the camera: the pickups, the star confetti and the popups are emptied.
    virtual void ResetMatchView() = 0;
    // The setup in candy mode, after the players' records: the candy slots and their silhouettes.
    virtual void SetUpCandySlots() = 0;

    // Update step 5, after the input is read: the pointer and the stage lights.
    virtual void UpdateAfterInput(const SInputState& input) = 0;
    // Update step 16, before the orbit icons: the pickups, the star confetti, the popups and the
    // message bubble.
    virtual void UpdateShownItems() = 0;
    // Update step 16 on the first update of a frame: the voices' subtitles.
    virtual void UpdateSubtitles() = 0;
    // The popups alone, where a running sequence of the sub-state chain ages them.
    virtual void UpdatePopups() = 0;

    // Leaving the match: the pickups, the star confetti and the popups are emptied, the bubble
    // hidden, the match's effect pictures released and the pointer shown in full again.
    virtual void ReleaseMatchView() = 0;

    // One frame of the match scene.
    virtual void DrawMatchScene() = 0;
};

// The installed upkeep, or the null one (which does nothing).
IMatchViewLifecycle& Match_ViewLifecycle();
// nullptr puts the null one back.
void Match_InstallViewLifecycle(IMatchViewLifecycle* lifecycle);
