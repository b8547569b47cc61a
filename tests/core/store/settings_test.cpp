#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/platform/platform.h"
#include "core/store/settings.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

using SettingsTest = TempFoldersTest;

namespace {

// `text` with the system's line ends, which the settings file is written with.
std::string with_line_ends(std::string text)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + platform::LINE_END.size()))
        text.replace(at, 1, platform::LINE_END);
    return text;
}

}  // namespace

TEST_F(SettingsTest, FirstLoadWritesTheDefaultFile)
{
    ASSERT_FALSE(fs::exists(folders.config_file()));
    Settings config = load_config(folders);
    EXPECT_EQ(config, default_config());
    EXPECT_EQ(read_file(folders.config_file()), with_line_ends("{\n  \"auto_cleanup\": \"10m\"\n}"));
}

TEST_F(SettingsTest, SaveThenLoadKeepsOrderTypesAndText)
{
    Settings config = Settings::parse(R"({"auto_cleanup": "1h", "name": "Café 📱", "nested": {"b": [1, 2.5, null], "a": true}})");
    save_config(folders, config);
    EXPECT_EQ(read_file(folders.config_file()),
              with_line_ends("{\n  \"auto_cleanup\": \"1h\",\n  \"name\": \"Café 📱\",\n  \"nested\": {\n    \"b\": [\n"
                             "      1,\n      2.5,\n      null\n    ],\n    \"a\": true\n  }\n}"));
    EXPECT_EQ(load_config(folders), config);
    // Nothing but the settings file is left in the data folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folders.root()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"config.json", "received", "shared"}));
}

TEST_F(SettingsTest, MemberBeforeAutoCleanupComesAfterIt)
{
    write_file(folders.config_file(), R"({"theme": "dark", "auto_cleanup": "30m"})");
    Settings config = load_config(folders);
    EXPECT_EQ(config.dump(), R"({"auto_cleanup":"30m","theme":"dark"})");
    save_config(folders, config);
    EXPECT_EQ(read_file(folders.config_file()), with_line_ends("{\n  \"auto_cleanup\": \"30m\",\n  \"theme\": \"dark\"\n}"));
}

TEST_F(SettingsTest, LaterDuplicateKeyWins)
{
    write_file(folders.config_file(), R"({"auto_cleanup": "1h", "x": 1, "auto_cleanup": "24h", "x": 2})");
    EXPECT_EQ(load_config(folders).dump(), R"({"auto_cleanup":"24h","x":2})");
}

TEST_F(SettingsTest, AnUnreadableFileIsSetAsideAndTheSettingsFailClosedUntilChosenAgain)
{
    struct Case {
        std::string content;
        std::string reason;  // found in what the user is told
    };
    const std::vector<Case> cases = {
        {"", "line 1"},
        {"not json", "line 1"},
        // A hand edit's trailing comma, on the third line.
        {"{\"auto_cleanup\": \"never\",\n  \"access\": \"private\",\n  \"language\": \"de\",}", "line 3"},
        {"\xEF\xBB\xBF{\"auto_cleanup\": \"1h\"}", "byte-order mark"},
        {"[\"auto_cleanup\", \"1h\"]", "no JSON object"},
        {"600", "no JSON object"},
        {"null", "no JSON object"},
        {"{\"auto_cleanup\": \"1h\"", "line 1"},
        {"{\"auto_cleanup\": \"1h\", \"name\": \"\xFF\xFE\"}", "line 1"},
    };
    const fs::path broken = fs::path(folders.config_file()) += ".broken";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        write_file(folders.config_file(), c.content);
        const Settings config = load_config(folders);
        EXPECT_EQ(configured_retention(config), Retention::never);
        EXPECT_EQ(configured_access(config), AccessMode::paired);
        EXPECT_EQ(read_file(broken), c.content) << "the bytes are kept as they were";
        EXPECT_EQ(load_config(folders), config) << "what stands in its place reads the same";

        const auto told = take_unreadable_settings(folders);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->file, folders.config_file());
        EXPECT_EQ(told->set_aside, broken);
        EXPECT_NE(told->reason.find(c.reason), std::string::npos) << told->reason;
        EXPECT_FALSE(take_unreadable_settings(folders).has_value()) << "told once";
    }

    // Choosing again is what ends it.
    update_config(folders, [](Settings& config) { set_retention(config, Retention::one_hour); });
    EXPECT_EQ(configured_retention(load_config(folders)), Retention::one_hour);
    EXPECT_EQ(configured_access(load_config(folders)), AccessMode::paired);
}

TEST_F(SettingsTest, WhatCannotBeReadOrMovedStaysAndFailsClosedAtEveryLoad)
{
    fs::create_directory(folders.config_file());  // no file at all
    const Settings config = load_config(folders);
    EXPECT_EQ(configured_retention(config), Retention::never);
    EXPECT_EQ(configured_access(config), AccessMode::paired);
    EXPECT_THROW(update_config(folders, [](Settings& c) { set_retention(c, Retention::one_hour); }), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(folders.config_file()));

    const auto told = take_unreadable_settings(folders);
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->set_aside.empty());
    EXPECT_EQ(configured_access(load_config(folders)), AccessMode::paired);
    EXPECT_FALSE(take_unreadable_settings(folders).has_value()) << "told once, not at every load";
}

