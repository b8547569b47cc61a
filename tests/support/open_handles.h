#pragma once

#include <cstddef>

// How many files, sockets and other handles the process holds open.
std::size_t open_handles();
