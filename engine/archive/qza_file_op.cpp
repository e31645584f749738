#include "engine/archive/qza_file_op.h"

#include <physfs.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/archive/buffered_file_io.h"
#include "engine/archive/empty_archive.h"
#include "engine/archive/entry_checks.h"
#include "engine/archive/zip_directory.h"
#include "engine/debug_log.h"

QZAFileOp::QZAFileOp() : m_Initialised(PHYSFS_isInit() ? 1 : 0) {}

QZAFileOp::~QZAFileOp() = default;

void QZAFileOp::SetErrorFromLibrary()
{
    if (!PHYSFS_isInit()) {
        m_LastError = "PhysFS is not initialized.";
        return;
    }
    PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = code == PHYSFS_ERR_OK ? nullptr : PHYSFS_getErrorByCode(code);
    m_LastError = text ? text : "";
}

int QZAFileOp::Init()
{
    if (PHYSFS_isInit()) {
        Eng_DebugLog("Error initializing PhysFS: Already initialized.");
        return m_Initialised;
    }
    // The zip reader turns every entry's date into local time. Without TZ, the C library looks
    // at the zone file again for each of them (a system call per entry, thousands per archive);
    // naming the same file once keeps the zone and spares those.
    if (!std::getenv("TZ") && std::filesystem::exists("/etc/localtime"))
        setenv("TZ", ":/etc/localtime", 0);
    m_Initialised = PHYSFS_init(nullptr) ? 1 : 0;
    if (!m_Initialised) {
        Eng_DebugLog("Error initializing PhysFS. %d.", m_Initialised);
        SetErrorFromLibrary();
        Eng_DebugLog("%s", m_LastError.c_str());
    }
    return m_Initialised;
}

namespace {

// Archives mounted with MountWhenAsked whose directory the library has not read yet, in the
// order they were mounted in.
struct SDeferredMount {
    std::string path;  // the file
    std::string point; // the mount point, without slashes at either end
};

std::mutex s_DeferredLock;
std::vector<SDeferredMount> s_Deferred;
std::atomic<bool> s_AnyDeferred{false};

std::string Trimmed(const std::string& path)
{
    const size_t first = path.find_first_not_of('/');
    if (first == std::string::npos)
        return std::string();
    return path.substr(first, path.find_last_not_of('/') - first + 1);
}

// True when one of the two virtual paths (slashes trimmed) lies at or under the other.
bool Overlap(const std::string& a, const std::string& b)
{
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    return shorter.empty() || (longer.compare(0, shorter.size(), shorter) == 0 &&
                               (longer.size() == shorter.size() || longer[shorter.size()] == '/'));
}

int MountPath(const std::string& path, const std::string& mountPoint);

// Mounts, in their order, the deferred archives whose mount point overlaps the virtual path.
void MountDeferredFor(const std::string& virtualPath)
{
    if (!s_AnyDeferred.load(std::memory_order_acquire))
        return;
    const std::string path = Trimmed(virtualPath);
    std::lock_guard<std::mutex> guard(s_DeferredLock);
    for (auto it = s_Deferred.begin(); it != s_Deferred.end();) {
        if (!Overlap(path, it->point)) {
            ++it;
            continue;
        }
        // Its directory was checked when it was mounted; a file changed since fails here.
        if (!MountPath(it->path, it->point))
            Eng_DebugLog("File location add failed: %s (%s).", it->path.c_str(),
                         PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        it = s_Deferred.erase(it);
    }
    s_AnyDeferred.store(!s_Deferred.empty(), std::memory_order_release);
}

void ForgetDeferredMounts()
{
    std::lock_guard<std::mutex> guard(s_DeferredLock);
    s_Deferred.clear();
    s_AnyDeferred.store(false, std::memory_order_release);
}

} // namespace

int QZAFileOp::Deinit()
{
    ForgetDeferredMounts();
    int done = PHYSFS_deinit() ? 1 : 0;
    if (!done) {
        Eng_DebugLog("Error uninitializing PhysFS.");
        SetErrorFromLibrary();
    } else {
        Eng_ForgetAllEntryReads(); // the library closed every handle
    }
    m_Initialised = done;
    return done;
}

namespace {

// An archive file is read through a buffered stream of ours (the library's own reads its
// directory a few bytes per system call); a folder, or a path mounted already, as before.
int MountPath(const std::string& path, const std::string& mountPoint)
{
    std::error_code error;
    if (!PHYSFS_getMountPoint(path.c_str()) && std::filesystem::is_regular_file(path, error)) {
        if (PHYSFS_Io* io = Eng_OpenBufferedFileIo(path)) {
            if (PHYSFS_mountIo(io, path.c_str(), mountPoint.c_str(), 0))
                return 1;
            const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
            io->destroy(io);
            PHYSFS_setErrorCode(code);
            return 0;
        }
    }
    return PHYSFS_mount(path.c_str(), mountPoint.c_str(), 0);
}

} // namespace

int QZAFileOp::MountNow(const std::string& full, const std::string& mountPoint)
{
    // An earlier deferred archive that shares the virtual paths goes in first, to stay behind.
    MountDeferredFor(mountPoint);
    int result = MountPath(full, mountPoint);
    // An archive without entries is a valid one: the library's own reader refuses it.
    if (!result && Eng_IsEmptyZipFile(full) && Eng_RegisterEmptyArchiveReader())
        result = PHYSFS_mount(full.c_str(), mountPoint.c_str(), 0);
    if (!result) {
        Eng_DebugLog("File location add failed.");
        SetErrorFromLibrary();
    }
    return result;
}

namespace {

std::string FullPath(const std::string& path, bool relative)
{
    if (!relative)
        return path;
    const char* base = PHYSFS_getBaseDir();
    const std::string full = std::string(base ? base : "") + path;
    Eng_DebugLog("Using directory: %s.", full.c_str());
    return full;
}

} // namespace

int QZAFileOp::Mount(const std::string& path, const std::string& mountPoint, bool relative)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "PhysFS is not initialized.";
        return -1;
    }
    return MountNow(FullPath(path, relative), mountPoint);
}

