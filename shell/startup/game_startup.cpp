#include "shell/startup/game_startup.h"

#include <filesystem>

#include "campaign/story_texts.h"
#include "database/card_def.h"
#include "database/card_label_caches.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "engine/debug_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_decode_ahead.h"
#include "engine/graphics/texture_deferred.h"
#include "frontend/help_line.h"
#include "frontend/title_header.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/state/character_voice_list.h"
#include "match/coop_achievement_rule.h"
#include "match/state/player_voice_lists.h"
#include "matchview/card_textures.h"
#include "online/steam/achievement_hold_back.h"
#include "matchview/match_presentation.h"
#include "matchview/match_view_lifecycle.h"
#include "online/chat.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/win32/headless.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/icon.h"
#include "platform/win32/timers.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "profile/gallery_texts.h"
#include "match/state/battle_state.h"
#include "shell/base/display_state.h"
#include "shell/base/save_backup.h"
#include "shell/base/user_folder.h"
#include "shell/base/window_services.h"
#include "shell/game_globals.h"
#include "shell/startup/match_services.h"
#include "shell/startup/launcher_dialog.h"
#include "shell/startup/match_run.h"
#include "shell/startup/main_loop.h"
#include "shell/startup/message_hooks.h"
#include "shell/save_file.h"
#include "shell/screen_fade.h"
#include "shell/settings_file.h"
#include "shell/startup/device_reset.h"
#include "shell/startup/global_textures.h"
#include "shell/startup/layer_hooks.h"
#include "shell/startup/system_startup.h"
#include "sound/character_voices.h"
#include "shop/inventory/steam_inventory.h"
#include "sound/effect_table.h"
#include "sound/music_player.h"
#include "text/font_slots.h"
#include "text/language.h"
#include "text/launcher_languages.h"
#include "text/text_table.h"
#include "text/window_title.h"

void Game_LoadErrorTexts()
{
    const TextKeyTable keys = {{"ERROR_CAPTION", 849}, {"ERROR_SAVE_TOO_NEW", 850}};
    g_SaveErrorTexts = Text_LoadStringTable("error", keys, "", false);
}

void Game_ApplyResolution()
{
    if (g_Settings.resolutionWidth < 800)
        g_Settings.resolutionWidth = 800;
    if (g_Settings.resolutionHeight < 600)
        g_Settings.resolutionHeight = 600;
    g_ResolutionWidth = g_Settings.resolutionWidth;
    g_ResolutionHeight = g_Settings.resolutionHeight;
    g_AspectRatio = float(g_ResolutionWidth) / float(g_ResolutionHeight);
    g_ScaleX = float(g_ResolutionWidth) / 800.0f;
    g_ScaleY = float(g_ResolutionHeight) / 600.0f;
}

void Game_ApplyScreenMode()
{
    switch (g_ScreenMode) {
    case 1:
        Eng_SetClientSize(g_ResolutionWidth, g_ResolutionHeight);
        Eng_SetWindowCaption(1);
        Eng_SetWindowed(1);
        break;
    case 2:
        Eng_SetClientSize(g_ScreenWidth, g_ScreenHeight);
        Eng_SetWindowCaption(0);
        Eng_SetWindowed(1);
        break;
    default:
        Eng_SetWindowed(0);
        Eng_SetClientSize(g_ResolutionWidth, g_ResolutionHeight);
        break;
    }
}

const std::vector<SDataMount>& Game_GetDataMounts()
{
    static const std::vector<SDataMount> mounts = {
        {"fields", "field"},
        {"customfieldtextures", "field/textures"},
        {"officialfieldtextures", "data/fields.pak"},
        {"ending", "data/ending.pak"},
        {"events", "data/events.pak"},
        {"field", "data/field.pak"},
        {"shop", "data/shop.pak"},
        {"qzaadd", "data/qzaadd.pak"},
        {"srf", "data/srf.pak"},
        {"cards/", "data/cards.pak"},
        {"face/", "data/face.pak"},
        {"units/", "data/units.pak"},
        {"hairs/", "data/hairs.pak"},
        {"hats/", "data/hats.pak"},
        {"fonts", "data/font.pak"},
        {"alphamasks", "data/alphamask.pak"},
        {"pets", "data/pets.pak"},
        {"gallery", "data/gallery.pak"},
        {"shaders", "data/shader.pak"},
        {"animation", "data/animation.pak"},
    };
    return mounts;
}

bool Game_IsCoreArchive(const std::string& source)
{
    return source == "data/define.pak" || source == "data/system.pak" || source == "data/font.pak";
}

namespace {

// One line per archive or folder that is not there, with the path it was looked for at.
bool Game_ReportMount(int result, const char* source, const char* point)
{
    if (result > 0)
        return true;
    Eng_DebugLog("  Not mounted: %s/%s at %s (%s)\n", g_ExeDirectory.c_str(), source, point,
                 g_Game.fileLayer.GetLastError().c_str());
    return false;
}

} // namespace

