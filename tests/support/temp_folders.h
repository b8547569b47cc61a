#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/data_folders.h"
#include "core/resource_folders.h"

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

// Writes `content` to `path`, replacing it.
void write_file(const std::filesystem::path& path, const std::string& content);
// The whole content of `path`.
std::string read_file(const std::filesystem::path& path);
// Sets the modification (and access) time of `path` to `seconds` since the Unix epoch.
void set_mtime(const std::filesystem::path& path, double seconds);
// How many entries `folder` holds; 0 when it does not exist.
std::size_t entries_in(const std::filesystem::path& folder);
// Polls `condition` until it holds or `timeout` passes; whether it held.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