int QZAFileOp::MountWhenAsked(const std::string& path, const std::string& mountPoint, bool relative)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "PhysFS is not initialized.";
        return -1;
    }
    const std::string full = FullPath(path, relative);
    std::error_code error;
    uint64_t entries = 0;
    if (PHYSFS_getMountPoint(full.c_str()) || !std::filesystem::is_regular_file(full, error) ||
        !Eng_CheckZipDirectory(full, entries) || entries == 0)
        return MountNow(full, mountPoint);
    std::lock_guard<std::mutex> guard(s_DeferredLock);
    for (const SDeferredMount& mount : s_Deferred)
        if (mount.path == full)
            return 1; // as the library answers a second mount of the same file
    s_Deferred.push_back(SDeferredMount{full, Trimmed(mountPoint)});
    s_AnyDeferred.store(true, std::memory_order_release);
    return 1;
}

int QZAFileOp::Exists(const std::string& path)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "File exist check failed: PhysFS is not initialized.";
        return -2;
    }
    MountDeferredFor(path);
    return PHYSFS_exists(path.c_str()) ? 0 : -1;
}

int64_t QZAFileOp::GetLength(PHYSFS_File* file)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "Cannot get file size: PhysFS is not initialized.";
        return -1;
    }
    if (!file)
        return -1;
    return PHYSFS_fileLength(file);
}

PHYSFS_File* QZAFileOp::Open(const std::string& path, int access)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "Cannot open file: PhysFS is not initialized.";
        return nullptr;
    }
    PHYSFS_File* file = nullptr;
    if (access == AccessRead) {
        // Opened at once: the search for the file is the open's own, and only when it fails is
        // it asked whether the file is there at all.
        MountDeferredFor(path);
        file = PHYSFS_openRead(path.c_str());
        if (!file) {
            const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
            if (!PHYSFS_exists(path.c_str())) {
                m_LastError = "Cannot open file: File does not exist.";
                return nullptr;
            }
            PHYSFS_setErrorCode(code);
        }
    } else {
        if (Exists(path) != 0) {
            m_LastError = "Cannot open file: File does not exist.";
            return nullptr;
        }
        switch (access) {
        case AccessWrite: file = PHYSFS_openWrite(path.c_str()); break;
        case AccessAppend: file = PHYSFS_openAppend(path.c_str()); break;
        default:
            m_LastError = "Cannot open file: Invalid file access type.";
            return nullptr;
        }
    }
    if (!file) {
        Eng_DebugLog("Could not open file.");
        SetErrorFromLibrary();
    } else if (access == AccessRead) {
        Eng_WatchEntryReads(file, path);
    }
    return file;
}

