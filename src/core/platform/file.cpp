#include "core/platform/file.h"

#include <utility>

namespace platform {

File::File(std::intptr_t handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, CLOSED)), path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, CLOSED);
        path_ = std::move(other.path_);
    }
    return *this;
}

File::~File() { release(); }

}  // namespace platform
