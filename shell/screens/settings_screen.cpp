/*
 * Runs the settings screen: each update reads the input, lists the clickable rectangles of the
 * current page, finds the one under the pointer and runs its action, which mostly writes straight
 * into g_Settings. The same state and click code serve a scene, which waits for fades on entry and
 * exit, and a menu over a match, which opens and closes at once; menuOpen tells them apart. The
 * announcer and voice lists are built on opening, before the pages read them. Both ways of leaving
 * end in Game_CloseSettingsMenu, which saves the settings and applies the sound changes.
 */
#include "shell/screens/settings_screen.h"

#include <functional>

#include "engine/debug_log.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/menu_snowfall.h"
#include "frontend/ui/mouse_pointer.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "shell/screen_fade.h"
#include "shell/settings_file.h"
#include "sound/character_voices.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/font_slots.h"
#include "text/screen_sections.h"

SSettingsScreen g_SettingsScreen;
uint8_t& g_SettingsMenuOpen = g_SettingsScreen.menuOpen;
TextStringTable g_SettingsStrings;
TextObjectMap g_SettingsTexts;

namespace {

// One clickable rectangle, in pixels from the middle of the screen, with the hover id it reports
// and the action a press runs. clickSound is off where effect 1 would mix with a sample, music or
// another effect, and for the item that does nothing.
struct SItem {
    int left, right, top, bottom;
    int hover;
    std::function<void()> click;
    bool clickSound = true; // effect 1
};

const int kTabX[4][2] = {{-359, -187}, {-177, -5}, {5, 177}, {187, 359}};

void Set(uint8_t& field, uint8_t value)
{
    field = value;
}

int PageOf(int position)
{
    return position / 4;
}

// The empty case is needed because count - 1 would wrap round in an unsigned type. 4 entries give
// page 0, 5 give page 1.
int LastPage(size_t count)
{
    return count == 0 ? 0 : int(count - 1) / 4;
}

int VoiceIndexOfChoice(int32_t unit)
{
    return Snd_GetVoiceIndexForUnit(unit);
}

// A sample line of a character at a level: its loudest line at 9, a middle one from 3, a quiet
// one below.
void PlayCharacterSample(int32_t unit, int level)
{
    // Levels 9, 3 to 8 and 0 to 2 pick the three categories; clip stays -1 except for
    // kVoiceAltUnit, which has categories of its own and uses clip 0.
    int category = level == 9 ? 32 : level >= 3 ? 31 : 35;
    int clip = -1;
    if (unit == kVoiceAltUnit) {
        category = level == 9 ? 18 : level >= 3 ? 14 : 19;
        clip = 0;
    }
    Snd_PlayCharacterVoice(unit, category, kVoiceLocalHuman, -1, clip, nullptr, -1.0f, false);
}

void AddOnOff(std::vector<SItem>& items, const int x[2][2], int top, int bottom, uint8_t& field)
{
    // The lambda refers to the field itself, not to the parameter, so it stays valid after this
    // function returns as long as the field lives; the callers pass members of the global
    // g_Settings.
    items.push_back({x[0][0], x[0][1], top, bottom, 0, [&field] { Set(field, 1); }});
    items.push_back({x[1][0], x[1][1], top, bottom, 0, [&field] { Set(field, 0); }});
}

void SystemPage(std::vector<SItem>& items)
{
    // Neighbouring areas overlap by 10 pixels: x = -160 lies in the first and the second, and the
    // later one wins, setting speed 2. The stored speeds run from 1 to 4.
    const int speedX[4][2] = {{-295, -155}, {-165, -25}, {-35, 105}, {95, 235}};
    for (int c = 0; c < 4; ++c)
        items.push_back({speedX[c][0], speedX[c][1], -80, -20, 0,
                         [c] { g_Settings.gameSpeed = uint32_t(c + 1); }});
    const int choiceX[2][2] = {{-295, -115}, {-115, 65}};
    AddOnOff(items, choiceX, 30, 90, g_Settings.computerCharacters);
    items.push_back({choiceX[0][0], choiceX[0][1], 120, 180, 0, [] { g_Settings.profanityFilter = 1; }});
    items.push_back({choiceX[1][0], choiceX[1][1], 120, 180, 0, [] { g_Settings.profanityFilter = 0; }});
}

void ScreenPage(std::vector<SItem>& items)
{
    const int modeX[3][2] = {{-300, -155}, {-148, -3}, {-5, 140}};
    for (int c = 0; c < 3; ++c) {
        if (c == 2 && !g_SettingsScreen.borderlessAvailable) {
            items.push_back({modeX[c][0], modeX[c][1], -87, -27, 0, [] {}, false});
            continue;
        }
        items.push_back({modeX[c][0], modeX[c][1], -87, -27, 0,
                         [c] { g_Settings.screenMode = uint8_t(c); }});
    }
    const int flagX[2][2] = {{-295, -195}, {-175, -75}};
    AddOnOff(items, flagX, 14, 74, g_Settings.fullColourScreen);
    AddOnOff(items, flagX, 116, 176, g_Settings.fullColourTextures);
    // The levels run from 1 to 10, not 0 to 9 as for the volumes. Areas are 30 wide and 25 apart,
    // so x = 37 lies in boxes 1 and 2 and gives 2.
    for (int k = 1; k <= 10; ++k)
        items.push_back({25 * k - 15, 25 * k + 15, 10, 70, 0,
                         [k] { g_Settings.backgroundAnimation = uint8_t(k); }});
}

void SoundPage(std::vector<SItem>& items)
{
    SSettingsScreen& s = g_SettingsScreen;
    for (int row = 0; row < 3; ++row)
        for (int j = 0; j < 10; ++j)
            items.push_back({25 * j - 95, 25 * j - 65, 30 * row - 63, 30 * row - 33, 0,
                             [row, j] {
                                 if (row == 0) {
                                     g_Settings.musicVolume = uint8_t(j);
                                     Snd_ApplyMusicVolume();
                                     // Over a match only the volume changes; track 2 is asked for
                                     // only when the screen is a scene.
                                     if (!g_SettingsScreen.menuOpen)
                                         Snd_PlayMusic(2, true);
                                 } else if (row == 1) {
                                     g_Settings.effectVolume = uint8_t(j);
                                     if (j >= 1) {
                                         // Effects 1, 2 and 4 are the ones this screen plays on
                                         // clicks and 73 is the sample, so the new level is heard
                                         // at once; Game_CloseSettingsMenu calls
                                         // Snd_ApplyEffectVolumes later.
                                         for (int n : {73, 1, 2, 3, 4})
                                             Snd_SetEffectVolume(n);
                                         Snd_PlayEffect(73);
                                     }
                                 } else {
                                     g_Settings.voiceVolume = uint8_t(j);
                                     if (j >= 1)
                                         for (int n = 101; n <= 136; ++n)
                                             Snd_SetEffectVolume(n);
                                     Snd_PlayEffectWithAnnouncerFallback(
                                         int(g_Settings.announcer) + 101);
                                 }
                             },
                             false});
    for (int j = 0; j < 4; ++j) {
        // Four entries a page: page 1, j = 2 is position 6. The drawing uses the same formula, so
        // both must change together.
        const size_t position = size_t(s.announcerPage * 4 + j);
        if (position >= s.announcerChoices.size())
            break;
        const int column = j % 2, row = j / 2;
        const int left = column == 0 ? -295 : -115, right = column == 0 ? -180 : 0;
        items.push_back({left, right, 30 * row + 75, 30 * row + 104, 0,
                         [position] {
                             const int32_t entry = g_SettingsScreen.announcerChoices[position];
                             // Positions 0 to 3 are stored as they are, a character as 4 plus its
                             // voice index, which does not depend on its place in the list. Voice
                             // index 7 is stored as 11 and heard as effect 112.
                             g_Settings.announcer =
                                 uint32_t(position < 4 ? entry : 4 + VoiceIndexOfChoice(entry));
                             Snd_PlayEffectWithAnnouncerFallback(int(g_Settings.announcer) + 101);
                         },
                         false});
    }
    const int muteX[2][2] = {{30, 150}, {160, 280}};
    AddOnOff(items, muteX, 60, 120, g_Settings.muteWhenUnfocused);
    // The arrows exist only when there is more than one page, and they wrap round at both ends.
    if (s.announcerChoices.size() >= 5) {
        items.push_back({-270, -210, 142, 174, 0, [] {
                             SSettingsScreen& t = g_SettingsScreen;
                             t.announcerPage = t.announcerPage == 0
                                                   ? Game_GetSettingsAnnouncerLastPage()
                                                   : t.announcerPage - 1;
                         }});
        items.push_back({-90, -30, 142, 174, 0, [] {
                             SSettingsScreen& t = g_SettingsScreen;
                             t.announcerPage = t.announcerPage >= Game_GetSettingsAnnouncerLastPage()
                                                   ? 0
                                                   : t.announcerPage + 1;
                         }});
    }
}

void VoicePage(std::vector<SItem>& items)
{
    SSettingsScreen& s = g_SettingsScreen;
    for (int k = 0; k < 4; ++k) {
        const size_t position = size_t(s.voicePage * 4 + k);
        if (position >= s.voiceCharacters.size())
            break;
        for (int j = 0; j < 10; ++j)
            items.push_back({25 * j - 145, 25 * j - 115, 30 * k - 63, 30 * k - 33, 0,
                             [position, j] {
                                 const int32_t unit = g_SettingsScreen.voiceCharacters[position];
                                 const int index = Snd_GetVoiceIndexForUnit(unit);
                                 std::vector<uint8_t>& levels = g_Settings.characterVoiceVolumes;
                                 // A unit with no voice index, or one past the end of the stored
                                 // list, is not written to the settings; the call below still gets
                                 // the index and level.
                                 if (index >= 0 && size_t(index) < levels.size())
                                     levels[size_t(index)] = uint8_t(j);
                                 Snd_SetCharacterVoiceVolume(index, j);
                                 PlayCharacterSample(unit, j);
                             },
                             false});
    }
    const int leftX[2][2] = {{-305, -185}, {-175, -55}};
    const int rightX[2][2] = {{31, 151}, {161, 281}};
    AddOnOff(items, leftX, 90, 150, g_Settings.voicesOnlyForMe);
    AddOnOff(items, rightX, 90, 150, g_Settings.showVoiceText);
    AddOnOff(items, leftX, 160, 220, g_Settings.avoidVoiceOverlap);
    if (s.voiceCharacters.size() >= 5) {
        items.push_back({119, 150, -79, -19, 0, [] {
                             SSettingsScreen& t = g_SettingsScreen;
                             t.voicePage = t.voicePage == 0 ? Game_GetSettingsVoiceLastPage()
                                                            : t.voicePage - 1;
                         }});
        items.push_back({119, 150, 1, 61, 0, [] {
                             SSettingsScreen& t = g_SettingsScreen;
                             t.voicePage = t.voicePage >= Game_GetSettingsVoiceLastPage()
                                               ? 0
                                               : t.voicePage + 1;
                         }});
    }
}

// As a menu this closes at once. As a scene it only starts the fade out; Game_UpdateSettingsScene
// does the closing when the fade is no longer active.
void Leave()
{
    SSettingsScreen& s = g_SettingsScreen;
    if (s.menuOpen) {
        Game_CloseSettingsMenu();
        Snd_PlayEffect(2);
        return;
    }
    s.subState = SETTINGS_CLOSING;
    Game_StartScreenFade(0);
    Snd_PlayEffect(2);
}

// What both ways of opening share. Neither menuOpen nor subState is set here, so the caller must
// set them.
void OpenCommon()
{
    SSettingsScreen& s = g_SettingsScreen;
    s.hover = -1;
    s.page = SETTINGS_PAGE_SYSTEM;
    s.input = SInputState{};
    s.borderlessAvailable = Game_IsWindowsVersion6OrLater() ? 1 : 0;
    Game_BuildSettingsVoiceLists();
}

} // namespace