bool Game_MountData(const char* source, const char* point)
{
    return Game_ReportMount(g_Game.fileLayer.Mount(source, point, true), source, point);
}

void Game_ReportMissingCoreArchive(const char* source)
{
    Eng_ShowMessageBox(MB_ICONSTOP, "Error",
                       "The game cannot start: its data file %s/%s is missing or cannot be read.",
                       g_ExeDirectory.c_str(), source);
    g_ExitCode = 1;
}

bool Game_MountDataArchives()
{
    const char* missingCore = nullptr;
    // The data archives' directories are read when something in them is first asked for; a
    // core archive's at once, so that one the library refuses stops the start-up here.
    for (const SDataMount& mount : Game_GetDataMounts()) {
        const bool core = Game_IsCoreArchive(mount.source);
        const int result = core ? g_Game.fileLayer.Mount(mount.source, mount.point, true)
                                : g_Game.fileLayer.MountWhenAsked(mount.source, mount.point, true);
        if (!Game_ReportMount(result, mount.source, mount.point) && !missingCore && core)
            missingCore = mount.source;
    }
    if (missingCore)
        Game_ReportMissingCoreArchive(missingCore);
    return missingCore == nullptr;
}

namespace {

// What the game main has made before it found a core archive missing, released again.
int Game_AbandonStartup()
{
    Game_ReleaseFadeTexture();
    Game_ReleaseGlobalTextures();
    g_Game.fileLayer.Deinit();
    delete g_SteamNetwork;
    g_SteamNetwork = nullptr;
    g_SteamManager = CSteamManager{};
    Win32_DestroyIcon(g_AppIcon);
    g_AppIcon = nullptr;
    Eng_SetTextureDeferral(false);
    Eng_SetUnseenPictures(false);
    return 1;
}

} // namespace

void Game_ApplyFirstRunResolution()
{
    Game_BuildDisplayModeList();
    int width = 0, height = 0;
    Win32_GetUsableScreenSize(&width, &height);
    SDisplayModeSize size = Game_ChooseFirstRunResolution(g_DisplayModes, width, height);
    if (size.width == g_Settings.resolutionWidth && size.height == g_Settings.resolutionHeight)
        return;
    Eng_DebugLog("  First run: resolution %dx%d, which fits the usable screen of %dx%d\n",
                 size.width, size.height, width, height);
    g_Settings.resolutionWidth = size.width;
    g_Settings.resolutionHeight = size.height;
    Game_SaveSettings();
}

void Game_PreInitialize()
{
    Game_InstallLayerHooks();
    Game_SetUpUserFolder();
    std::error_code error;
    const bool firstRun =
        !std::filesystem::exists(Game_JoinPath(g_SaveFolder, kSettingsFileName), error);
    Game_LoadSettings();
    if (firstRun)
        Game_ApplyFirstRunResolution();
    g_Game.fileLayer.Init();
    // Without the texts of define.pak neither the launcher nor any screen has words to show.
    if (!Game_MountData("data/define.pak", "define")) {
        Game_ReportMissingCoreArchive("data/define.pak");
        g_Game.fileLayer.Deinit();
        Eng_RequestClose();
        return;
    }
    Game_MountData("language", "languages");
    Text_BuildLauncherLanguages();

    if (g_Settings.showLauncher && Game_RunLauncher() == 2) {
        g_Game.fileLayer.Deinit();
        Eng_RequestClose();
        return;
    }

    Game_ApplyResolution();
    Text_ApplyWindowTitle(false);
    Eng_SetFrameRate(60);
    if (g_Settings.fullColourScreen)
        Eng_EnableFullColorScreen();
    if (g_Settings.fullColourTextures)
        Eng_EnableFullColorTextures();
    Win32_GetDesktopSize(&g_ScreenWidth, &g_ScreenHeight);
    Game_ApplyScreenMode();
    Eng_SetShowSystemCursor(0);
    Game_RegisterMessageHooks();
    Eng_SetInitFlags(0x17);

    g_SteamManager = CSteamManager{};
    g_OnlineRecordRead = 0;
    g_SteamNetwork = new QZASteamNetwork;
    // A co-op boss match holds some achievements back; the match's rule says which.
    Net_SetAchievementHoldBack(Match_HoldsBackAchievement);
    Net_InitSteam();
    // The inventory's first list arrives with the first frames, before the main menu asks who
    // owns which pet.
    Shop_GetSteamInventory().UpdateAvailability();
    Shop_GetSteamInventory().RefreshItems();
}

