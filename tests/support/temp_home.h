#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

// Points HOME at a fresh temporary folder and fixes every path of the program under it,
// with the data folders created, as set-up does; the resource folder is a fresh copy of the
// project's templates and images there too. Removed again afterwards.
class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path home;
    std::filesystem::path resources;
};

// Writes `content` to `path`, replacing it.
void write_file(const std::filesystem::path& path, const std::string& content);
// The whole content of `path`.
std::string read_file(const std::filesystem::path& path);
// Sets the modification (and access) time of `path` to `seconds` since the Unix epoch.
void set_mtime(const std::filesystem::path& path, double seconds);
// The current time in seconds since the Unix epoch.
double now_seconds();
// Polls `condition` until it holds or `timeout` passes; whether it held.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