int Game_GetSettingsAnnouncerLastPage()
{
    return LastPage(g_SettingsScreen.announcerChoices.size());
}

int Game_GetSettingsVoiceLastPage()
{
    return LastPage(g_SettingsScreen.voiceCharacters.size());
}

void Game_BuildSettingsVoiceLists()
{
    SSettingsScreen& s = g_SettingsScreen;
    // Kept so that closing can tell whether the announcer sounds need reloading.
    s.announcerAtOpening = int32_t(g_Settings.announcer);
    s.announcerPage = 0;
    s.voicePage = 0;
    s.announcerChoices = {0, 1, 2, 3};
    s.voiceCharacters.clear();
    for (int index = 0; index < kVoiceIndexCount; ++index) {
        const int unit = Snd_GetUnitForVoiceIndex(index);
        if (!Snd_HasCharacterVoices(unit, 1, false) || unit == kDuoUnitY)
            continue;
        s.voiceCharacters.push_back(unit);
        if (unit != kVoiceAltUnit)
            s.announcerChoices.push_back(unit);
    }
    // Opens the announcer list on the page that holds the current choice: position 6 gives page 1.
    // With a built-in set, or when the character is not in the list, page 0 stays.
    if (g_Settings.announcer >= 4)
        for (size_t position = 4; position < s.announcerChoices.size(); ++position)
            if (uint32_t(VoiceIndexOfChoice(s.announcerChoices[position]) + 4) ==
                g_Settings.announcer) {
                s.announcerPage = PageOf(int(position));
                break;
            }
}

