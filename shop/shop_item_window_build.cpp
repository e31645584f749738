/*
 * Creates and destroys the single list window and connects it to the shop scene through function
 * pointers. Building sizes the window before adding tabs and selects the home tab last; releasing
 * first withdraws the label callback and then frees the window.
 */
#include "shop/shop_item_window_build.h"

#include "shell/base/display_state.h"
#include "shell/community_flags.h"
#include "shell/interface_sheets.h"
#include "shop/currency_window.h"
#include "shop/shop_scene.h"
#include "shop/shop_texts.h"
#include "shop/shop_window_setup.h"

std::unique_ptr<CShopItemWindow> g_ShopItemWindow;

namespace {

// The check lets the callback run harmlessly when no window exists.
void RebuildRowLabels()
{
    if (g_ShopItemWindow)
        g_ShopItemWindow->RebuildLabels();
}

} // namespace

void Shop_BuildItemWindow()
{
    // The shop's sheets are loaded with the interface sheets: system, reveal, autumn and winter.
    if (g_ShopSheets.size() == 4) {
        g_ShopSystemTexture = g_ShopSheets[0];
        g_ShopRowBackgroundHalloween = g_ShopSheets[2];
        g_ShopRowBackgroundChristmas = g_ShopSheets[3];
    }
    const SShopRect box = Shop_GetItemWindowRect(g_ResolutionWidth, g_ResolutionHeight);
    // The rows refer to records in g_ShopItems, so that vector must not reallocate while the
    // window lives.
    g_ShopItemWindow = std::make_unique<CShopItemWindow>(g_ShopItems, &g_ShopInput);
    g_ShopItemWindow->SetRect(box.left, box.top, box.right, box.bottom);
    g_ShopItemWindow->SetPadding(20, 30, 20, 20);
    g_ShopItemWindow->Show();
    CShopItemWindowHeader* header = g_ShopItemWindow->GetHeader();
    header->SetTabSize({228, 44});
    for (const SShopTabEntry& tab : Shop_ListTabs(Game_HasStatFlag(22, false)))
        header->AddTab(SShopTab(tab.id, Shop_GetText(tab.labelId), Shop_GetText(tab.tooltipId).text));
    header->SelectTab(SHOP_CATEGORY_HOME);
    g_ShopRowLabelsChanged = RebuildRowLabels;
}

void Shop_ReleaseItemWindow()
{
    // Clears the callback only if it is still this one, leaving another owner's in place.
    if (g_ShopRowLabelsChanged == RebuildRowLabels)
        g_ShopRowLabelsChanged = nullptr;
    g_ShopItemWindow.reset();
}

void Shop_InstallItemWindowCalls()
{
    g_ShopScreenCalls.buildWindows = Shop_BuildItemWindow;
    g_ShopScreenCalls.releaseWindows = Shop_ReleaseItemWindow;
    // The argument is ignored because the window already holds a pointer to g_ShopInput. Its -1
    // for hidden becomes 0, so the scene sees no item.
    g_ShopScreenCalls.updateItemWindow = [](SInputState&) -> int32_t {
        return g_ShopItemWindow ? std::max(0, g_ShopItemWindow->Update()) : 0;
    };
}
