/*
 * Fills the campaign select's table of callbacks with front-end functions, so that screen can
 * open, update and draw the unlock pop-up and its header through the table. Pop-up requests are
 * translated field by field into the front end's own record, and whether one is open is read from
 * g_UnlockPopupActive.
 */
#include "shell/startup/campaign_select_hooks.h"

#include "campaign/campaign_select.h"
#include "frontend/help_line.h"
#include "frontend/screen_records.h"
#include "frontend/title_header.h"
#include "frontend/unlock_popup.h"

namespace {

SUnlockPopup ToUnlockPopup(const SCampaignPopup& c)
{
    // Starts from the initialised record so that fields the campaign does not supply keep their
    // initial values.
    SUnlockPopup p = Menu_InitUnlockPopup();
    p.kind = c.kind;
    p.unitId = c.unitId;
    p.variant = c.third;
    p.firstLook = c.looks[0];
    p.secondLook = c.looks[1];
    p.diceId = c.diceId;
    p.pictureIndex = c.homeMark;
    p.petIds = c.petIds;
    p.headerPicture = c.picture;
    // The entry pairs the unit with its first look; without a unit id there is nothing to pair, so
    // the list is left as initialised.
    if (c.kind == UNLOCK_POPUP_LOOKS && c.unitId != 0)
        p.lookEntries = {{c.unitId, c.looks[0]}};
    return p;
}

} // namespace

void Game_InstallCampaignSelectHooks()
{
    SCampaignSelectHooks hooks;
    hooks.openPopup = [](const SCampaignPopup& popup) { Menu_OpenUnlockPopup(ToUnlockPopup(popup)); };
    hooks.updatePopup = Menu_UpdateUnlockPopup;
    hooks.drawPopup = Menu_DrawUnlockPopup;
    hooks.popupOpen = [] { return g_UnlockPopupActive != 0; };
    hooks.clearPopup = [] { g_UnlockPopupActive = 0; };
    hooks.setHelpLine = [](int id) { Menu_SetHelpLine(id, -1); };
    hooks.setMenuTitle = Menu_SetMenuTitle;
    hooks.drawHeader = [] {
        Menu_DrawTitleHeader(true);
        Menu_DrawHelpLine();
    };
    Story_SetCampaignSelectHooks(hooks);
}