void Game_InitSettingsScene()
{
    OpenCommon();
    SSettingsScreen& s = g_SettingsScreen;
    s.menuOpen = 0;
    s.subState = SETTINGS_OPENING;
    Game_StartScreenFade(2);
    Menu_SetMenuTitle(-1);
    Menu_SetMenuTitle(14);
    Menu_SetHelpLine(1, -1, 0);
    g_Game.sceneInit = 0;
}

void Game_OpenSettingsMenu()
{
    OpenCommon();
    g_SettingsScreen.menuOpen = 1;
    g_SettingsScreen.subState = SETTINGS_ACTIVE;
}

bool Game_IsSettingsMenuOpen()
{
    return g_SettingsScreen.menuOpen != 0;
}

// Saves first, then reloads the announcer sounds only if the choice changed. For a menu it ends
// there; for a scene it also hands over to the title.
void Game_CloseSettingsMenu()
{
    SSettingsScreen& s = g_SettingsScreen;
    Game_SaveSettings();
    if (int32_t(g_Settings.announcer) != s.announcerAtOpening) {
        Snd_UnloadAnnouncerSounds();
        Snd_LoadAnnouncerSounds();
    }
    Snd_ApplyEffectVolumes();
    if (s.menuOpen) {
        s.menuOpen = 0;
        return;
    }
    g_Game.previousSceneId = SCENE_SETTINGS;
    g_Game.sceneId = SCENE_TITLE;
    g_Game.sceneInit = 1;
}