bool Game_StartMainLoop()
{
    const uint32_t startupBegin = timeGetTime();
    // The pictures of the start-up decode on worker threads while it goes on loading; they reach
    // the device in load order, all of them before the first scene.
    Eng_BeginTextureDecodeAhead();
    // Pictures loaded from here on are decoded when first drawn (a match never draws the menus'
    // pictures, a menu none of the fields'), and let go again while unused (picture_residency.h).
    Eng_SetTextureDeferral(true);
    // Without a window nobody sees a picture: none is decoded (their sizes are their files').
    Eng_SetUnseenPictures(Win32_IsHeadless());
    g_AppIcon = Win32_LoadIcon(100);
    if (g_AppIcon)
        Win32_SetWindowIconHandle(Eng_GetWindowHandle(), g_AppIcon);
    if (g_BorderlessMode) {
        g_BorderlessTarget = CTexture::CreateRenderTarget(g_ResolutionWidth, g_ResolutionHeight, false);
        g_BorderlessTarget->SetAsRenderTarget();
    }
    if (!Game_MountData("data/system.pak", "system")) {
        Game_ReportMissingCoreArchive("data/system.pak");
        Eng_EndTextureDecodeAhead();
        Game_AbandonStartup();
        return false;
    }
    Eng_SetWorkingDirectory();

    Game_LoadFadeTexture();
    Game_ResetTransitionFade();
    Game_ShowLoadingFrame();

    if (!Game_MountDataArchives()) {
        Eng_EndTextureDecodeAhead();
        Game_AbandonStartup();
        return false;
    }
    Net_RunSteamCallbacks();
    g_CurrentLanguage = int(g_Settings.language);
    Game_LoadErrorTexts();

    // The match core reaches the subsystems above it through what the start-up wires.
    Game_InstallMatchServices();
    // The match view's upkeep and draw, with a window or without (a run without one skips the draw).
    View_InstallMatchViewLifecycle();
    Eng_LoadVertexShaders();
    Text_LoadFonts();
    Db_BuildOutfitTables();
    Game_InitSystem();
    Db_BuildUnitTable();
    Db_BuildCardTable();
    Text_BuildCardNameLabels();
    Story_LoadStoryTexts();
    Gallery_LoadTexts();
    View_LoadCardFrameTextures();
    Net_RunSteamCallbacks();
    Game_LoadGlobalTextures();
    Snd_InitEffects();
    Snd_LoadStartupVoices();
    Snd_InitMusic();
    Menu_LoadPointerTextures();
    Menu_LoadTitleHeader();
    Menu_LoadHelpTexts();
    Eng_SetBackBufferRenderTarget();
    Net_InitChat();

    g_BeforeDeviceReset = Game_BeforeDeviceReset;
    g_AfterDeviceReset = Game_AfterDeviceReset;
    // Shown, the match's presentation shows what the match asks for; a run without a window keeps
    // the null presentation (docs/match_presentation.md).
    if (!Win32_IsHeadless())
        View_InstallMatchPresentation();

    Eng_EndTextureDecodeAhead();
    Game_InitFrameTimer();
    Eng_DebugLog("  Start-up done, first scene %d after %u ms\n", g_Game.sceneId,
                 timeGetTime() - startupBegin);
    return true;
}

void Game_EndMainLoop()
{
    Net_ReleaseChat();
    Game_ReleaseFadeTexture();
    Menu_ReleasePointerTextures();
    Menu_ReleaseTitleHeader();
    Menu_ClearHelpLine();
    View_ReleaseCardGraphics();
    // A match left by closing the window still holds its subtitle lists, and the last battle its
    // sides'; they go before the device.
    g_PlayerVoiceLists.clear();
    for (SBattleCombatant& c : g_BattleCombatants)
        c.voiceList.reset();
    Snd_ReleaseAllVoices();
    Snd_ShutdownEffects();
    Snd_ShutdownMusic();
    Game_ReleaseGlobalTextures();
    Eng_ReleaseRenderTargets();
    g_Game.fileLayer.Deinit();
    delete g_SteamNetwork;
    g_SteamNetwork = nullptr;
    Net_ShutdownSteam();
    Game_ShutdownSystem();
    Win32_DestroyIcon(g_AppIcon);
    g_AppIcon = nullptr;
    Eng_SetTextureDeferral(false);
    Eng_SetUnseenPictures(false);
}

int Game_RunMainLoop(int, char**)
{
    // A start-up that cannot go on (a core archive missing) has let go of what it took.
    if (!Game_StartMainLoop())
        return 1;
    if (Game_RequestMatchRunFromOptions() && !Game_StartMatchRun())
        PostQuitMessage(2);
    if (Eng_PumpMessages()) {
        do {
            Game_RunFrame();
        } while (Eng_PumpMessages());
    }
    Game_EndMainLoop();
    return 0;
}
