/*
 * Runs one board square: its base kind with temporary changes on top, the card objects, pins and
 * chips on it, its hop and its colour overlays. Methods that start something animated also call
 * Wake, which puts the panel on the per-update pass; without it an idle panel's animation would
 * not advance. Update then moves the active parts on, the hop and the pins at the slower frame
 * rate. Draw shows objects and chips, while DrawOverlays stacks grass, snow and tints above the
 * surface.
 */
#include "board/panel.h"

#include <algorithm>
#include <cmath>

#include "board/awake_panels.h"
#include "engine/random.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"

namespace {

// Hop and pin steps run once per drawn frame, not once per logic update.
bool IsFrameUpdate()
{
    // The clamp avoids a division by zero. With 4 updates per frame, the steps run at counter
    // values 0, 4, 8 and so on.
    int perFrame = g_UpdatesPerFrame < 1 ? 1 : g_UpdatesPerFrame;
    return g_UpdateCounter % perFrame == 0;
}

} // namespace

bool Board_IsPanelKind(int32_t kind)
{
    return (kind >= 1 && kind <= 10) || (kind >= 12 && kind <= 15) || (kind >= 20 && kind <= 29) ||
           kind == 31;
}

// This differs from the real panel kinds both ways: 0, 11, 18 and 30 may stand in a file without
// being panels, while 12 to 15 are panels that no file may hold.
bool Board_IsFileKind(int32_t kind)
{
    return (kind >= 0 && kind <= 11) || kind == 18 || (kind >= 20 && kind <= 31);
}

SPanelKindChange Board_MakeKindChange(int32_t kind, int32_t turns, bool everyTurn)
{
    SPanelKindChange change;
    change.kind = kind;
    change.turnsLeft = turns;
    change.everyTurn = everyTurn ? 1 : 0;
    return change;
}

bool Board_CardHovers(int32_t cardId)
{
    return cardId == 128 || cardId == 2633;
}

void Board_RandomizeCardHover(SPanelBombMotion& hover)
{
    hover.x = Eng_RandomFloat(-5.0f, 5.0f);
    hover.y = Eng_RandomFloat(-5.0f, 5.0f);
    hover.z = 0.0f;
    // The start angles are drawn from the full circle, so several hovering cards do not move in
    // step.
    hover.angle = Eng_RandomFloat(0.0f, 360.0f);
    hover.spin = Eng_RandomFloat(0.01f, 0.02f);
    hover.radiusX = Eng_RandomFloat(2.0f, 4.0f);
    hover.radiusY = Eng_RandomFloat(5.0f, 15.0f);
    hover.spare0 = 0.0f;
    hover.frameAngle = Eng_RandomFloat(0.0f, 360.0f);
    hover.countdown = -1;
    hover.grow = 1;
    hover.scale = Eng_RandomFloat(0.55f, 0.65f);
    hover.alpha = 0.0f;
    hover.spare1 = 0.0f;
    hover.spare2 = 0.0f;
}

CPanel::CPanel() : CQZAGameObject(Board_Vector(0.0f, 0.0f, 0.0f)) {}

// Card objects take their depth from the panel, so position changes, including each hop step, must
// go through here.
void CPanel::SetPosition(const SVector3& position)
{
    CQZAGameObject::SetPosition(position);
    for (CPanelCardObject& object : cardObjects)
        object.SetDepth(position);
}

void CPanel::Wake() const
{
    Board_WakePanel(*this);
}

void CPanel::AddObject(const CPanelCardObject& object)
{
    cardObjects.push_back(object);
    Wake();
}

void CPanel::SetBaseKind(int32_t kind)
{
    // While a temporary change is active the new base kind stays hidden; it shows once the last
    // change is gone. The snow variant follows the base kind at once.
    baseKind = kind;
    if (kindChanges.empty())
        currentKind = kind;
    snow.SetVariantSeed(kind);
}

void CPanel::PushKindChange(const SPanelKindChange& change)
{
    kindChanges.push_back(change);
    currentKind = change.kind;
}

