#include "core/core_dumps.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif
#if !defined(_WIN32)
#include <sys/resource.h>
#endif

void StopCoreDumps()
{
#if defined(__linux__)
    // Also stops a dump handed to a core-pattern program, which the core size limit does not.
    static_cast<void>(::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0));
#endif
#if !defined(_WIN32)
    const struct rlimit none {0, 0};
    static_cast<void>(::setrlimit(RLIMIT_CORE, &none));
#endif
}