int QZAFileOp::Close(PHYSFS_File* file)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "Cannot close file: PhysFS is not initialized.";
        return -1;
    }
    if (file && PHYSFS_close(file)) {
        Eng_ForgetEntryReads(file);
        return 0;
    }
    Eng_DebugLog("Close file error.");
    SetErrorFromLibrary();
    return 1;
}

int64_t QZAFileOp::Read(PHYSFS_File* file, void* buffer, uint32_t objectSize, uint32_t objectCount)
{
    if (!PHYSFS_isInit()) {
        m_LastError = "Cannot read from file: PhysFS is not initialized.";
        return -2;
    }
    int64_t result = -1;
    SEntryDamage damage;
    bool damaged = false;
    if (file && buffer && objectSize > 0) {
        const PHYSFS_sint64 offset = PHYSFS_tell(file);
        const uint64_t asked = uint64_t(objectSize) * objectCount;
        // The library keeps its last error until it is asked for (which clears it): asked now,
        // what it says after this read is this read's own.
        PHYSFS_getLastErrorCode();
        // Count whole objects, as the older object-based read call did.
        // An archive entry's stream may hand out less than asked at a time (see
        // buffered_file_io.cpp): read on until the whole is in or nothing more comes.
        PHYSFS_sint64 bytes = PHYSFS_readBytes(file, buffer, asked);
        while (bytes > 0 && uint64_t(bytes) < asked) {
            const PHYSFS_sint64 more = PHYSFS_readBytes(file, static_cast<uint8_t*>(buffer) + bytes,
                                                        asked - uint64_t(bytes));
            if (more <= 0)
                break;
            bytes += more;
        }
        result = bytes < 0 ? -1 : bytes / objectSize;
        // An archive entry's last bytes complete its checksum, and a read that ends short of the
        // entry's end means that it cannot be unpacked further: either way the read fails, and
        // no byte of a damaged entry is handed on as good.
        if (!Eng_CheckEntryRead(file, offset, buffer, bytes, asked, damage)) {
            damaged = true;
            result = -1;
        }
    } else if (file && objectCount == 0) {
        result = 0;
    }
    if (result < 0 || result < int64_t(objectCount)) {
        Eng_DebugLog("Read not successful.");
        if (!damaged) {
            SetErrorFromLibrary();
        } else if (damage.endsEarly) {
            SetErrorFromLibrary();
            const std::string reason = m_LastError;
            m_LastError = "File is damaged: it ends early.";
            Eng_DebugLog("Damaged file: %s (it ends at byte %llu of %llu%s%s).\n", damage.path.c_str(),
                         static_cast<unsigned long long>(damage.offset),
                         static_cast<unsigned long long>(damage.size), reason.empty() ? "" : ": ",
                         reason.c_str());
        } else {
            m_LastError = "File is damaged: checksum mismatch.";
            Eng_DebugLog("Damaged file: %s (CRC-32 %08X, expected %08X).\n", damage.path.c_str(),
                         damage.crc, damage.expected);
        }
    }
    return result;
}

int QZAFileOp::IsInitialised()
{
    return m_Initialised;
}

std::string QZAFileOp::GetLastError()
{
    return m_LastError;
}

bool Eng_ReadWholeFile(const std::string& path, std::string& out, std::string* error)
{
    out.clear();
    QZAFileOp files;
    PHYSFS_File* file = files.Open(path, QZAFileOp::AccessRead);
    if (!file) {
        Eng_DebugLog("Missing asset: %s (%s)\n", path.c_str(), files.GetLastError().c_str());
        if (error)
            *error = files.GetLastError();
        return false;
    }
    int64_t length = files.GetLength(file);
    // Game files are small; anything past 1 GiB is not one of ours.
    bool ok = length >= 0 && length <= (int64_t(1) << 30);
    if (ok && length > 0) {
        out.resize(size_t(length));
        ok = files.Read(file, out.data(), 1, uint32_t(length)) == length;
    }
    files.Close(file);
    if (!ok) {
        out.clear();
        Eng_DebugLog("Unreadable asset: %s (%s)\n", path.c_str(), files.GetLastError().c_str());
        if (error)
            *error = files.GetLastError();
    }
    return ok;
}
