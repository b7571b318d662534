// Runs a program in a process where the kernel refuses every further system call filter, as some containers do:
// seccomp(2) and prctl(PR_SET_SECCOMP) fail with EPERM. Everything else is left as it is.
//     seccomp-refused PROGRAM [ARGUMENT...]

#include <linux/seccomp.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2)
        return EXIT_FAILURE;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    const bool refusing = filter && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(seccomp), 0) == 0 &&
                          seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(prctl), 1,
                                           SCMP_A0(SCMP_CMP_EQ, PR_SET_SECCOMP)) == 0 &&
                          seccomp_load(filter) == 0;
    if (!refusing)
    {
        std::perror("seccomp-refused: the filter that refuses filters");
        return EXIT_FAILURE;
    }
    seccomp_release(filter);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return EXIT_FAILURE;
}