bool Game_ApplySettingsInput()
{
    SSettingsScreen& s = g_SettingsScreen;
    s.hover = -1;
    // Kept from frame to frame (cleared, its room kept), so that a frame allocates nothing.
    static std::vector<SItem> items;
    items.clear();
    switch (s.page) {
    case SETTINGS_PAGE_SYSTEM: SystemPage(items); break;
    case SETTINGS_PAGE_SCREEN: ScreenPage(items); break;
    case SETTINGS_PAGE_SOUND: SoundPage(items); break;
    default: VoicePage(items); break;
    }
    // Tabs and the back button are added after the page's items, so they win where areas overlap.
    for (int t = 0; t < 4; ++t)
        items.push_back({kTabX[t][0], kTabX[t][1], -200, -140, kSettingsHoverFirstTab + t, [t] {
                             g_SettingsScreen.page = t;
                             Menu_SetHelpLine(t + 1, -1, 0);
                             Snd_PlayEffect(4);
                         },
                         false});
    items.push_back({220, 344, 241, 294, kSettingsHoverBack, Leave, false});

    const int x = s.input.pointerX - g_ResolutionWidth / 2;
    const int y = s.input.pointerY - g_ResolutionHeight / 2;
    // Points into items, so the vector must not grow or shrink until the click below has run. A
    // tab's action changes the page number, and that page's items are built on the next call.
    const SItem* hit = nullptr;
    for (const SItem& item : items)
        if (item.left < x && x < item.right && item.top < y && y < item.bottom)
            hit = &item;
    if (hit)
        s.hover = hit->hover;

    const bool click = s.input.leftButton == INPUT_PRESSED;
    // Leaving is tested before the ordinary click and returns, so Leave runs once even if the back
    // button and Escape are pressed together.
    if ((hit && click && hit->hover == kSettingsHoverBack) ||
        s.input.rightButton == INPUT_PRESSED || s.input.keyEscape == INPUT_PRESSED) {
        Leave();
        return true;
    }
    if (hit && click) {
        hit->click();
        if (hit->clickSound)
            Snd_PlayEffect(1);
    }
    return false;
}

