#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/paths.h"
#include "core/settings.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

using SettingsTest = TempHomeTest;

TEST_F(SettingsTest, FirstLoadWritesTheDefaultFile)
{
    ASSERT_FALSE(fs::exists(CONFIG_PATH));
    Settings config = load_config();
    EXPECT_EQ(config, DEFAULT_CONFIG);
    EXPECT_EQ(read_file(CONFIG_PATH), "{\n  \"auto_cleanup\": \"10m\"\n}");
}

TEST_F(SettingsTest, SaveThenLoadKeepsOrderTypesAndText)
{
    Settings config = Settings::parse(R"({"auto_cleanup": "1h", "name": "Café 📱", "nested": {"b": [1, 2.5, null], "a": true}})");
    save_config(config);
    EXPECT_EQ(read_file(CONFIG_PATH),
              "{\n  \"auto_cleanup\": \"1h\",\n  \"name\": \"Café 📱\",\n  \"nested\": {\n    \"b\": [\n      1,\n"
              "      2.5,\n      null\n    ],\n    \"a\": true\n  }\n}");
    EXPECT_EQ(load_config(), config);
    // Nothing but the settings file is left in the data folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DATA_DIR))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"config.json", "received", "shared"}));
}

TEST_F(SettingsTest, MemberBeforeAutoCleanupComesAfterIt)
{
    write_file(CONFIG_PATH, R"({"theme": "dark", "auto_cleanup": "30m"})");
    Settings config = load_config();
    EXPECT_EQ(config.dump(), R"({"auto_cleanup":"30m","theme":"dark"})");
    save_config(config);
    EXPECT_EQ(read_file(CONFIG_PATH), "{\n  \"auto_cleanup\": \"30m\",\n  \"theme\": \"dark\"\n}");
}

TEST_F(SettingsTest, LaterDuplicateKeyWins)
{
    write_file(CONFIG_PATH, R"({"auto_cleanup": "1h", "x": 1, "auto_cleanup": "24h", "x": 2})");
    EXPECT_EQ(load_config().dump(), R"({"auto_cleanup":"24h","x":2})");
}

TEST_F(SettingsTest, UnusableFileGivesDefaultsAndStaysUnchanged)
{
    const std::vector<std::string> contents = {
        "",
        "not json",
        "\xEF\xBB\xBF{\"auto_cleanup\": \"1h\"}",
        "[\"auto_cleanup\", \"1h\"]",
        "600",
        "\"1h\"",
        "null",
        "{\"auto_cleanup\": \"1h\"",
        "{\"auto_cleanup\": \"1h\", \"name\": \"\xFF\xFE\"}",
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        write_file(CONFIG_PATH, content);
        EXPECT_EQ(load_config(), DEFAULT_CONFIG);
        EXPECT_EQ(read_file(CONFIG_PATH), content);
    }
}

TEST_F(SettingsTest, AutoCleanupThatIsNoKeyReadsAsTenMinutesWithoutRewrite)
{
    const std::vector<std::string> values = {"\"5m\"", "\"10M\"", "\" 1h\"", "600", "true", "null", "[]", "{}"};
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        const std::string content = "{\"extra\": 1, \"auto_cleanup\": " + value + "}";
        write_file(CONFIG_PATH, content);
        EXPECT_EQ(load_config().dump(), R"({"auto_cleanup":"10m","extra":1})");
        EXPECT_EQ(read_file(CONFIG_PATH), content);
    }
}

TEST_F(SettingsTest, EveryRetentionKeyLoadsAsItself)
{
    for (const auto& [key, seconds] : RETENTION_SECONDS) {
        save_config(Settings{{"auto_cleanup", key}});
        EXPECT_EQ(load_config()["auto_cleanup"], key);
    }
}

TEST_F(SettingsTest, MissingFileThatCannotBeWrittenFailsTheLoad)
{
    // A file where the data folder should be: no rights get around that.
    fs::remove_all(DATA_DIR);
    write_file(DATA_DIR, "in the way");
    EXPECT_THROW(load_config(), std::exception);
    EXPECT_EQ(read_file(DATA_DIR), "in the way");
}

// A reader racing the writers must always see one of the saved keys, never the
// "10m" fallback that a half-written file would give.
TEST_F(SettingsTest, ConcurrentLoadsNeverSeeAHalfWrittenFile)
{
    save_config(Settings{{"auto_cleanup", "1h"}, {"padding", std::string(20000, 'x')}});
    std::atomic<bool> done = false;
    std::vector<std::thread> writers;
    for (const char* key : {"1h", "24h"}) {
        writers.emplace_back([key, &done] {
            while (!done)
                save_config(Settings{{"auto_cleanup", key}, {"padding", std::string(20000, 'x')}});
        });
    }
    int fallbacks = 0;
    for (int i = 0; i < 2000; ++i) {
        if (load_config()["auto_cleanup"] == "10m")
            ++fallbacks;
    }
    done = true;
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(fallbacks, 0);
}