// With base kind 1 and changes to kind 3 for 1 turn and kind 5 for 2 turns, one full countdown
// leaves 5 as the current kind and the next returns to 1. When all is false, only changes marked
// everyTurn lose a turn.
void CPanel::CountDownKindChanges(bool all)
{
    for (size_t i = 0; i < kindChanges.size();) {
        SPanelKindChange& change = kindChanges[i];
        if (all || change.everyTurn) {
            // A count at or above the permanent limit is never lowered, so such a change stays
            // until ClearKindChanges.
            if (change.turnsLeft < kPermanentKindChangeTurns)
                --change.turnsLeft;
            if (change.turnsLeft < 1) {
                // The next change slides into this place, so the index must not advance after an
                // erase.
                kindChanges.erase(kindChanges.begin() + long(i));
                continue;
            }
        }
        ++i;
    }
    currentKind = kindChanges.empty() ? baseKind : kindChanges.back().kind;
}

void CPanel::ClearKindChanges()
{
    kindChanges.clear();
    currentKind = baseKind;
}

int CPanel::CountObjectsWithCard(int32_t cardId) const
{
    return int(std::count_if(cardObjects.begin(), cardObjects.end(),
                             [cardId](const CPanelCardObject& o) { return o.cardId == cardId; }));
}

// Works like the countdown of kind changes but has no permanent value: an object with 1 turn left
// is removed by the next countdown that includes it.
void CPanel::CountDownCardObjects(bool all)
{
    for (size_t i = 0; i < cardObjects.size();) {
        CPanelCardObject& object = cardObjects[i];
        if (all || object.everyTurn) {
            --object.turnsLeft;
            if (object.turnsLeft < 1) {
                cardObjects.erase(cardObjects.begin() + long(i));
                continue;
            }
        }
        ++i;
    }
}

bool CPanel::HasReplaceableCard() const
{
    return card.cardId == 0 || card.cardId == 760 || card.cardId == 2606;
}

// The chip lands up to 12 units from the panel on each axis. No wake is needed, because Update
// does not touch chips.
void CPanel::SpawnChocolateChip(int32_t variant, float chipParam)
{
    SVector3 p = position;
    p.x += Eng_RandomFloat(-12.0f, 12.0f);
    p.y += Eng_RandomFloat(-12.0f, 12.0f);
    p.z += Eng_RandomFloat(-12.0f, 12.0f);
    chips.emplace_back(variant, p, chipParam);
}

// A player has at most one pin here, and adding it again changes nothing. Later pins wait their
// turn, so the one being shown stays.
void CPanel::AddPin(int player)
{
    for (const SPanelPin& pin : pins)
        if (pin.player == player)
            return;
    bool wasEmpty = pins.empty();
    pins.push_back({player, 0.0f});
    if (wasEmpty)
        shownPin = 0;
    Wake();
}

void CPanel::RemovePin(int player)
{
    auto it = std::find_if(pins.begin(), pins.end(),
                           [player](const SPanelPin& pin) { return pin.player == player; });
    if (it == pins.end())
        return;
    pins.erase(it);
    // Erasing shifts the later pins, so the old index could name another pin or none; showing
    // restarts at the first, or at -1 when none is left.
    shownPin = pins.empty() ? -1 : 0;
}

void CPanel::StartColourOverlay(int group, const SHighlightColour& colour)
{
    if (group >= 0 && group < kHighlightGroupCount) {
        // The full set is made at once, so any valid group number can index it from here on.
        if (colourOverlays.empty())
            colourOverlays.assign(kHighlightGroupCount, CPanelColorOverlay());
        colourOverlays[size_t(group)].Start(colour);
        if (group < 32)
            startedOverlays |= 1u << group;
        Wake();
    }
}

// A group that was never started reads from one shared default overlay, so the returned reference
// is valid for any number.
const CPanelColorOverlay& CPanel::ColourOverlay(int group) const
{
    static const CPanelColorOverlay kNotStarted;
    return group >= 0 && size_t(group) < colourOverlays.size() ? colourOverlays[size_t(group)] : kNotStarted;
}

// The group's bit in startedOverlays stays set; the next Update finds the overlay stopped and
// drops it, and until then the panel does not count as idle.
void CPanel::StopColourOverlay(int group)
{
    if (group == -1) {
        for (CPanelColorOverlay& overlay : colourOverlays)
            overlay.Deactivate();
    } else if (group >= 0 && group < int(colourOverlays.size())) {
        colourOverlays[size_t(group)].Deactivate();
    }
}

