// The sound bank reader on arbitrary bytes: looks up a few names, among them the first stored
// name of the input, so that matched records get read too.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "sound/sound_bank_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string firstName;
    for (size_t i = 4; i < bytes.size() && bytes[i] && firstName.size() < 40; ++i)
        firstName.push_back(bytes[i]);
    const int descriptor = memfd_create("bank", MFD_CLOEXEC);
    if (descriptor < 0)
        return 0;
    if (write(descriptor, bytes.data(), size) == ssize_t(size)) {
        // A small read buffer makes the records cross its edges.
        SSoundBankFile f;
        f.descriptor = descriptor;
        f.size = size;
        f.bufferBytes = 64;
        for (const std::string& name : {firstName, std::string("TITLE.WAV"), std::string("B.WAV")}) {
            SSoundBankClip clip;
            if (Snd_FindBankClip(f, name, clip) && clip.data.size() > size)
                __builtin_trap();
        }
    }
    close(descriptor);
    return 0;
}