void Game_UpdateSettingsScene()
{
    SSettingsScreen& s = g_SettingsScreen;
    // sceneInit is acted on only while the menu is closed; with it open over a match the screen
    // must not restart itself as a scene.
    if (g_Game.sceneInit && !s.menuOpen)
        Game_InitSettingsScene();
    Game_ReadMouseState(s.input);
    Game_ReadKeyboardState(s.input);
    Menu_UpdatePointer(s.input);

    if (s.subState == SETTINGS_OPENING && !g_ScreenFade.active) {
        Eng_DebugLog("Settings: shown\n");
        s.subState = SETTINGS_ACTIVE;
    }
    if (s.subState == SETTINGS_ACTIVE) {
        // Read before the input is applied, because leaving clears menuOpen. A menu just closed
        // needs nothing more this update; a scene goes on, to run its fade.
        const bool inGame = s.menuOpen != 0;
        if (Game_ApplySettingsInput() && inGame)
            return;
    }
    if (s.subState == SETTINGS_CLOSING && !g_ScreenFade.active) {
        Game_CloseSettingsMenu();
        Game_UpdateScreenFade();
    } else {
        // The first test on g_UpdatesPerFrame guards the modulo against 0. With 2 updates per
        // frame the scene is drawn on every second update. An open menu is not drawn from here.
        if (!s.menuOpen && (g_UpdatesPerFrame <= 0 || g_UpdateCounter % g_UpdatesPerFrame == 0))
            Game_DrawSettingsScene();
        Game_UpdateScreenFade();
    }
    Menu_UpdateSnowfall(g_Snowfall);
}

