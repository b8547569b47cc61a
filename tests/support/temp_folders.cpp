#include "support/temp_folders.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>


namespace fs = std::filesystem;

void TempFoldersTest::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "tandrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    temp = pattern;
    const fs::path resource_root = temp / "resources";
    fs::create_directory(resource_root);
    for (const char* folder : {"templates", "img"})
        fs::copy(fs::path(TANDREL_SOURCE_DIR) / folder, resource_root / folder, fs::copy_options::recursive);
    resources = ResourceFolders::in(resource_root);
    folders = DataFolders::of_home(temp);
    folders.create();
}

void TempFoldersTest::TearDown()
{
    std::error_code ignored;
    fs::remove_all(temp, ignored);
}

void write_file(const fs::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void set_mtime(const fs::path& path, double seconds)
{
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(std::floor(seconds));
    times[0].tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    times[1] = times[0];
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set times of " + path.string());
}

std::size_t entries_in(const fs::path& folder)
{
    std::error_code ec;
    std::size_t count = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
