/*
 * Routes popups to the installed view, or to a null view that records them. Popups are passed on
 * unchanged: nothing here checks the picture, player or lifetime.
 */
#include "match/presentation/match_popup_view.h"

#include "match/presentation/presentation_calls.h"

namespace {

class CNullPopupView final : public IMatchPopupView {
public:
    void AddPopup(int32_t picture, int32_t value, int32_t player, SVector3 position, int32_t mode, int32_t lifetime,
                  bool lifetimeInMs) override
    {
        // lifetimeInMs is recorded as 1 or 0 right after lifetime, since the number alone does not
        // tell its unit.
        Match_RecordPresentationCall({EPresentationCall::Popup,
                                      {picture, value, player, mode, lifetime, lifetimeInMs ? 1 : 0},
                                      {position.x, position.y, position.z},
                                      {}});
    }
};

CNullPopupView g_NullPopupView;
IMatchPopupView* g_InstalledPopupView = nullptr;

} // namespace

IMatchPopupView& Match_PopupView()
{
    return g_InstalledPopupView ? *g_InstalledPopupView : g_NullPopupView;
}

void Match_InstallPopupView(IMatchPopupView* view)
{
    // The view is not owned; nullptr brings back the null view.
    g_InstalledPopupView = view;
}