const TextKeyTable& Game_GetSettingsKeys()
{
    // The numbers are shared by hand with the sizes chosen in Game_LoadSettingsTexts and with the
    // drawing, which also counts on runs such as 397 to 400 being consecutive.
    static const TextKeyTable keys = {
        {"CONFIG_LABEL_SYSTEM", 390},
        {"CONFIG_LABEL_SCREEN", 391},
        {"CONFIG_LABEL_SOUND", 392},
        {"CONFIG_LABEL_VOICE", 393},
        {"CONFIG_ENABLE", 394},
        {"CONFIG_DISABLE", 395},
        {"CONFIG_SYSTEM_GAMESPEED_LABEL", 396},
        {"CONFIG_SYSTEM_GAMESPEED_SLOW", 397},
        {"CONFIG_SYSTEM_GAMESPEED_NORMAL", 398},
        {"CONFIG_SYSTEM_GAMESPEED_FAST", 399},
        {"CONFIG_SYSTEM_GAMESPEED_SUPERFAST", 400},
        {"CONFIG_SYSTEM_CPU_LABEL", 401},
        {"CONFIG_SYSTEM_CPU_RANDOM", 402},
        {"CONFIG_SYSTEM_CPU_UNIQUE", 403},
        {"CONFIG_SYSTEM_PROFANITYFILTER", 404},
        {"CONFIG_SCREEN_SCREENMODE_LABEL", 405},
        {"CONFIG_SCREEN_SCREENMODE_FULLSCREEN", 406},
        {"CONFIG_SCREEN_SCREENMODE_WINDOWED", 407},
        {"CONFIG_SCREEN_SCREENMODE_BORDERLESS", 408},
        {"CONFIG_SCREEN_FULLCOLORSCREEN_LABEL", 409},
        {"CONFIG_SCREEN_FULLCOLORTEXTURES_LABEL", 410},
        {"CONFIG_SCREEN_BACKGROUNDANIMATION_LABEL", 411},
        {"CONFIG_SCREEN_RESTARTNOTICE", 412},
        {"CONFIG_SOUND_SOUNDVOLUME_LABEL", 413},
        {"CONFIG_SOUND_SOUNDVOLUME_MUSIC", 414},
        {"CONFIG_SOUND_SOUNDVOLUME_EFFECT", 415},
        {"CONFIG_SOUND_SOUNDVOLUME_VOICE", 416},
        {"CONFIG_SOUND_SYSTEMSOUND_LABEL", 417},
        {"CONFIG_SOUND_SYSTEMSOUND_A", 418},
        {"CONFIG_SOUND_SYSTEMSOUND_B", 419},
        {"CONFIG_SOUND_SYSTEMSOUND_C", 420},
        {"CONFIG_SOUND_SYSTEMSOUND_D", 421},
        {"CONFIG_SOUND_FOCUSMUTE_LABEL", 422},
        {"CONFIG_VOICE_CHARACTER_VOLUME", 423},
        {"CONFIG_VOICE_CHARACTER_ONLYME", 424},
        {"CONFIG_VOICE_DISPLAY_TEXT", 425},
        {"CONFIG_VOICE_AVOID_OVERLAP", 426},
    };
    return keys;
}

void Game_LoadSettingsTexts()
{
    g_SettingsStrings = Text_LoadStringTable("config", Game_GetSettingsKeys(), "", false);
    g_SettingsTexts.clear();
    for (const auto& [id, text] : g_SettingsStrings) {
        int font = g_FontSystemLarge, w = 140, h = 34;
        if (id >= 390 && id <= 393) {
            font = g_FontSystemLabels;
            w = 160;
            h = 38;
        } else if (id == 394 || id == 395) {
            w = 92;
        } else if (id == 409) {
            // Narrower than the other headings because another option stands on its right: from
            // -285 a width of 250 ends at -35, before that option's bullet at -29.
            font = g_FontSystemLarger;
            w = 250;
        } else if (id == 396 || id == 401 || id == 404 || id == 405 || id == 410 || id == 411 ||
                   id == 413 || id == 417 || (id >= 422 && id <= 426)) {
            font = g_FontSystemLarger;
            w = 284;
        } else if (id == 406 || id == 407) {
            w = 112;
        } else if (id == 408) {
            w = 274;
        } else if (id == 412) {
            w = 600;
        } else if (id >= 414 && id <= 416) {
            w = 170;
            // The level rows and the announcer rows are 30 pixels apart, so their texts are no
            // taller.
            h = 30;
        } else if (id >= 418 && id <= 421) {
            w = 120;
            h = 30;
        }
        g_SettingsTexts[id] = Text_SetTextObject(font, text, w, h);
    }
}

TEXT_SCREEN_SECTION("config", Game_LoadSettingsTexts);
