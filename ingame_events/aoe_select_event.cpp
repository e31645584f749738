/*
 * Turns mouse input into a list of picks on the board, one update at a time, until the event ends
 * itself. Start stores the settings and resets the picks, SetStyle may then replace the default
 * look, and Update does the work while the stage is 0. The candidates are read afresh from one
 * highlight group, while the hover area and the tints of the picks share a second one, so clearing
 * or resetting that second group means tinting the picks again. A pick is a panel index or a
 * player index depending on m_PickPlayers, and code that needs a panel has to convert it.
 */
#include "ingame_events/aoe_select_event.h"

#include <algorithm>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "engine/debug_log.h"
#include "match/area_select_calls.h"
#include "match/match_scene.h"
#include "match/routes.h"
#include "match/state/click_guard.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "shell/base/display_state.h"
#include "sound/effect_table.h"

namespace {

constexpr int32_t kCancelMenuText = 605; // "MENU_BUTTON_CANCEL"
constexpr int kSoundPick = 1;
constexpr int kSoundCancel = 2;

void CopyColour(float out[4], float a, float r, float g, float b)
{
    out[0] = a;
    out[1] = r;
    out[2] = g;
    out[3] = b;
}

SHighlightColour Tint(const float c[4], bool pulse)
{
    return Board_MakeHighlightColour(c[0], c[1], c[2], c[3], pulse);
}

// The smaller of width / 800 and height / 600.
float UiScale()
{
    // At 1600 x 900 this is min(2.0, 1.5) = 1.5, which puts the cancel button 240 pixels below the
    // centre, at y = 690.
    return std::min(float(g_ResolutionWidth) / 800.0f, float(g_ResolutionHeight) / 600.0f);
}

bool IsBoardPanel(int32_t panel)
{
    // The sign is tested before the cast; MarkSelected passes -1 for a pick whose player can't be
    // found.
    return panel >= 0 && size_t(panel) < g_Board.panels.size();
}

CQZAGameEvent_AoESelect* SlotEvent()
{
    // Null both for an empty slot and for an event of another type, so callers test the result.
    return dynamic_cast<CQZAGameEvent_AoESelect*>(g_GameEventSlots[GameEventSlotAoESelect]);
}

} // namespace

CQZAGameEvent_AoESelect::CQZAGameEvent_AoESelect()
{
    SEventButtonLook look;
    look.menuTextId = kCancelMenuText;
    look.captionScale = 1.0f;
    look.dimmedColour = 0xFF606060u;
    look.skin = 0;
    look.x = float(g_ResolutionWidth / 2);
    look.y = float(g_ResolutionHeight / 2 + int(160.0f * UiScale())); // whole pixels
    look.scale = 1.4f;
    look.pulseClock = &g_MatchFrameCounter;
    look.pulseFactor = 0.2f;
    // May be null, which is why Update and Draw test it. The place is worked out from the
    // resolution at construction, and Start does not renew it.
    m_CancelButton = Evt_MakeEventButton(look);
}

CQZAGameEvent_AoESelect::~CQZAGameEvent_AoESelect() = default;

std::vector<int32_t> CQZAGameEvent_AoESelect::Candidates() const
{
    // The group's list is copied: a highlight change during the update may replace it.
    const SHighlightGroup* group = Board_GetHighlightGroup(m_CandidateGroup);
    return group ? Board_GetGroupPanelList(*group) : std::vector<int32_t>();
}

int32_t CQZAGameEvent_AoESelect::TargetOnPanel(int32_t panel) const
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CInGamePlayer& p = g_Players[i];
        // Players without hit points are passed over, and of several on one panel the lowest index
        // wins.
        if (int32_t(i) != m_Player && p.hp > 0 && p.panel == panel)
            return int32_t(i);
    }
    return -1;
}

bool CQZAGameEvent_AoESelect::ContainsPanel(int32_t panel) const
{
    for (int32_t pick : m_Picks) {
        // A picked player is compared by the panel they stand on now, so the answer follows them
        // if they move.
        if (!m_PickPlayers) {
            if (pick == panel)
                return true;
        } else if (const CInGamePlayer* p = Match_GetPlayer(pick); p && p->panel == panel) {
            return true;
        }
    }
    return false;
}

void CQZAGameEvent_AoESelect::HighlightArea(int32_t panel)
{
    Board_SetHighlightGroup(m_DisplayGroup, Board_CollectPanelsInArea(AreaSquare, panel, m_Radius, -1), true,
                            false, Tint(m_HoverColour, true));
    // The picks live in the group just set, so they are tinted after the area, not before it.
    MarkSelected();
}

void CQZAGameEvent_AoESelect::MarkSelected()
{
    const SHighlightColour tint = Tint(m_SelectedColour, false);
    for (int32_t pick : m_Picks) {
        int32_t panel = pick;
        if (m_PickPlayers) {
            const CInGamePlayer* p = Match_GetPlayer(pick);
            panel = p ? p->panel : -1;
        }
        if (IsBoardPanel(panel))
            g_Board.panels[size_t(panel)].StartColourOverlay(m_DisplayGroup, tint);
    }
}

