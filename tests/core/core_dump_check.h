#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>

// Runs `action` in a fresh run of the test program, in which core dumps are still on, and
// expects them off afterwards: the process no longer dumpable and its core size limit 0.
inline void ExpectCoreDumpsStoppedBy(const std::function<void()>& action)
{
    // A fresh program, not a fork: an earlier test in this one may have stopped them already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::prctl(PR_GET_DUMPABLE) != 1) std::_Exit(2);
            action();
            struct rlimit limit {};
            ::getrlimit(RLIMIT_CORE, &limit);
            const bool stopped = ::prctl(PR_GET_DUMPABLE) == 0 && limit.rlim_cur == 0 && limit.rlim_max == 0;
            std::_Exit(stopped ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
