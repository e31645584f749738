// The area selection: a local player picks one or more board panels, or players standing on
// panels, out of the candidate panels a highlight group holds, while the square area round the
// hovered candidate is highlighted in another group and the picks are tinted there. It ends when
// the picks reach their number or when the player cancels (a right click with no picks, or the
// cancel button); the caller reads the picks once it is inactive (empty: cancelled). A right
// click takes the last pick back. A player on auto-play never cancels: the selection ends in its
// first update with the first candidates (the first living other players standing on them when
// picking players). For any player but a local human the selection only lets the camera be
// dragged; its caller ends it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/highlight_colour.h"
#include "ingame_events/aoe_select_event_button.h"
#include "match/state/game_event.h"

class CQZAGameEvent_AoESelect : public CQZAGameEvent {
public:
    // Inactive, no picks, zero colours; the cancel button ("MENU_BUTTON_CANCEL") 160 UI-scale
    // pixels below the screen's centre.
    CQZAGameEvent_AoESelect();
    ~CQZAGameEvent_AoESelect() override;

    void Update() override;
    // The cancel button while the selection is cancellable; the board's highlight does the rest.
    void Draw() override;

    // Whether a pick stands on the panel (the picked player's panel when picking players).
    virtual bool ContainsPanel(int32_t panel) const;
    // The area of the radius round the panel in the display group, in the hover tint, pulsing and
    // with nothing else dimmed; then the picks over it.
    virtual void HighlightArea(int32_t panel);
    // Every pick's panel tinted in the selected colour, without pulsing, in the display group.
    virtual void MarkSelected();
    virtual void Start(int32_t player, bool pickPlayers, int32_t pickCount, bool cancellable,
                       int32_t candidateGroup, int32_t displayGroup);
    virtual std::vector<int32_t> GetSelectedPanels() const { return m_Picks; }
    virtual void SetPickCount(int32_t n) { m_PickCount = n; }
    virtual void SetStyle(int32_t radius, const SHighlightColour& hoverColour,
                          const SHighlightColour& selectedColour);
    virtual void SetInputLocked(bool locked) { m_InputLocked = locked ? 1 : 0; }

    // The candidate panels: the candidate group's list (empty without the group).
    std::vector<int32_t> Candidates() const;
    // The first player by index, other than the acting one, with hit points, on the panel; -1.
    int32_t TargetOnPanel(int32_t panel) const;

    int32_t m_Player = -1;
    std::vector<int32_t> m_Picks;
    uint8_t m_PickPlayers = 0;
    int32_t m_PickCount = 0;
    uint8_t m_Cancellable = 0;
    int32_t m_CandidateGroup = 0;
    int32_t m_DisplayGroup = 0;
    int32_t m_Radius = 0;
    float m_HoverColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};    // alpha, red, green, blue
    float m_SelectedColour[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // alpha, red, green, blue
    std::unique_ptr<IEventButton> m_CancelButton;         // null without a button maker
    int32_t m_LastHoveredPanel = -1;
    uint8_t m_InputLocked = 0;

private:
    // The auto-play picks: the first candidates, or in pick-players mode the players standing on
    // them, as many as the pick count.
    std::vector<int32_t> AutoPicks() const;
    // For a person here: the candidates' screen places ("panel@x,y"), logged once the camera has
    // come to rest on them (the same places two updates running) and again whenever they move.
    void LogClickablePlaces();
    std::string m_LastPlaces, m_LoggedPlaces;
};

std::unique_ptr<CQZAGameEvent_AoESelect> Evt_MakeAoESelect();

struct SAreaSelectRequest;
// The match's calls (match/area_select_calls.h) on the area selection of the event slots: start
// it (with the request's style) and push it, whether it runs, its picks.
bool Evt_StartAreaSelect(const SAreaSelectRequest& request);
bool Evt_IsAreaSelectActive();
std::vector<int32_t> Evt_GetAreaSelectPicks();