void CQZAGameEvent_AoESelect::Start(int32_t player, bool pickPlayers, int32_t pickCount, bool cancellable,
                                    int32_t candidateGroup, int32_t displayGroup)
{
    m_Player = player;
    m_PickPlayers = pickPlayers ? 1 : 0;
    m_PickCount = pickCount;
    m_Cancellable = cancellable ? 1 : 0;
    m_CandidateGroup = candidateGroup;
    m_DisplayGroup = displayGroup;
    // Radius, colours and the input lock all go back to defaults here, so SetStyle and
    // SetInputLocked have an effect only when called after Start.
    m_Radius = 0;
    m_Picks.clear();
    CopyColour(m_HoverColour, 0.5f, 1.0f, 0.22f, 0.16f);
    CopyColour(m_SelectedColour, 0.5f, 1.0f, 0.9f, 0.16f);
    // No panel matches -1, so the first candidate hovered gets its area drawn.
    m_LastHoveredPanel = -1;
    m_InputLocked = 0;
    m_LastPlaces.clear();
    m_LoggedPlaces.clear();

    const std::vector<int32_t> candidates = Candidates();
    if (m_PickPlayers) {
        std::vector<int32_t> players;
        for (int32_t panel : candidates)
            for (size_t i = 0; i < g_Players.size(); ++i)
                if (int32_t(i) != m_Player && g_Players[i].hp > 0 && g_Players[i].panel == panel)
                    players.push_back(int32_t(i));
        View_FocusCameraOnPlayers(players, 1.0f, 0.05f, true);
    } else {
        std::vector<SVector3> points;
        for (int32_t panel : candidates) {
            SVector3 at{};
            if (IsBoardPanel(panel) && Match_GetPanelPos(panel, at)) {
                at.z += 20.0f;
                points.push_back(at);
            }
        }
        View_FocusCameraOnPoints(points, 1.0f, 0.05f, true);
    }
    SetStage(0, true);
    m_Active = 1;
}

void CQZAGameEvent_AoESelect::SetStyle(int32_t radius, const SHighlightColour& hoverColour,
                                       const SHighlightColour& selectedColour)
{
    m_Radius = radius;
    std::copy(hoverColour.colour, hoverColour.colour + 4, m_HoverColour);
    std::copy(selectedColour.colour, selectedColour.colour + 4, m_SelectedColour);
}

std::vector<int32_t> CQZAGameEvent_AoESelect::AutoPicks() const
{
    std::vector<int32_t> picks;
    // A negative count would become a huge size_t, so it is raised to 0 and gives no picks. With a
    // count of 2 and two living opponents on the first candidate, both are taken and the second
    // candidate is not looked at. Too few candidates give a shorter list.
    const size_t wanted = size_t(std::max(m_PickCount, 0));
    for (int32_t panel : Candidates()) {
        if (picks.size() >= wanted)
            break;
        if (!m_PickPlayers) {
            picks.push_back(panel);
            continue;
        }
        // The players standing on the panel, by index: the callers read such picks as players.
        for (size_t i = 0; i < g_Players.size() && picks.size() < wanted; ++i)
            if (int32_t(i) != m_Player && g_Players[i].hp > 0 && g_Players[i].panel == panel)
                picks.push_back(int32_t(i));
    }
    return picks;
}

