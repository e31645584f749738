// The archive file layer: the game's only way into the mounted archives and folders.
//
// A thin object over PhysicsFS that checks that the library is running before every call, turns
// failures into results and an error text, and logs them through Eng_DebugLog. The object keeps no
// file-system state of its own, so any number of instances behave alike: the game keeps one for
// start-up and shutdown, loaders make a local one for each file they read.
#pragma once

#include <cstdint>
#include <string>

struct PHYSFS_File;

class QZAFileOp {
public:
    enum EAccess { AccessRead = 0, AccessWrite = 1, AccessAppend = 2 };

    QZAFileOp();
    virtual ~QZAFileOp();

    // Starts the library. A second call logs an error and returns the earlier flag unchanged.
    virtual int Init();
    // Shuts the library down (dropping every mount). 1 when it shut down, else 0; the initialised
    // flag then holds that result.
    virtual int Deinit();
    // Mounts an archive or folder in front of the search path: a later mount wins for the same
    // virtual path. `relative` puts the program's folder in front of `path`. Non-zero on success,
    // 0 on failure, -1 when the library is not running.
    virtual int Mount(const std::string& path, const std::string& mountPoint, bool relative);
    // Mount for an archive file whose directory the library reads only when a path at, under or
    // above its mount point is first asked for here (the kit's larger archives hold thousands of
    // entries, most of them never read in a run). Until then its end record and directory
    // records are checked, so that a damaged archive fails now, as with Mount; a folder, an
    // empty archive or one that fails the check is mounted at once. Mounts keep their order: a
    // later one still wins for the same virtual path. Returns as Mount.
    virtual int MountWhenAsked(const std::string& path, const std::string& mountPoint, bool relative);
    // 0 when the virtual path exists in any mount, -1 when it does not, -2 when not running.
    virtual int Exists(const std::string& path);
    // Length of an open file in bytes; -1 on failure or when not running.
    virtual int64_t GetLength(PHYSFS_File* file);
    // Opens an existing file (0 read, 1 write, 2 append); null on failure. Never creates a file.
    virtual PHYSFS_File* Open(const std::string& path, int access);
    // 0 closed, 1 failed, -1 when not running.
    virtual int Close(PHYSFS_File* file);
    // Count of whole objects read, -1 on a read error, -2 when not running.
    virtual int64_t Read(PHYSFS_File* file, void* buffer, uint32_t objectSize, uint32_t objectCount);
    virtual int IsInitialised();
    virtual std::string GetLastError();

private:
    void SetErrorFromLibrary();
    int MountNow(const std::string& full, const std::string& mountPoint);

    int m_Initialised;
    std::string m_LastError;
};

// Reads a whole file of the mounted search path into `out`. False (and `out` empty) when the file
// is missing or cannot be read in full. A convenience over QZAFileOp for the loaders.
bool Eng_ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);
