/*
 * Forks a child that writes its result into a pipe, and hands the bytes on only if the child then
 * exits with status zero, so a partial result counts as none.
 */
#include "blocklib/browser/isolated_run.h"

#include "platform/system/descriptor.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr unsigned kMostSeconds = 5;

[[noreturn]] void RunAndExit(const std::function<bool(std::FILE*)>& work, int output) noexcept
{
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    alarm(kMostSeconds);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);

    std::FILE* stream = fdopen(output, "w");
    // _exit skips the exit handlers and buffered output copied from the parent, so the stream has
    // to be flushed by hand.
    _exit(stream && work(stream) && std::fflush(stream) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string ReadToEnd(const Descriptor& input)
{
    std::string bytes;
    char buffer[1 << 14];
    for (ssize_t count = 0; (count = read(input.Number(), buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            return {};
    }
    return bytes;
}

bool EndsWell(pid_t child)
{
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

} // namespace

std::string RunIsolated(const std::function<bool(std::FILE*)>& work)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const Descriptor input(ends[0]);
    const pid_t child = fork();
    if (child == 0)
        RunAndExit(work, ends[1]);
    // While the parent held a writing end, the read would never come to its end.
    close(ends[1]);
    // Read before the wait, for a child with more output than the pipe holds would block until its
    // alarm.
    const std::string written = ReadToEnd(input);
    return child > 0 && EndsWell(child) ? written : "";
}
