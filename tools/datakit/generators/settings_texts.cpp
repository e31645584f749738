// The settings screen's texts (section "config").
#include "shell/screens/settings_screen.h"
#include "text/language.h"
#include "tools/datakit/text_table_writer.h"

// Builds the English string table of the settings screen: a list of key and text pairs is held
// against the screen's own key list and then added as the section "config". The check comes first,
// so the table is handed over after its keys have been compared. The generator draws nothing and
// reads no source file; the texts are the literals below.
DATAKIT_GENERATOR(settings_texts)
{
    // The first string of a pair is the lookup key and has to stay as it is; the second is the
    // wording a player reads and can be changed freely.
    const std::vector<datakit::TextEntry> en = {
        {"CONFIG_LABEL_SYSTEM", "System"},
        {"CONFIG_LABEL_SCREEN", "Screen"},
        {"CONFIG_LABEL_SOUND", "Sound"},
        {"CONFIG_LABEL_VOICE", "Voice"},
        {"CONFIG_ENABLE", "On"},
        {"CONFIG_DISABLE", "Off"},
        {"CONFIG_SYSTEM_GAMESPEED_LABEL", "Game speed"},
        {"CONFIG_SYSTEM_GAMESPEED_SLOW", "Slow"},
        {"CONFIG_SYSTEM_GAMESPEED_NORMAL", "Normal"},
        {"CONFIG_SYSTEM_GAMESPEED_FAST", "Fast"},
        {"CONFIG_SYSTEM_GAMESPEED_SUPERFAST", "Super fast"},
        {"CONFIG_SYSTEM_CPU_LABEL", "Computer characters"},
        {"CONFIG_SYSTEM_CPU_RANDOM", "Random"},
        {"CONFIG_SYSTEM_CPU_UNIQUE", "Unique"},
        {"CONFIG_SYSTEM_PROFANITYFILTER", "Word filter"},
        {"CONFIG_SCREEN_SCREENMODE_LABEL", "Screen mode"},
        {"CONFIG_SCREEN_SCREENMODE_FULLSCREEN", "Full screen"},
        {"CONFIG_SCREEN_SCREENMODE_WINDOWED", "Window"},
        {"CONFIG_SCREEN_SCREENMODE_BORDERLESS", "Borderless window"},
        {"CONFIG_SCREEN_FULLCOLORSCREEN_LABEL", "Full-colour screen"},
        {"CONFIG_SCREEN_FULLCOLORTEXTURES_LABEL", "Full-colour pictures"},
        {"CONFIG_SCREEN_BACKGROUNDANIMATION_LABEL", "Background motion"},
        {"CONFIG_SCREEN_RESTARTNOTICE", "Screen changes take effect when the game starts again."},
        {"CONFIG_SOUND_SOUNDVOLUME_LABEL", "Volume"},
        {"CONFIG_SOUND_SOUNDVOLUME_MUSIC", "Music"},
        {"CONFIG_SOUND_SOUNDVOLUME_EFFECT", "Effects"},
        {"CONFIG_SOUND_SOUNDVOLUME_VOICE", "Voices"},
        {"CONFIG_SOUND_SYSTEMSOUND_LABEL", "Announcer"},
        {"CONFIG_SOUND_SYSTEMSOUND_A", "Voice A"},
        {"CONFIG_SOUND_SYSTEMSOUND_B", "Voice B"},
        {"CONFIG_SOUND_SYSTEMSOUND_C", "Voice C"},
        {"CONFIG_SOUND_SYSTEMSOUND_D", "Voice D"},
        {"CONFIG_SOUND_FOCUSMUTE_LABEL", "Mute in background"},
        {"CONFIG_VOICE_CHARACTER_VOLUME", "Character voices"},
        {"CONFIG_VOICE_CHARACTER_ONLYME", "Only my character"},
        {"CONFIG_VOICE_DISPLAY_TEXT", "Show voice text"},
        {"CONFIG_VOICE_AVOID_OVERLAP", "One voice at a time"},
    };
    // Game_GetSettingsKeys belongs to the screen, so a key added, renamed or dropped in this list
    // needs the same change there.
    datakit::RequireSameKeys("config", Game_GetSettingsKeys(), en);
    // The table is filed under LANGUAGE_ENGLISH, the one language this generator supplies.
    datakit::AddStringTable(kit, "config", LANGUAGE_ENGLISH, en);
}
