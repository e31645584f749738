// What the match asked its presentation to show, as the null presentation keeps it: one entry per
// call, in order, with the call's kind and its arguments (the integer ones, then the float ones, in
// the order of the call's parameters, and its text). The core's tests read it to see what the
// logic asked for; nothing in the game reads it.
//
// The list keeps at most kMaxPresentationCalls calls: when it is full the older half goes (a whole
// headless match asks for thousands).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class EPresentationCall : uint8_t {
    GameMessage,     // IMatchMessageView::ShowGameMessage
    MessageDuration, // IMatchMessageView::SetMessageDuration
    Popup,           // IMatchPopupView::AddPopup
    Pickup,          // IMatchPickupView::SpawnPickup
    Particle,        // IMatchParticleView::SpawnParticle
    DeckPreview,     // IMatchDeckPreviewView::ShowDeckPreview (ints: the cards)

    FieldEventMessage, // IMatchMessageView::ShowFieldEventMessage
    HideMessage,       // IMatchMessageView::HideMessage
    StarConfetti,      // IMatchConfettiView::ShowStarConfetti (ints: the number of stars)
    StageLightsOn,     // IMatchStageLightsView::StartStageLights
    StageLightsOff,    // IMatchStageLightsView::StopStageLights
};

struct SPresentationCall {
    EPresentationCall kind = EPresentationCall::GameMessage;
    std::vector<int32_t> ints;
    std::vector<float> floats;
    std::string text;
};

constexpr size_t kMaxPresentationCalls = 4096;

void Match_RecordPresentationCall(SPresentationCall call);
const std::vector<SPresentationCall>& Match_GetPresentationCalls();
// The calls of one kind, in order.
std::vector<SPresentationCall> Match_ListPresentationCalls(EPresentationCall kind);
void Match_ClearPresentationCalls();
