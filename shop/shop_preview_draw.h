// The confirmation's preview of the item over the shop: the banner it stands on, the pictures of
// card packs, discounts, bags and crates, the figures in the looks the item grants, the field in
// 3-D, the avatar with the tossed die, and the pet arriving.
#pragma once

#include <cstdint>

class CCamera;
class CQZATooltip;

// The field preview's camera and the crate contents box; made on first use, released with the
// shop's graphics.
extern CCamera* g_ShopPreviewCamera;
extern CQZATooltip* g_ShopCrateTooltip;

constexpr uint32_t kShopBannerPlain = 0xFFFFCF8Au;
constexpr uint32_t kShopBannerGreen = 0xFFC0FFC0u;
constexpr uint32_t kShopBannerEvent = 0xFF82EA72u;
constexpr uint32_t kShopBannerPet = 0xFFFFB7D4u;

void Shop_DimScreen();
// The banner 240 px high across the screen's middle, with its grey lines at cy -/+ 120.
void Shop_DrawBanner(uint32_t colour);
// The player's avatar into (l, t)-(r, b), mirrored when l > r.
void Shop_DrawAvatar(int l, int t, int r, int b, int pose);
// The die of the item while its toss is in the air.
void Shop_DrawTossedDie(int32_t itemId);
// The preview of item v while its purchase is confirmed.
void Shop_DrawItemPreview(int32_t v);
// The pet the item brings, with the avatar, on its banner (the confirmation and the wait).
void Shop_DrawPetArrival(int32_t v);
// The pet a pet item brings, 0 for other items.
int32_t Shop_GetPreviewPetId(int32_t v);
void Shop_ReleasePreviewDrawing();
