#include "support/temp_folders.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <thread>

#include "core/store/replace_file.h"

namespace fs = std::filesystem;

fs::path make_unique_folder(const fs::path& parent, const std::string& prefix)
{
    static const std::string LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 10; ++i)
            name += LETTERS[pick(random)];
        // Creating it is what claims the name, also against other test processes.
        if (fs::create_directory(parent / name))
            return parent / name;
    }
    throw std::runtime_error("no free folder name in " + parent.string());
}

fs::path fixture(const std::string& name) { return fs::path(TANDREL_SOURCE_DIR) / "tests" / "fixtures" / name; }

void TempFoldersTest::SetUp()
{
    temp = make_unique_folder(fs::temp_directory_path(), "tandrel-test-");
    const fs::path resource_root = temp / "resources";
    fs::create_directory(resource_root);
    for (const char* folder : {"templates", "img", "translations"})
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

std::string read_file_being_replaced(const fs::path& path)
{
    for (int attempt = 1;; ++attempt) {
        if (auto content = read_replaced_file(path))
            return *std::move(content);
        if (attempt == 200)
            throw std::runtime_error("cannot read " + path.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
