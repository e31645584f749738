/*
 * Joins the event banner strip and the season texts to the front end by filling two tables of
 * callbacks at installation. The strip's figure is one object kept between draws, so its graphics
 * are loaded again only when the looks it is asked to show differ from those it holds or after it
 * was cleared.
 */
#include "frontend/event_banner_services.h"

#include <vector>

#include "campaign/campaign_texts.h"
#include "engine/graphics/render_states.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_character.h"
#include "frontend/ui/label_button.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "seasonal/event_banner_strip.h"
#include "seasonal/event_banners.h"

namespace {

// The strip's figure, loaded again whenever the strip shows other looks.
CMenuCharacter figure;

// The strip's figure: mirrored (the source drawn right to left) into the square.
void DrawFigure(const std::vector<SUnitLookEntry>& looks, int left, int top, int right, int bottom, uint32_t colour)
{
    // The sizes are compared first because std::equal reads as many entries from the figure's list
    // as looks has, and would run past the end of a shorter one.
    if (figure.GetLooks().size() != looks.size() ||
        !std::equal(looks.begin(), looks.end(), figure.GetLooks().begin(), [](const SUnitLookEntry& a, const SUnitLookEntry& b) {
            return a.unitId == b.unitId && a.look == b.look;
        })) {
        std::vector<SUnitLookEntry> copy = looks;
        figure.SetLooks(copy, 1);
    }
    figure.Draw({255, 0, 0, 255}, {left, top, right, bottom}, -1, colour, BLEND_ALPHA, 0, false);
}

void DrawButton(int style, int x, int y, float scale, uint32_t colour, uint32_t secondColour)
{
    CQZALabelButton* b = Menu_GetSharedLabelButton(style);
    if (!b)
        return;
    b->SetPosition(float(x), float(y));
    b->SetScale(scale);
    b->SetColor(colour);
    b->SetCaptionColor(secondColour);
    b->Draw();
}

// A key that is not in the menu's table gives an empty string, and no text is looked up.
std::string MenuText(const char* key)
{
    const TextKeyTable& keys = Menu_GetMenuTextKeys();
    auto it = keys.find(key);
    return it == keys.end() ? std::string() : Menu_GetMenuString(it->second);
}

} // namespace

void Menu_ClearEventBannerFigure()
{
    figure.Clear();
}

void Menu_InstallEventBannerServices()
{
    g_BannerStripServices.drawFigure = DrawFigure;
    g_BannerStripServices.drawButton = DrawButton;
    g_BannerStripServices.startStory = Menu_StartStory;
    g_SeasonTextServices.menuText = MenuText;
    g_SeasonTextServices.campaignText = Story_GetCampaignText;
}
