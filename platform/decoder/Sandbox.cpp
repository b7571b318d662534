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

void SetLimit(int resource, rlim_t value, rlim_t hardValue = 0)
{
    const rlimit limit{value, std::max(value, hardValue)};
    setrlimit(resource, &limit);
}

void AllowWhen(scmp_filter_ctx filter, int call, unsigned argument, scmp_datum_t mask, scmp_datum_t value)
{
    const scmp_arg_cmp condition{argument, SCMP_CMP_MASKED_EQ, mask, value};
    seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, call, 1, &condition);
}

void FilterSystemCalls()
{
    // "Not implemented" is the answer that the libraries know how to live with.
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(ENOSYS));
    for (const char* name : kHarmlessCalls)
        seccomp_rule_add(filter, SCMP_ACT_ALLOW, seccomp_syscall_resolve_name(name), 0);
    AllowWhen(filter, SCMP_SYS(openat), 2, O_ACCMODE | O_CREAT | O_TRUNC, O_RDONLY);
    for (const int command : {F_GETFD, F_SETFD, F_GETFL})
        AllowWhen(filter, SCMP_SYS(fcntl), 1, ~scmp_datum_t{0}, command);
    AllowWhen(filter, SCMP_SYS(clone), 0, CLONE_THREAD, CLONE_THREAD);
    seccomp_load(filter);
    seccomp_release(filter);
}
} // namespace

void EnterSandbox(std::int64_t pixelLimit)
{
    SetLimit(RLIMIT_DATA, kBaseMemory + pixelLimit * kMemoryPerPixel);
    // Out of time, the decoder ends by SIGXCPU, which tells it from one that was killed; a second later it is killed.
    const rlim_t seconds = kBaseSeconds + pixelLimit / kPixelsPerSecond;
    SetLimit(RLIMIT_CPU, seconds, seconds + 1);
    // A crash here is an answer, not something for a core file or the desktop's crash reporter.
    prctl(PR_SET_DUMPABLE, 0);
    FilterSystemCalls();
}
