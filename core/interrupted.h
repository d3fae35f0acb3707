#pragma once

#include <cerrno>

// A call that a signal interrupted is made again, but not without end: one interrupted
// this often in a row is not going to get through.
inline constexpr int kMostInterruptedAttempts = 16;

template <typename Call>
auto RetryInterrupted(Call call)
{
    for (int attempt = 1;; ++attempt) {
        const auto result = call();
        if (result >= 0 || errno != EINTR || attempt == kMostInterruptedAttempts) return result;
    }
}
