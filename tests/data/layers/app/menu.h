// The main menu.
#pragma once

void App_ShowMenu();
