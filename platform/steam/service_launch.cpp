/*
 * Finds the service program beside the running one and starts it detached from the caller. The
 * start forks twice, turns the standard streams to /dev/null and a log, and replaces the
 * grandchild with the program, while the caller waits only for the short-lived first child.
 */
#include "platform/steam/service_launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

bool Service_IsLoopback(const std::string& host)
{
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

std::string Service_ProgramPath()
{
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "vesk-service";
    // readlink writes no terminator, so its return value bounds the string: /opt/game/vesk gives
    // /opt/game/vesk-service.
    std::string self(path, size_t(n));
    const size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + "vesk-service";
}

bool Service_StartDetached(const std::string& program, const std::string& host, uint16_t port)
{
    // Checked before forking, because a failed exec happens in the grandchild and its exit code
    // 127 never reaches this process.
    if (access(program.c_str(), X_OK) != 0)
        return false;
    const std::string listen = "--listen=" + host + ":" + std::to_string(port);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The first child starts a session and leaves; the service is nobody's child then.
        setsid();
        if (fork() != 0)
            _exit(0);
        // Its log goes to the runtime folder when there is one.
        const char* runtime = getenv("XDG_RUNTIME_DIR");
        const std::string log = runtime && *runtime ? std::string(runtime) + "/vesk-service.log" : "/dev/null";
        const int null = open("/dev/null", O_RDONLY);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out < 0)
            out = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, 0);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // Descriptors inherited from the starting process would otherwise stay open as long as the
        // service runs.
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
        execl(program.c_str(), program.c_str(), listen.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // Reaps the first child so no zombie stays behind.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