TEST_F(SettingsTest, AutoCleanupThatIsNoKeyReadsAsTenMinutesWithoutRewrite)
{
    const std::vector<std::string> values = {"\"5m\"", "\"10M\"", "\" 1h\"", "600", "true", "null", "[]", "{}"};
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        const std::string content = "{\"extra\": 1, \"auto_cleanup\": " + value + "}";
        write_file(folders.config_file(), content);
        EXPECT_EQ(load_config(folders).dump(), R"({"auto_cleanup":"10m","extra":1})");
        EXPECT_EQ(read_file(folders.config_file()), content);
    }
}

TEST_F(SettingsTest, EveryRetentionKeyLoadsAsItself)
{
    for (const auto& period : RETENTION_PERIODS) {
        save_config(folders, Settings{{"auto_cleanup", std::string(period.key)}});
        const Settings config = load_config(folders);
        EXPECT_EQ(config["auto_cleanup"], std::string(period.key));
        EXPECT_EQ(configured_retention(config), period.retention);
    }
}

TEST(Retention, KeysSecondsAndLabels)
{
    struct Case {
        std::string key;
        std::optional<Retention> retention;
        std::optional<long long> seconds;
    };
    const std::vector<Case> cases = {
        {"10m", Retention::ten_minutes, 600},  {"30m", Retention::thirty_minutes, 1800},
        {"1h", Retention::one_hour, 3600},     {"24h", Retention::one_day, 86400},
        {"never", Retention::never, std::nullopt},
        {"10M", std::nullopt, {}},             {" 1h", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(retention_from_key(c.key), c.retention);
        if (!c.retention)
            continue;
        EXPECT_EQ(retention_period(*c.retention).key, c.key);
        EXPECT_EQ(retention_period(*c.retention).seconds, c.seconds);
    }
    EXPECT_EQ(retention_period(DEFAULT_RETENTION).key, "10m");
}

TEST_F(SettingsTest, MissingFileThatCannotBeWrittenFailsTheLoad)
{
    // A file where the data folder should be: no rights get around that.
    fs::remove_all(folders.root());
    write_file(folders.root(), "in the way");
    EXPECT_THROW(load_config(folders), std::exception);
    EXPECT_EQ(read_file(folders.root()), "in the way");
}

// A reader racing the writers must always see one of the saved keys, never the
// "10m" fallback that a half-written file would give.
TEST_F(SettingsTest, ConcurrentLoadsNeverSeeAHalfWrittenFile)
{
    save_config(folders, Settings{{"auto_cleanup", "1h"}, {"padding", std::string(20000, 'x')}});
    std::atomic<bool> done = false;
    std::vector<std::thread> writers;
    for (const char* key : {"1h", "24h"}) {
        writers.emplace_back([this, key, &done] {
            while (!done)
                save_config(folders, Settings{{"auto_cleanup", key}, {"padding", std::string(20000, 'x')}});
        });
    }
    int fallbacks = 0;
    for (int i = 0; i < 2000; ++i) {
        if (load_config(folders)["auto_cleanup"] == "10m")
            ++fallbacks;
    }
    done = true;
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(fallbacks, 0);
}

// The window sets the notices while a phone sets the retention: both changes stay.
TEST_F(SettingsTest, ConcurrentChangesOfDifferentMembersAreAllKept)
{
    for (int round = 0; round < 200; ++round) {
        save_config(folders, Settings{{"auto_cleanup", "10m"}, {"arrival_notices", true}});
        // A promise, not std::latch: mingw's libstdc++ can miss a latch's wake-up and hang.
        std::promise<void> go;
        const std::shared_future<void> start = go.get_future().share();
        std::thread retention([&] {
            start.wait();
            update_config(folders, [](Settings& config) { set_retention(config, Retention::one_hour); });
        });
        std::thread notices([&] {
            start.wait();
            update_config(folders, [](Settings& config) { set_arrival_notices(config, false); });
        });
        go.set_value();
        retention.join();
        notices.join();
        const Settings config = load_config(folders);
        ASSERT_EQ(configured_retention(config), Retention::one_hour) << "round " << round;
        ASSERT_FALSE(arrival_notices_enabled(config)) << "round " << round;
    }
}

TEST_F(SettingsTest, ChangeThatThrowsWritesNothing)
{
    save_config(folders, Settings{{"auto_cleanup", "1h"}});
    const std::string before = read_file(folders.config_file());
    EXPECT_THROW(update_config(folders,
                               [](Settings& config) {
                                   set_retention(config, Retention::never);
                                   throw std::runtime_error("refused");
                               }),
                 std::runtime_error);
    EXPECT_EQ(read_file(folders.config_file()), before);
}

// A switch holds only when its member is a JSON boolean; anything else reads as its default.
TEST(Settings, SwitchesReadTheirDefaultUnlessTheyHoldABoolean)
{
    struct Case {
        const char* config;
        bool notices;
        bool auto_copy;
    };
    const Case cases[] = {
        {R"({})", true, false},
        {R"({"arrival_notices": false, "auto_copy_texts": true})", false, true},
        {R"({"arrival_notices": true, "auto_copy_texts": false})", true, false},
        {R"({"arrival_notices": "no", "auto_copy_texts": "yes"})", true, false},
        {R"({"arrival_notices": 0, "auto_copy_texts": 1})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        const Settings config = Settings::parse(c.config);
        EXPECT_EQ(arrival_notices_enabled(config), c.notices);
        EXPECT_EQ(auto_copy_texts_enabled(config), c.auto_copy);
    }
    Settings config = default_config();
    set_auto_copy_texts(config, true);
    EXPECT_EQ(config["auto_copy_texts"], true);
}
