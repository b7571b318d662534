#include "platform/decoder/Sandbox.h"

#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

namespace
{
constexpr rlim_t kBaseMemory = 256 << 20;
// The library's own buffer, the picture it makes of it and our pixels.
constexpr rlim_t kMemoryPerPixel = 12;
constexpr rlim_t kBaseSeconds = 3;
constexpr rlim_t kPixelsPerSecond = 10'000'000;

// clang-format off
constexpr const char* kHarmlessCalls[] = {
    // Memory
    "brk", "madvise", "mmap", "mmap2", "mprotect", "mremap", "munmap",
    // Open files
    "_llseek", "close", "fadvise64", "lseek", "pread64", "read", "write", "writev",
    // Looking for fonts
    "access", "faccessat", "faccessat2", "fstat", "fstat64", "fstatat64", "fstatfs", "getcwd", "getdents64",
    "newfstatat", "readlink", "readlinkat", "stat", "statx",
    // Threads
    "exit", "exit_group", "futex", "futex_time64", "rseq", "rt_sigaction", "rt_sigprocmask", "rt_sigreturn",
    "sched_getaffinity", "sched_yield", "set_robust_list", "sigaltstack",
    // Facts about the process and the machine
    "clock_gettime", "getegid", "geteuid", "getgid", "getpid", "getrandom", "gettid", "getuid", "sysinfo", "uname",
};
// clang-format on

/// Lower limits that the process was started with stay: only the administrator may raise them.
bool SetLimit(int resource, rlim_t value, rlim_t hardValue = 0)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return false;
    limit.rlim_max = std::min(limit.rlim_max, std::max(value, hardValue));
    limit.rlim_cur = std::min(value, limit.rlim_max);
    return setrlimit(resource, &limit) == 0;
}

bool AllowWhen(scmp_filter_ctx filter, int call, unsigned argument, scmp_datum_t mask, scmp_datum_t value)
{
    const scmp_arg_cmp condition{argument, SCMP_CMP_MASKED_EQ, mask, value};
    return seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, call, 1, &condition) == 0;
}

bool FilterSystemCalls()
{
    // "Not implemented" is the answer that the libraries know how to live with.
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(ENOSYS));
    if (!filter)
        return false;
    // The names of calls that this machine does not have are known to the library, which passes over them.
    bool filtered = std::ranges::all_of(kHarmlessCalls, [filter](const char* name) {
        return seccomp_rule_add(filter, SCMP_ACT_ALLOW, seccomp_syscall_resolve_name(name), 0) == 0;
    });
    filtered = filtered && AllowWhen(filter, SCMP_SYS(openat), 2, O_ACCMODE | O_CREAT | O_TRUNC, O_RDONLY);
    for (const int command : {F_GETFD, F_SETFD, F_GETFL})
        filtered = filtered && AllowWhen(filter, SCMP_SYS(fcntl), 1, ~scmp_datum_t{0}, command);
    filtered = filtered && AllowWhen(filter, SCMP_SYS(clone), 0, CLONE_THREAD, CLONE_THREAD);
    filtered = filtered && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return filtered;
}
} // namespace

bool EnterSandbox(std::int64_t pixelLimit)
{
    // Out of time, the decoder ends by SIGXCPU, which tells it from one that was killed; a second later it is killed.
    const rlim_t seconds = kBaseSeconds + pixelLimit / kPixelsPerSecond;
    if (!SetLimit(RLIMIT_DATA, kBaseMemory + pixelLimit * kMemoryPerPixel) ||
        !SetLimit(RLIMIT_CPU, seconds, seconds + 1))
        return false;
    // A crash here is an answer, not something for a core file or the desktop's crash reporter. Without this the
    // process is no less confined.
    prctl(PR_SET_DUMPABLE, 0);
    return FilterSystemCalls();
}
