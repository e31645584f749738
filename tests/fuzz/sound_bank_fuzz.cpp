// The sound bank reader on arbitrary bytes: looks up a few names, among them the first stored
// name of the input, so that matched records get read too.
#include <cstdint>
#include <cstdio>
#include <string>

#include "sound/sound_bank_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0; // fmemopen refuses an empty buffer; the unit tests cover an empty bank
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string firstName;
    for (size_t i = 4; i < bytes.size() && bytes[i] && firstName.size() < 40; ++i)
        firstName.push_back(bytes[i]);
    std::FILE* f = fmemopen(bytes.data(), size, "rb");
    if (!f)
        return 0;
    for (const std::string& name : {firstName, std::string("TITLE.WAV"), std::string("B.WAV")}) {
        SSoundBankClip clip;
        if (Snd_FindBankClip(f, name, clip) && clip.data.size() > size)
            __builtin_trap();
    }
    std::fclose(f);
    return 0;
}
