#pragma once

#include <chrono>

// The current time in seconds since the Unix epoch, with fraction: the scale of file times.
inline double now_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
