// The platform service's stream reading, whatever bytes come and in whatever pieces: the first
// two bytes choose the pieces the rest is written in and the reader's budget, the rest goes
// through a socket pair into a stream. The frames read are exactly the ones a plain split of the
// bytes finds, none over the cap, and the reader stops at the first length over it.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/steam/service_stream.h"

namespace {

constexpr uint32_t kCap = 4096;

struct SSplit {
    std::vector<std::vector<uint8_t>> frames;
    bool tooLong = false;
};

// The reference: the whole input at once.
SSplit Split(const uint8_t* data, size_t size)
{
    SSplit split;
    size_t at = 0;
    while (size - at >= 4) {
        const uint32_t length = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 |
                                uint32_t(data[at + 2]) << 16 | uint32_t(data[at + 3]) << 24;
        if (length > kCap) {
            split.tooLong = true;
            break;
        }
        if (size - at - 4 < length)
            break;
        split.frames.emplace_back(data + at + 4, data + at + 4 + length);
        at += 4 + length;
    }
    return split;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t piece = 1 + data[0] * 37;
    const size_t budget = 1 + data[1] * 97;
    data += 2;
    size -= 2;
    const SSplit expected = Split(data, size);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        std::abort();
    CServiceStream stream(ends[0], kCap);
    std::vector<std::vector<uint8_t>> frames;
    bool tooLong = false;
    size_t written = 0;
    bool closed = false;
    while (!tooLong) {
        if (written < size) {
            const ssize_t n = write(ends[1], data + written, std::min(piece, size - written));
            if (n > 0)
                written += size_t(n);
        } else if (!closed) {
            close(ends[1]);
            closed = true;
        }
        const bool open = stream.Receive(budget);
        const uint8_t* frame = nullptr;
        uint32_t length = 0;
        for (;;) {
            const CStreamFrameReader::ENext next = stream.Next(&frame, &length);
            if (next == CStreamFrameReader::ENext::None)
                break;
            if (next == CStreamFrameReader::ENext::TooLong) {
                if (length <= kCap)
                    std::abort();
                tooLong = true;
                break;
            }
            if (length > kCap)
                std::abort();
            frames.emplace_back(frame, frame + length);
        }
        if (!open)
            break;
    }
    if (!closed)
        close(ends[1]);
    if (frames != expected.frames || tooLong != expected.tooLong)
        std::abort();
    return 0;
}
