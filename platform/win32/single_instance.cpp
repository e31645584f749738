#include "platform/win32/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

std::string Win32_SingleInstanceLockPath(const std::string& name)
{
    // The name becomes one file name: separators and control characters are replaced.
    std::string file;
    for (unsigned char c : name)
        file += (c == '/' || c < 0x20 || c == 0x7F) ? '_' : char(c);
    if (file.empty() || file == "." || file == "..")
        file = "_" + file;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/" + file + ".lock";
    // /tmp is shared by every user: the user id keeps the copies of different users apart.
    return "/tmp/" + file + "-" + std::to_string(getuid()) + ".lock";
}

int Win32_AcquireSingleInstanceLock(const std::string& name)
{
    std::string path = Win32_SingleInstanceLockPath(name);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void Win32_ReleaseSingleInstanceLock(int handle)
{
    if (handle < 0)
        return;
    flock(handle, LOCK_UN);
    close(handle);
}
