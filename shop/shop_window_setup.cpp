/*
 * Supplies the item window's rectangle for a screen size and the list of tabs.
 */
#include "shop/shop_window_setup.h"

namespace {

// An even size splits into equal halves around the centre: for w = 1281, 1185 becomes 1186, 593 on
// each side.
int RoundUpEven(int v)
{
    return v % 2 == 0 ? v : v + 1;
}

} // namespace

SShopRect Shop_GetItemWindowRect(int w, int h)
{
    const int bw = RoundUpEven(w - 96), bh = RoundUpEven(h - 236);
    SShopRect r;
    r.left = w / 2 - bw / 2;
    r.right = w / 2 + bw / 2;
    // The window sits 22 px above the middle: h = 720 gives 96 to 580.
    r.top = h / 2 - bh / 2 - 22;
    r.bottom = h / 2 + bh / 2 - 22;
    return r;
}

std::vector<SShopTabEntry> Shop_ListTabs(bool withPigTab)
{
    // Each row holds the tab id, its label text and its tooltip text. Id 9 is not used.
    static const SShopTabEntry kTabs[] = {{0, 761, 797}, {1, 762, 798}, {2, 763, 799},   {3, 764, 800},
                                          {4, 765, 801}, {5, 766, 802}, {6, 767, 803},   {7, 768, 804},
                                          {8, 769, 805}, {10, 770, 806}, {11, 771, 807}, {12, 773, 809}};
    std::vector<SShopTabEntry> tabs;
    for (const SShopTabEntry& tab : kTabs)
        if (tab.id != 7 || withPigTab)
            tabs.push_back(tab);
    return tabs;
}
