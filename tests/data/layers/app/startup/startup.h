// Start-up and the main loop.
#pragma once

void App_Run();
