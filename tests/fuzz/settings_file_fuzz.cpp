// config.dat bytes from outside: the reader must never read past them, never allocate by an
// unchecked count, and what it accepts must come back out of the writer and read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    SSettings settings = Game_DefaultSettings();
    if (!Game_DecodeSettings(bytes, settings))
        return 0;
    if (settings.gameSpeed < 1 || settings.gameSpeed > 4 || settings.screenMode > 2 ||
        settings.language > 7 || settings.characterVoiceVolumes.size() < 32)
        std::abort();
    SSettings again = Game_DefaultSettings();
    std::string written = Game_EncodeSettings(settings);
    if (!Game_DecodeSettings(written, again) || Game_EncodeSettings(again) != written)
        std::abort();
    return 0;
}
