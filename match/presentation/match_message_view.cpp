/*
 * Routes the message bubble's requests to the installed view, or to a null view that only records
 * them. The null view keeps no state, so a recorded message neither blocks the next one nor runs
 * out.
 */
#include "match/presentation/match_message_view.h"

#include "match/presentation/presentation_calls.h"

namespace {

class CNullMessageView final : public IMatchMessageView {
public:
    void ShowGameMessage(int32_t id, float x, float y, int32_t duration, bool force, int32_t followedPlayer, float lift,
                         const std::string& customText) override
    {
        // A record holds integers, floats and a text, so the arguments are regrouped: force
        // becomes 1 or 0 among the integers, and lift follows x and y.
        Match_RecordPresentationCall(
            {EPresentationCall::GameMessage, {id, duration, force ? 1 : 0, followedPlayer}, {x, y, lift}, customText});
    }
    void SetMessageDuration(int32_t n) override
    {
        Match_RecordPresentationCall({EPresentationCall::MessageDuration, {n}, {}, {}});
    }
    void ShowFieldEventMessage(int32_t eventId, float x, float y, int32_t duration, bool force) override
    {
        // Same layout as a game message, but without a followed player, lift or text.
        Match_RecordPresentationCall(
            {EPresentationCall::FieldEventMessage, {eventId, duration, force ? 1 : 0}, {x, y}, {}});
    }
    void HideMessage() override
    {
        Match_RecordPresentationCall({EPresentationCall::HideMessage, {}, {}, {}});
    }
};

CNullMessageView g_NullMessageView;
IMatchMessageView* g_InstalledMessageView = nullptr;

} // namespace

IMatchMessageView& Match_MessageView()
{
    return g_InstalledMessageView ? *g_InstalledMessageView : g_NullMessageView;
}

void Match_InstallMessageView(IMatchMessageView* view)
{
    // The view is not owned; install nullptr before destroying it.
    g_InstalledMessageView = view;
}
