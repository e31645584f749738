// A character's spoken lines shown as subtitle bubbles on the OpenGL device with the kit's font
// and voice texts: the newest at the anchor, the older ones pushed down without their tails.
#include "database/outfits.h"
#include "database/unit_def.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/interface_sheets.h"
#include "shell/settings_file.h"
#include "shell/texture_registry.h"
#include "sound/character_voices.h"
#include "match/state/character_voice_list.h"
#include "shell/startup/layer_hooks.h"
#include "tests/engine/display/display_fixture.h"
#include "tests/sound/sound_fixture.h"
#include "text/bitmap_font.h"
#include "text/font_slots.h"
#include "text/language.h"

class VoiceBubblesDisplay : public DisplayGraphics {
protected:
    void SetUp() override
    {
        // The subtitles go to the bubble lists through the hooks the start-up installs.
        Game_InstallLayerHooks();
        StartDevice(640, 360);
    }
};

TEST_F(VoiceBubblesDisplay, LinesOfACharacterWithTheirBubbles)
{
    QZAFileOp files;
    files.Mount(testsupport::GameDir() + "/data/font.pak", "fonts", false);
    files.Mount(testsupport::GameDir() + "/data/define.pak", "define", false);
    g_CurrentLanguage = LANGUAGE_ENGLISH;
    g_Fonts.clear();
    Text_LoadFonts();
    Db_BuildOutfitTables();
    Db_BuildUnitTable();
    g_Settings = Game_DefaultSettings();
    g_SoundDeviceOpener = soundtest::OpenOfflineDevice;
    g_SoundBaseFolder = testsupport::GameDir();
    ASSERT_EQ(1, Snd_CreateSoundDevice());
    Snd_LoadStartupVoices();
    g_HudInfoSheet = Game_LoadRegistryTexture("system/game_sys_info"); // the bubbles' skin
    g_ResolutionWidth = 640;
    g_ResolutionHeight = 360;
    g_FrameDeltaMs = 25.0f;

    CQZACharacterVoiceList bubbles(0, 560, 120); // near the right edge: the bubbles flip left
    for (int category : {41, 31, 32}) {
        EXPECT_TRUE(Snd_PlayCharacterVoice(103, category, 1, -1, -1, &bubbles, -1.0f, false));
        Snd_ClearVoiceQueue();
        for (int i = 0; i < 20; ++i)
            bubbles.Update();
    }
    ASSERT_EQ(3u, bubbles.GetBubbles().size());
    ASSERT_TRUE(Eng_BeginScene());
    Eng_ClearColor(0xFF406080u);
    bubbles.Draw();
    Capture();
    Eng_EndScene();
    // A bubble's white frame left of the anchor, its text dark inside it.
    EXPECT_GT(At(540, 135).r, 200);
    int ink = 0;
    for (int x = 300; x < 560; ++x)
        for (int y = 125; y < 150; ++y)
            if (At(x, y).r < 100 && At(x, y).b < 100)
                ++ink;
    EXPECT_GT(ink, 30);

    g_HudInfoSheet = nullptr;
    Snd_ReleaseAllVoices();
    Snd_ShutdownEffects();
    g_SoundDeviceOpener = Ds_CreateDevice;
    g_Fonts.clear();
}
