// The campaign select's reach into the front end: its reward pop-ups and its header.
#pragma once

void Game_InstallCampaignSelectHooks();
