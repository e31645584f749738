/*
 * Runs a program through fork and execve and follows it by polling waitpid. Start prepares the
 * environment and arguments in the parent, then the child sets up its folder, limits and output
 * files before it becomes the program. Running is where a normal end is noticed and the exit code
 * stored, and Wait repeats it until a deadline. A negative m_ExitCode beside a valid pid means
 * that the child has not been reaped yet, which Signal and the destructor check before they use
 * the pid.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace testsupport {

ChildProcess::~ChildProcess()
{
    if (m_Pid > 0 && m_ExitCode < 0) {
        // The wait after the kill reaps the child, so that no zombie stays behind in the test
        // process.
        kill(m_Pid, SIGKILL);
        int status = 0;
        waitpid(m_Pid, &status, 0);
    }
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const std::string& workDir,
                         const std::string& stderrFile, const std::string& stdoutFile,
                         const std::vector<std::string>& unset)
{
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& add : env) {
            size_t eq = add.find('=');
            // The comparison includes the equals sign, so adding "HOME=/tmp" drops the inherited
            // "HOME=/root" but keeps "HOMEDIR=/x".
            if (eq != std::string::npos && entry.compare(0, eq + 1, add, 0, eq + 1) == 0)
                replaced = true;
        }
        for (const std::string& name : unset)
            if (entry.compare(0, name.size() + 1, name + "=") == 0)
                replaced = true;
        if (!replaced)
            envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());

    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());

    // Everything the child needs is built before the fork: it only calls system functions.
    std::vector<char*> argv, envp;
    // The arrays point into the strings, so argStrings and envStrings must not change from here
    // on.
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The child does not outlive a test that is killed (for example by its time-out).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Set-up failures show as exit codes: 126 for the folder, 125 for the size limit, 127 for
        // a failed execve. _exit ends the child without running the exit handlers or flushing the
        // stream buffers copied from the test.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0)
            _exit(126);
        if (m_FileSizeLimit >= 0) {
            const rlimit limit{rlim_t(m_FileSizeLimit), rlim_t(m_FileSizeLimit)};
            signal(SIGXFSZ, SIG_IGN); // kept across exec
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(125);
        }
        const std::pair<const std::string*, int> redirects[] = {{&stderrFile, 2},
                                                                 {&stdoutFile, 1}};
        for (const auto& [file, target] : redirects) {
            if (file->empty())
                continue;
            // Opened after the chdir, so a relative name is taken from workDir. When the open
            // fails, the stream stays the inherited one.
            int fd = open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, target);
                close(fd);
            }
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    m_Pid = pid;
    m_ExitCode = -1;
    return true;
}

void ChildProcess::Signal(int signal)
{
    if (m_Pid > 0 && m_ExitCode < 0)
        kill(m_Pid, signal);
}

bool ChildProcess::Running()
{
    if (m_Pid <= 0 || m_ExitCode >= 0)
        return false;
    int status = 0;
    // WNOHANG returns 0 at once while the child runs, and its pid once it has ended and been
    // reaped.
    pid_t r = waitpid(m_Pid, &status, WNOHANG);
    if (r == m_Pid) {
        // A child killed by SIGKILL (9) gives 128 + 9 = 137.
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

bool ChildProcess::Wait(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Running is also false for a child that was never started; its exit code is still -1, so the
    // result is false.
    return m_ExitCode >= 0;
}

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WaitForFileText(const std::string& path, const std::string& text, int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (ReadTextFile(path).find(text) != std::string::npos)
            return true;
        // Checked after the read, so the file is looked at once even with a time-out of 0.
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace testsupport
