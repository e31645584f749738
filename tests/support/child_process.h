// Starting the game (or any program) as a child process in tests, with its own environment,
// and waiting for it with a time limit.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills a child that is still running.
    ~ChildProcess();

    // Starts `program` with `args` in `workDir`; `env` entries ("NAME=value") are added to, or
    // replace, the test's own environment, and names in `unset` are taken out of it. Standard
    // error and standard output go to `stderrFile` and `stdoutFile` when given.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env, const std::string& workDir = "",
               const std::string& stderrFile = "", const std::string& stdoutFile = "",
               const std::vector<std::string>& unset = {});
    // Children started from now on may not write any file past `bytes` (RLIMIT_FSIZE), as on a
    // full disk: such a write fails (EFBIG) instead of raising SIGXFSZ, which they ignore.
    void LimitFileSize(long bytes) { m_FileSizeLimit = bytes; }
    // Sends a signal (SIGTERM by default).
    void Signal(int signal = 15);
    // Waits for the end; false when it did not end within `timeoutMs` (the child keeps running).
    bool Wait(int timeoutMs);
    bool Running();
    // Exit code, or 128 + signal number when a signal ended it; -1 while running.
    int ExitCode() const { return m_ExitCode; }
    pid_t Pid() const { return m_Pid; }

private:
    pid_t m_Pid = -1;
    int m_ExitCode = -1;
    long m_FileSizeLimit = -1; // -1: no limit
};

// Polls `path` until it contains `text` or `timeoutMs` passes. True when found.
bool WaitForFileText(const std::string& path, const std::string& text, int timeoutMs);
// The whole file, empty when missing.
std::string ReadTextFile(const std::string& path);

} // namespace testsupport
