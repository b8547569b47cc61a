#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/data_folders.h"
#include "core/resource_folders.h"
#include "support/file_times.h"

// A fresh temporary folder holding the program's data folders, created as set-up creates
// them, and a fresh copy of the project's templates and images as its resources. Removed
// again afterwards.
class TempFoldersTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path temp;  // everything of the test is under here
    DataFolders folders{std::filesystem::path()};
    ResourceFolders resources;
};

// A file of the project's test pictures and such: `name` in tests/fixtures.
std::filesystem::path fixture(const std::string& name);

// Writes `content` to `path`, replacing it.
void write_file(const std::filesystem::path& path, const std::string& content);
// The whole content of `path`.
std::string read_file(const std::filesystem::path& path);
// The whole content of `path` while another thread replaces it, read as the program reads its
// own files (so that the replacing goes on meanwhile); an open refused in the moment of a
// rename is tried again for a while.
std::string read_file_being_replaced(const std::filesystem::path& path);
// A new, empty folder in `parent` whose name starts with `prefix`.
std::filesystem::path make_unique_folder(const std::filesystem::path& parent, const std::string& prefix);
// How many entries `folder` holds; 0 when it does not exist.
std::size_t entries_in(const std::filesystem::path& folder);
// Polls `condition` until it holds or `timeout` passes; whether it held.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
