#include "engine/archive/buffered_file_io.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

struct SBufferedFile {
    int fd = -1;
    uint64_t size = 0;
    uint64_t position = 0;
    std::vector<uint8_t> buffer;
    uint64_t bufferStart = 0; // file offset of buffer[0]
    size_t bufferLength = 0;  // valid bytes in the buffer
};

SBufferedFile& FileOf(PHYSFS_Io* io)
{
    return *static_cast<SBufferedFile*>(io->opaque);
}

PHYSFS_sint64 Read(PHYSFS_Io* io, void* out, PHYSFS_uint64 length)
{
    SBufferedFile& f = FileOf(io);
    auto* to = static_cast<uint8_t*>(out);
    uint64_t done = 0;
    while (done < length && f.position < f.size) {
        if (f.position >= f.bufferStart && f.position < f.bufferStart + f.bufferLength) {
            const uint64_t n = std::min<uint64_t>(length - done,
                                                  f.bufferStart + f.bufferLength - f.position);
            std::memcpy(to + done, f.buffer.data() + (f.position - f.bufferStart), size_t(n));
            done += n;
            f.position += n;
            continue;
        }
        // Large reads go straight into the caller's memory; small ones refill the buffer.
        const bool direct = length - done >= kBufferSize;
        const ssize_t got = direct ? pread(f.fd, to + done, size_t(length - done), off_t(f.position))
                                   : pread(f.fd, f.buffer.data(), kBufferSize, off_t(f.position));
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
        }
    }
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

PHYSFS_Io* Make(int fd, uint64_t size);

PHYSFS_Io* Duplicate(PHYSFS_Io* io)
{
    const int fd = dup(FileOf(io).fd);
    if (fd < 0) {
        PHYSFS_setErrorCode(PHYSFS_ERR_IO);
        return nullptr;
    }
    return Make(fd, FileOf(io).size);
}

int Flush(PHYSFS_Io*)
{
    return 1;
}

void Destroy(PHYSFS_Io* io)
{
    auto* f = static_cast<SBufferedFile*>(io->opaque);
    close(f->fd);
    delete f;
    delete io;
}

PHYSFS_Io* Make(int fd, uint64_t size)
{
    auto* f = new SBufferedFile;
    f->fd = fd;
    f->size = size;
    f->buffer.resize(kBufferSize);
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
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    return Make(fd, uint64_t(st.st_size));
}
