#include "ingame_events/board_event_services.h"

#include "board/panel.h"
#include "engine/random.h"
#include "ingame_events/snow_castle_event.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"

void Evt_InitPanelBombMotion(SPanelBombMotion& motion)
{
    // The draws in the record's order, so that every machine fills it alike.
    motion = SPanelBombMotion();
    motion.x = Eng_RandomFloat(-5.0f, 5.0f);
    motion.y = Eng_RandomFloat(-5.0f, 5.0f);
    motion.z = 0.0f;
    motion.angle = Eng_RandomFloat(0.0f, 360.0f);
    motion.spin = Eng_RandomFloat(0.01f, 0.02f);
    motion.radiusX = Eng_RandomFloat(2.0f, 4.0f);
    motion.radiusY = Eng_RandomFloat(5.0f, 15.0f);
    motion.spare0 = 0.0f;
    motion.frameAngle = Eng_RandomFloat(0.0f, 360.0f);
    motion.countdown = -1;
    motion.grow = 1;
    motion.scale = Eng_RandomFloat(0.66f, 0.74f);
    motion.alpha = 1.0f;
    motion.spare1 = 0.0f;
    motion.spare2 = 0.0f;
}

CQZAGameEvent_SnowCastle* Evt_FindSnowCastleEvent()
{
    if (g_GameMode != GameModeSnowCastle)
        return nullptr;
    return dynamic_cast<CQZAGameEvent_SnowCastle*>(g_GameEventSlots[GameEventSlotSnowCastle]);
}

void Evt_TickPanelSnow(CPanel& panel)
{
    // Only a panel a player can step on holds a pile: the board's holes count idle turns too, but
    // a pile there would never be shown or collected, nor reach a machine that joins later.
    if (g_GameMode != GameModeSnowCastle || !panel.IsPanel() || panel.turnsSinceVisit <= 0)
        return;
    int players = int(g_Players.size());
    if (players < 1)
        return;
    if (panel.turnsSinceVisit % players == 0)
        panel.snow.ChangeLevel(true);
    if ((panel.turnsSinceVisit + 1) % players == 0)
        panel.snow.PrepareNextLevel();
    panel.Wake();
}
