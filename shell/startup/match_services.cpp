#include "shell/startup/match_services.h"

#include "ingame_events/aoe_select_event_button.h"
#include "matchview/effect_sequence_kinds.h"
#include "shell/startup/event_label_buttons.h"
#include "shell/startup/layer_match_services.h"

void Game_InstallMatchServices()
{
    Game_InstallEventMatchServices();
    // The events' buttons, built as the menu screens' captioned buttons.
    Evt_SetEventButtonMaker(&Game_MakeEventLabelButton);
    Game_InstallSeasonalMatchServices();
    Game_InstallOnlineMatchServices(&Game_ApplyRoomResumeSnapshot);
    Game_InstallScreenMatchServices();
    // The effect sequences the match runs, whether or not it is drawn.
    View_InstallEffectSequenceKinds();
}
