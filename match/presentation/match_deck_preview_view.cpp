/*
 * Routes the deck preview to the installed view, falling back to a null view that records the
 * cards. Callers therefore always get a usable reference and need no null test.
 */
#include "match/presentation/match_deck_preview_view.h"

#include "match/presentation/presentation_calls.h"

namespace {

class CNullDeckPreviewView final : public IMatchDeckPreviewView {
public:
    void ShowDeckPreview(const std::vector<int32_t>& cards) override
    {
        Match_RecordPresentationCall({EPresentationCall::DeckPreview, cards, {}, {}});
    }
};

CNullDeckPreviewView g_NullDeckPreviewView;
IMatchDeckPreviewView* g_InstalledDeckPreviewView = nullptr;

} // namespace

IMatchDeckPreviewView& Match_DeckPreviewView()
{
    return g_InstalledDeckPreviewView ? *g_InstalledDeckPreviewView : g_NullDeckPreviewView;
}

void Match_InstallDeckPreviewView(IMatchDeckPreviewView* view)
{
    // The view is not owned and must stay alive while installed.
    g_InstalledDeckPreviewView = view;
}
