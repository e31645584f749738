/*
 * Lets a zip archive without entries be mounted as an empty, read-only folder. Registration gives
 * the library a table of callbacks; OpenArchive claims a stream only when its end record shows no
 * entries and a zero-size directory. The claimed stream is then held until CloseArchive destroys
 * it, while the callbacks in between give fixed answers without touching it.
 */
#include "engine/archive/empty_archive.h"

#include <physfs.h>

#include <algorithm>
#include <vector>

#include "engine/archive/zip_directory.h"

namespace {

// The archive's own stream is kept until the library closes the archive.
struct SEmptyArchive {
    PHYSFS_Io* io = nullptr;
};

bool HoldsNoEntry(PHYSFS_Io* io)
{
    const PHYSFS_sint64 length = io->length(io);
    if (length <= 0)
        return false;
    // The end record takes 22 bytes and its comment at most 65535, so the last 65557 bytes are
    // enough; a 22-byte file is read whole from offset 0.
    std::vector<uint8_t> tail(size_t(std::min<PHYSFS_sint64>(length, 22 + 0xFFFF)));
    if (!io->seek(io, PHYSFS_uint64(length) - tail.size()) ||
        io->read(io, tail.data(), tail.size()) != PHYSFS_sint64(tail.size()))
        return false;
    SZipEnd end;
    return Eng_FindZipEnd(tail.data(), tail.size(), uint64_t(length), end) && end.entries == 0 &&
           end.directorySize == 0;
}

void* OpenArchive(PHYSFS_Io* io, const char*, int forWrite, int* claimed)
{
    // A refusal leaves the claim flag unset and the stream undestroyed, so the stream stays the
    // caller's.
    if (forWrite || !io || !HoldsNoEntry(io)) {
        PHYSFS_setErrorCode(PHYSFS_ERR_UNSUPPORTED);
        return nullptr;
    }
    *claimed = 1;
    return new SEmptyArchive{io};
}

PHYSFS_EnumerateCallbackResult Enumerate(void*, const char*, PHYSFS_EnumerateCallback, const char*,
                                         void*)
{
    return PHYSFS_ENUM_OK;
}

PHYSFS_Io* OpenRead(void*, const char*)
{
    PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
    return nullptr;
}

PHYSFS_Io* OpenWrite(void*, const char*)
{
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return nullptr;
}

int Change(void*, const char*)
{
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return 0;
}

// Only the archive's own root folder exists.
int Stat(void*, const char* name, PHYSFS_Stat* stat)
{
    if (name && *name) {
        PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
        return 0;
    }
    stat->filesize = 0;
    stat->modtime = stat->createtime = stat->accesstime = -1;
    stat->filetype = PHYSFS_FILETYPE_DIRECTORY;
    stat->readonly = 1;
    return 1;
}

void CloseArchive(void* opaque)
{
    auto* archive = static_cast<SEmptyArchive*>(opaque);
    // The stream goes first, since its pointer lives in the object deleted next.
    archive->io->destroy(archive->io);
    delete archive;
}

// Slots go by position: OpenWrite serves write and append, Change serves remove and mkdir.
const PHYSFS_Archiver kEmptyArchiveReader = {
    0,
    {"VESK-EMPTY-ZIP", "Zip archives without entries", "Vesk", "", 0},
    OpenArchive,
    Enumerate,
    OpenRead,
    OpenWrite,
    OpenWrite,
    Change,
    Change,
    Stat,
    CloseArchive,
};

} // namespace

bool Eng_RegisterEmptyArchiveReader()
{
    if (!PHYSFS_isInit())
        return false;
    if (PHYSFS_registerArchiver(&kEmptyArchiveReader))
        return true;
    // Already there since the library started: take the library's error back out.
    return PHYSFS_getLastErrorCode() == PHYSFS_ERR_DUPLICATE;
}
