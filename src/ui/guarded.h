#pragma once

#include <exception>
#include <functional>
#include <iostream>

// Runs a handler of the window. A failure that escapes it is written to standard error and
// the event loop goes on, as it must: an exception must never unwind through Qt.
inline void run_guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        std::cerr << "Exception in window callback: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "Exception in window callback" << std::endl;
    }
}
