#include "engine/archive/buffered_file_io.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The archive's own stream reads its directory through a large buffer; a duplicate reads one
// entry, which the library asks for in pieces of at most 16 KiB (a stored entry's whole length at
// once), through a buffer of that size: a small entry costs no 64 KiB read.
constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kEntryBufferSize = 16 * 1024;
// The library unpacks every packed byte one read hands it (its unpacker fills a 32 KiB window of
// its own before it copies out what was asked), so a reader that wants an entry's first 4 KiB
// (a picture's headers, most often in its first 512 bytes) paid for 16 KiB or more. A duplicate
// hands out at most this much at its first read and twice as much at each read after one that
// used its whole allowance: a short read, which the library and the archive layer's read both go
// on from.
constexpr uint64_t kFirstEntryAllowance = 512;
// A refill reads as much as the last one served, within the buffer: halved (to this at least)
// after a fill of which reads used half or less, doubled after one used to three quarters or
// more. The directory's reads run through the whole buffer and keep it whole; once it is read,
// the archive's stream is asked for one entry's local header at a time, all over the file.
constexpr size_t kLeastFill = 4096;

// The descriptor, shared by a stream and its duplicates: every read names its offset, so they
// need no descriptor of their own. Closed with the last of them.
struct SSharedFd {
    int fd = -1;
    ~SSharedFd()
    {
        if (fd >= 0)
            close(fd);
    }
};

struct SBufferedFile {
    std::shared_ptr<SSharedFd> file;
    int fd = -1;
    uint64_t size = 0;
    uint64_t position = 0;
    size_t bufferSize = kBufferSize;
    // Made at the first small read: most duplicates read one entry in a few large reads.
    std::unique_ptr<uint8_t[]> buffer;
    uint64_t bufferStart = 0; // file offset of buffer[0]
    size_t bufferLength = 0;  // valid bytes in the buffer
    size_t fill = 0;          // what the next refill reads (0: the whole buffer)
    size_t used = 0;          // the end of what reads took from the buffer since its fill
    uint64_t allowance = 0;   // a duplicate's most bytes for its next read; 0: no limit
};

SBufferedFile& FileOf(PHYSFS_Io* io)
{
    return *static_cast<SBufferedFile*>(io->opaque);
}

PHYSFS_sint64 Read(PHYSFS_Io* io, void* out, PHYSFS_uint64 length)
{
    SBufferedFile& f = FileOf(io);
    auto* to = static_cast<uint8_t*>(out);
    // Most reads of a directory are a field or a name inside the buffer: copied at once.
    if (length > 0 && (f.allowance == 0 || length < f.allowance) && f.position >= f.bufferStart &&
        f.position - f.bufferStart <= f.bufferLength && length <= f.bufferLength - (f.position - f.bufferStart)) {
        std::memcpy(to, f.buffer.get() + (f.position - f.bufferStart), size_t(length));
        f.position += length;
        f.used = std::max(f.used, size_t(f.position - f.bufferStart));
        return PHYSFS_sint64(length);
    }
    const bool limited = f.allowance > 0 && length >= f.allowance;
    if (limited)
        length = f.allowance;
    uint64_t done = 0;
    while (done < length && f.position < f.size) {
        if (f.position >= f.bufferStart && f.position < f.bufferStart + f.bufferLength) {
            const uint64_t n = std::min<uint64_t>(length - done,
                                                  f.bufferStart + f.bufferLength - f.position);
            std::memcpy(to + done, f.buffer.get() + (f.position - f.bufferStart), size_t(n));
            done += n;
            f.position += n;
            f.used = std::max(f.used, size_t(f.position - f.bufferStart));
            continue;
        }
        // Large reads go straight into the caller's memory; small ones refill the buffer.
        const bool direct = length - done >= f.bufferSize;
        if (!direct && !f.buffer)
            f.buffer.reset(new uint8_t[f.bufferSize]);
        size_t fill = f.bufferSize;
        if (!direct) {
            // Measured against what the last fill got: the library's probes at the file's end
            // (a fill cut short there) are fills used whole.
            const size_t filled = std::min(f.fill, f.bufferLength);
            if (f.fill == 0 || f.bufferLength == 0)
                f.fill = f.bufferSize;
            else if (f.used * 2 <= filled)
                f.fill = std::max(std::min(kLeastFill, f.bufferSize), f.fill / 2);
            else if (f.used * 4 >= filled * 3)
                f.fill = std::min(f.bufferSize, f.fill * 2);
            fill = std::max(f.fill, size_t(length - done));
        }
        const ssize_t got = direct ? pread(f.fd, to + done, size_t(length - done), off_t(f.position))
                                   : pread(f.fd, f.buffer.get(), fill, off_t(f.position));
        if (got < 0) {
            PHYSFS_setErrorCode(PHYSFS_ERR_IO);
            return done > 0 ? PHYSFS_sint64(done) : -1;
        }
        if (got == 0)
            break;
        if (direct) {
            done += uint64_t(got);
            f.position += uint64_t(got);
        } else {
            f.bufferStart = f.position;
            f.bufferLength = size_t(got);
            f.used = 0;
        }
    }
    if (limited && done == length)
        f.allowance *= 2;
    return PHYSFS_sint64(done);
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64)
{
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset)
{
    SBufferedFile& f = FileOf(io);
    if (offset > f.size) {
        PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
        return 0;
    }
    f.position = offset;
    return 1;
}

PHYSFS_sint64 Tell(PHYSFS_Io* io)
{
    return PHYSFS_sint64(FileOf(io).position);
}

PHYSFS_sint64 Length(PHYSFS_Io* io)
{
    return PHYSFS_sint64(FileOf(io).size);
}

PHYSFS_Io* Make(std::shared_ptr<SSharedFd> file, uint64_t size, size_t bufferSize);

PHYSFS_Io* Duplicate(PHYSFS_Io* io)
{
    PHYSFS_Io* copy = Make(FileOf(io).file, FileOf(io).size, kEntryBufferSize);
    FileOf(copy).allowance = kFirstEntryAllowance;
    return copy;
}

int Flush(PHYSFS_Io*)
{
    return 1;
}

void Destroy(PHYSFS_Io* io)
{
    delete static_cast<SBufferedFile*>(io->opaque);
    delete io;
}

PHYSFS_Io* Make(std::shared_ptr<SSharedFd> file, uint64_t size, size_t bufferSize)
{
    auto* f = new SBufferedFile;
    f->bufferSize = bufferSize;
    f->fd = file->fd;
    f->file = std::move(file);
    f->size = size;
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = f;
    io->read = Read;
    io->write = Write;
    io->seek = Seek;
    io->tell = Tell;
    io->length = Length;
    io->duplicate = Duplicate;
    io->flush = Flush;
    io->destroy = Destroy;
    return io;
}

} // namespace

PHYSFS_Io* Eng_OpenBufferedFileIo(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_shared<SSharedFd>();
    file->fd = fd;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    return Make(std::move(file), uint64_t(st.st_size), kBufferSize);
}