void CPanel::StartHop(int32_t mode, float speed, float delay)
{
    hopMode = mode;
    hopSpeed = speed;
    hopDelay = delay;
    hopActive = 1;
    // The hop starts from board level, whatever height an earlier hop had reached.
    SVector3 p = position;
    p.z = 0.0f;
    SetPosition(p);
    Wake();
}

void CPanel::StopHop()
{
    hopActive = 0;
    SVector3 p = position;
    p.z = 0.0f;
    SetPosition(p);
}

void CPanel::Update()
{
    if (hopActive && IsFrameUpdate()) {
        if (hopDelay > 0.0f) {
            // The delay is used up at the hop's own speed: a delay of 1 at speed -0.06 lasts 17
            // frame steps.
            hopDelay -= std::fabs(hopSpeed);
        } else {
            SVector3 p = position;
            p.z += hopSpeed;
            // Mode 0 bounces without end: above 4 it pauses and sinks at 0.06, below 0 it rises
            // again at 0.16.
            if (hopMode == 0) {
                if (p.z > 4.0f) {
                    hopDelay = 1.0f;
                    hopSpeed = -0.06f;
                } else if (p.z < 0.0f) {
                    hopSpeed = 0.16f;
                }
            } else if (hopMode == 1) {
                // Mode 1 needs a negative start speed. It dips below -4, pauses, rises and is then
                // held at 0, with hopActive set until StopHop.
                if (p.z < -4.0f) {
                    hopDelay = 0.4f;
                    hopSpeed = 0.06f;
                } else if (p.z > 0.0f) {
                    p.z = 0.0f;
                }
            }
            SetPosition(p);
        }
    }
    if (grass.IsActive())
        grass.Update();
    if (snow.IsActive())
        snow.Update();
    // Held by value: each is exactly a card object, whose update is called directly.
    for (CPanelCardObject& object : cardObjects)
        object.CPanelCardObject::Update();
    if (startedOverlays != 0) {
        // The started groups' bits from the lowest up: the same order as a walk over all groups.
        uint32_t stillActive = 0;
        const size_t groups = colourOverlays.size();
        // Each round clears the lowest set bit, so bits 1 and 4 take two rounds instead of a walk
        // over all groups.
        for (uint32_t bits = startedOverlays; bits != 0; bits &= bits - 1) {
            const unsigned group = unsigned(__builtin_ctz(bits));
            if (group >= groups)
                break;
            CPanelColorOverlay& overlay = colourOverlays[group];
            // Checked before the overlay's update, so one that ends during that update keeps its
            // bit for one more pass.
            if (overlay.IsActive()) {
                overlay.Update();
                stillActive |= 1u << group;
            }
        }
        startedOverlays = stillActive;
    }
    if (!pins.empty() && IsFrameUpdate()) {
        if (shownPin < 0 || shownPin >= int(pins.size()))
            shownPin = 0;
        SPanelPin& shown = pins[size_t(shownPin)];
        shown.seconds += g_FrameDeltaMs / 1000.0f;
        if (shown.seconds >= 2.5f) {
            ++shownPin;
            if (shownPin >= int(pins.size())) {
                shownPin = 0;
                // All clocks restart together after the last pin. Otherwise a pin already at 2.5
                // seconds would be passed over after a single frame step on the next round.
                for (SPanelPin& pin : pins)
                    pin.seconds = 0.0f;
            }
        }
    }
}

void CPanel::Draw()
{
    for (CPanelCardObject& object : cardObjects)
        object.Draw();
    for (CQZAGameObject_ChocolateChip& chip : chips)
        chip.Draw();
}

void CPanel::DrawOverlays()
{
    // Each active surface lies slightly higher than the one before, so they do not fight for the
    // same depth: grass at 0.06, snow at 0.07, then the overlays. With groups 0 and 5 active,
    // these lie at 0.08 and 0.09.
    SVector3 p = position;
    p.z += 0.06f;
    if (grass.IsActive())
        grass.Draw(p);
    p.z += 0.01f;
    if (snow.IsActive())
        snow.Draw(Board_Vector(p.x + 0.5f, p.y + 1.0f, p.z));
    for (CPanelColorOverlay& overlay : colourOverlays) {
        if (!overlay.IsActive())
            continue;
        p.z += 0.01f;
        overlay.Draw(p);
    }
}