void CQZAGameEvent_AoESelect::Update()
{
    if (m_Stage != 0)
        return;
    const CInGamePlayer* acting = Match_GetPlayer(m_Player);
    if (!acting || acting->controllerKind != kControllerLocalHuman) {
        View_DragCamera();
        return;
    }
    const bool autoPlay = acting->autoPlay != 0;
    if (!autoPlay)
        LogClickablePlaces();
    bool done = false;
    // Set by an undo so that the hover area is redrawn even though the pointer has not moved;
    // otherwise the tint of the pick taken back would stay.
    bool removed = false;

    // Undo and cancel.
    if (m_Input.rightButton == INPUT_PRESSED || (autoPlay && m_Cancellable)) {
        // Auto-play enters here as if the right button were pressed. With no picks it clears
        // m_Cancellable, which lets the last branch of this update fill in the automatic picks.
        // For a person the same step ends the selection with an empty list. An undo works even
        // when the selection can't be cancelled.
        if (!m_Picks.empty()) {
            m_Picks.pop_back();
            removed = true;
        } else if (m_Cancellable) {
            done = true;
            m_Cancellable = 0;
        }
        Snd_PlayEffect(kSoundCancel);
    }

    // Hover and pick.
    const int32_t hovered = m_InputLocked ? -1 : Match_GetPanelUnderCursor();
    // Locked input counts as a pointer off the board: no area and no new pick, while the right
    // click above and the cancel button below still work.
    if (hovered >= 0) {
        const int32_t target = m_PickPlayers ? TargetOnPanel(hovered) : -1;
        bool overCandidate = false;
        for (int32_t candidate : Candidates()) {
            // A panel that already holds a pick no longer counts as a candidate. When picking
            // players this allows one pick per panel by hand: with players 2 and 5 on it, 2 is
            // picked and 5 can't be, whereas AutoPicks may take both.
            if (candidate != hovered || (m_PickPlayers && target < 0) || ContainsPanel(hovered))
                continue;
            overCandidate = true;
            const SHighlightGroup* display = Board_GetHighlightGroup(m_DisplayGroup);
            // The area is set again only if the display group is missing or inactive, the pointer
            // has changed panel, or a pick was just taken back.
            if (!(display && display->active && hovered == m_LastHoveredPanel && !removed))
                HighlightArea(hovered);
            m_LastHoveredPanel = hovered;
            if (m_Input.leftButton == INPUT_PRESSED) {
                m_Picks.push_back(m_PickPlayers ? target : hovered);
                Snd_PlayEffect(kSoundPick);
                // The test is for equality: with a count of 3 the third pick ends the selection.
                // The count therefore has to stay above the number of picks already made.
                if (int32_t(m_Picks.size()) == m_PickCount)
                    done = true;
                else
                    HighlightArea(hovered);
                // The guard's time is not renewed: it lapses at the next update unless it was
                // timed less than 300 ms before.
                g_ClickGuard = 1;
                // The click is used up in the shared input record, so that code reading that
                // record afterwards does not act on it too.
                g_MatchInput.leftButton = INPUT_UP;
            }
            break;
        }
        if (!overCandidate) {
            Board_ClearHighlight(m_DisplayGroup);
            // Clearing the group took the tints of the picks with it, so they are put back.
            MarkSelected();
        }
    } else {
        Board_ClearHighlight(m_DisplayGroup);
        MarkSelected();
    }

    // The cancel button.
    if (m_Cancellable && m_CancelButton) {
        m_CancelButton->Update(m_Input);
        if (m_CancelButton->ConsumeClick()) {
            // Cancelling wins over a pick made earlier in the same update: the list is emptied,
            // and an empty list is how the caller recognises a cancel.
            m_Picks.clear();
            Snd_PlayEffect(kSoundCancel);
            done = true;
        }
    }

    // A person leaves here until something has set done. Auto-play with m_Cancellable at 0 goes on
    // whatever done says, and its automatic picks replace any made by hand.
    if (!autoPlay || m_Cancellable) {
        if (!done) {
            View_DragCamera();
            return;
        }
    } else {
        m_Picks = AutoPicks();
    }
    Board_ClearHighlight(m_DisplayGroup);
    View_ResetCameraPan();
    Deactivate();
}

void CQZAGameEvent_AoESelect::LogClickablePlaces()
{
    std::string places;
    for (int32_t panel : Candidates()) {
        SVector3 at{};
        float screen[2] = {0.0f, 0.0f};
        if ((m_PickPlayers && TargetOnPanel(panel) < 0) || !IsBoardPanel(panel) || !Match_GetPanelPos(panel, at) ||
            !Match_ProjectToScreen(at, screen))
            continue;
        places += " " + std::to_string(panel) + "@" + std::to_string(int(screen[0])) + "," + std::to_string(int(screen[1]));
    }
    // Two equal updates in a row are needed, and a text already logged is not repeated: the places
    // A, A, A, B, B are logged at the second A and the second B.
    const bool still = places == m_LastPlaces;
    m_LastPlaces = places;
    if (!still || places == m_LoggedPlaces || places.empty())
        return;
    m_LoggedPlaces = places;
    Eng_DebugLog("Area selection of player %d: clickable panels%s\n", int(m_Player), places.c_str());
}

void CQZAGameEvent_AoESelect::Draw()
{
    if (m_Cancellable && m_CancelButton)
        m_CancelButton->Draw();
}

std::unique_ptr<CQZAGameEvent_AoESelect> Evt_MakeAoESelect()
{
    return std::make_unique<CQZAGameEvent_AoESelect>();
}

bool Evt_StartAreaSelect(const SAreaSelectRequest& request)
{
    CQZAGameEvent_AoESelect* event = SlotEvent();
    if (!event)
        return false;
    event->Start(request.player, request.pickPlayers, request.pickCount, request.cancellable,
                 request.candidateGroup, request.displayGroup);
    // Has to follow Start, which would overwrite the style with the defaults.
    if (request.styled)
        event->SetStyle(request.radius, request.hoverColour, request.selectedColour);
    g_GameEventStack.push_back(event);
    return true;
}

bool Evt_IsAreaSelectActive()
{
    const CQZAGameEvent_AoESelect* event = SlotEvent();
    return event && event->IsActive();
}

std::vector<int32_t> Evt_GetAreaSelectPicks()
{
    const CQZAGameEvent_AoESelect* event = SlotEvent();
    // An empty list can mean a cancelled selection, one with no picks yet, or no such event in the
    // slot.
    return event ? event->GetSelectedPanels() : std::vector<int32_t>();
}
