/*
 * Runs the opening logos as a small state machine with one step per update. Menu_UpdateSplash
 * initialises on request, reads the input, lets Step advance the state, then either leaves the
 * scene or draws it, and moves both fades on last. Step mostly waits for a fade to end or for the
 * counter to pass a limit, so the fades started here set the pace.
 */
#include "frontend/splash_scene.h"

#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/save_slot_load.h"
#include "frontend/scene_frame.h"
#include "shell/base/display_state.h"
#include "shell/game_globals.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/texture_registry.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"

SSplashState g_Splash;

namespace {

// The counter is raised after Step in the same update, so a new state's first step sees 1. A test
// for more than 260 therefore passes on the 261st step.
void Enter(int32_t state)
{
    g_Splash.state = state;
    g_Splash.counter = 0;
}

// One update's state step; true when the scene has finished.
bool Step()
{
    SSplashState& s = g_Splash;
    switch (s.state) {
    case SPLASH_OPENING:
        // The transition fade is started again on each of the first 200 updates; the state itself
        // ends with the screen fade, not with this count.
        if (s.counter < 200)
            Game_StartTransitionFade(2);
        if (!g_ScreenFade.active) {
            Enter(SPLASH_FIRST_LOGO);
            Snd_PlayEffectWithAnnouncerFallback(78);
        }
        return false;
    case SPLASH_FIRST_LOGO:
        if (s.counter > 260) {
            Enter(SPLASH_FIRST_OUT);
            Game_StartTransitionFade(0);
        }
        return false;
    case SPLASH_FIRST_OUT:
        if (!g_TransitionFade.active) {
            Enter(SPLASH_SECOND_IN);
            Game_StartTransitionFade(2);
            // Effect 78 was started on entering the first logo and is stopped before the second
            // logo's sound begins.
            Snd_StopSystemVoice(78);
            Snd_PlayEffect(77);
        }
        return false;
    case SPLASH_SECOND_IN:
        if (!g_TransitionFade.active)
            Enter(SPLASH_SECOND_LOGO);
        return false;
    case SPLASH_SECOND_LOGO:
        if (s.counter > 100) {
            Enter(SPLASH_CLOSING);
            Game_StartTransitionFade(0);
        }
        return false;
    case SPLASH_CLOSING:
        // Waits for whichever transition fade is running: the one started after the second logo,
        // or one that a click interrupted.
        return !g_TransitionFade.active;
    default:
        return false;
    }
}

} // namespace

void Menu_InitSplash()
{
    SSplashState& s = g_Splash;
    s.counter = 0;
    s.state = SPLASH_OPENING;
    s.nextScene = SCENE_TITLE;
    s.input = SInputState();
    // Both slots are released before loading, so entering the scene again does not leave the
    // earlier textures held.
    Game_ReleaseRegistrySlot(s.logos[0]);
    Game_ReleaseRegistrySlot(s.logos[1]);
    s.logos[0] = Game_LoadRegistryTexture("srf/nollet");
    s.logos[1] = Game_LoadRegistryTexture("srf/harlund");
    Game_StartScreenFade(2);
    // Clearing the request keeps the next update from initialising again.
    g_Game.sceneInit = 0;
}

void Menu_UpdateSplash()
{
    SSplashState& s = g_Splash;
    if (g_Game.sceneInit)
        Menu_InitSplash();
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    // A click starts no fade of its own. Step runs right after it, so the scene ends in this same
    // update unless a transition fade is still active.
    if (s.input.leftButton == INPUT_PRESSED && !g_ScreenFade.active)
        Enter(SPLASH_CLOSING);
    const bool finished = Step();
    ++s.counter;
    // Leaving releases the logos, so the finishing update does not draw.
    if (finished)
        Menu_LeaveSplash();
    else if (Menu_IsDrawingUpdate())
        Menu_DrawSplash();
    Game_UpdateScreenFade();
    Game_UpdateTransitionFade();
}

void Menu_DrawSplash()
{
    const SSplashState& s = g_Splash;
    if (!Menu_BeginSceneFrame(0xFFFFFFFFu))
        return;
    // The picture follows from the state's number: 100 to 120 show the first logo, 200 to 220 the
    // second. A new state's value must respect that split.
    CTexture* logo = s.state >= SPLASH_SECOND_LOGO ? s.logos[1] : s.logos[0];
    const int cx = g_ResolutionWidth / 2, cy = g_ResolutionHeight / 2;
    if (logo)
        logo->DrawRectInclusive(cx - 400, cy - 300, cx + 400, cy + 300, 0.0f, 0, 0, 799, 599,
                                0xFFFFFFFFu, BLEND_ALPHA);
    Game_DrawTransitionFade();
    Game_DrawScreenFade();
    Menu_EndSceneFrame();
}

void Menu_LeaveSplash()
{
    SSplashState& s = g_Splash;
    Game_ReleaseRegistrySlot(s.logos[0]);
    Game_ReleaseRegistrySlot(s.logos[1]);
    g_Game.sceneSubState = 0;
    // The load attempt has its effect here: on success the profile is already in place when the
    // main menu starts.
    s.nextScene = Game_TryLoadLastSaveSlot() ? SCENE_MAIN_MENU : SCENE_TITLE;
    Game_SwitchScene(s.nextScene);
}
