// A chat packet from a peer, whatever its bytes: read only in its size, its text ends within the
// 600 bytes (at most 599 kept), is valid UTF-8, its kind is 0 or 1, and what is read travels on
// unchanged when it is sent again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/utf8.h"
#include "online/chat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SChatMessage m;
    const bool read = Net_ReadChatPacket(data, size, m);
    if (read != (size == kChatPacketBytes))
        std::abort();
    if (!read)
        return 0;
    if (m.text.size() >= kChatTextBytes || m.text.find('\0') != std::string::npos ||
        Eng_Utf8StripInvalid(m.text) != m.text || (m.kind != 0 && m.kind != 1))
        std::abort();
    const std::vector<uint8_t> again = Net_MakeChatPacket(m);
    SChatMessage back;
    if (!Net_ReadChatPacket(again.data(), again.size(), back) || back.text != m.text || back.slot != m.slot ||
        back.kind != m.kind)
        std::abort();
    return 0;
}
