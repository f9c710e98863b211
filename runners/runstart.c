/* Loaded into a learner's C or C++ program before main (LD_PRELOAD, set by
 * tarn and tarnxx). Output is line-buffered even into a pipe, and what is
 * still buffered when the program crashes, aborts or is stopped is written
 * out first, so the learner sees everything printed before the end. A stack
 * overflow is told to runguard, which cannot tell it from other crashes. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include "runprotocol.h"

static int reportFd = -1;
static uintptr_t stackTop;     /* upper end of the main thread's stack */
static uintptr_t stackReach;   /* how far below it the stack may grow */

static void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= (size_t)n;
    }
}

/* Writes what stdout holds. Only plain memory reads and write(2): safe in a
 * signal handler, unlike fflush. */
static void writePending(void) {
    char* base = stdout->_IO_write_base;
    char* ptr = stdout->_IO_write_ptr;
    if (base && ptr > base) {
        writeAll(STDOUT_FILENO, base, (size_t)(ptr - base));
        stdout->_IO_write_ptr = base;
    }
}

static int isStackOverflow(const siginfo_t* info) {
    const uintptr_t addr = (uintptr_t)info->si_addr;
    return stackTop != 0 && addr < stackTop && stackTop - addr <= stackReach;
}

static void onFatal(int sig, siginfo_t* info, void* context) {
    (void)context;
    writePending();
    if (sig == SIGSEGV && reportFd >= 0 && isStackOverflow(info)) writeAll(reportFd, RUNPROTOCOL_STACK "\n", sizeof RUNPROTOCOL_STACK);
    /* SA_RESETHAND restored the default action: the program ends by this signal. */
    raise(sig);
}

static void findStack(void) {
    FILE* maps = fopen("/proc/self/maps", "re");
    if (!maps) return;
    char line[512];
    while (fgets(line, sizeof line, maps)) {
        if (strstr(line, "[stack]")) {
            unsigned long low = 0, high = 0;
            if (sscanf(line, "%lx-%lx", &low, &high) == 2) stackTop = high;
            break;
        }
    }
    fclose(maps);
    struct rlimit limit;
    const uintptr_t fallback = (uintptr_t)64 << 20;
    stackReach = fallback;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        stackReach = (uintptr_t)limit.rlim_cur + ((uintptr_t)1 << 20);
}

__attribute__((constructor)) static void runStart(void) {
    setvbuf(stdout, NULL, _IOLBF, 0);

    const char* fd = getenv(RUNPROTOCOL_REPORT_FD_VARIABLE);
    if (fd) {
        reportFd = atoi(fd);
        if (reportFd <= STDERR_FILENO || fcntl(reportFd, F_SETFD, FD_CLOEXEC) != 0) reportFd = -1;
    }
    /* Programs the learner's program starts run as they are. */
    unsetenv(RUNPROTOCOL_REPORT_FD_VARIABLE);
    unsetenv("LD_PRELOAD");
    findStack();

    static char altStack[64 * 1024];
    stack_t ss;
    memset(&ss, 0, sizeof ss);
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, NULL);

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = onFatal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    const int signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM};
    for (size_t i = 0; i < sizeof signals / sizeof signals[0]; ++i) sigaction(signals[i], &sa, NULL);
}
