#include "core/settings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

#include "core/paths.h"
#include "core/platform.h"
#include "core/temporary_file.h"

namespace fs = std::filesystem;

const Settings DEFAULT_CONFIG = {{"auto_cleanup", "10m"}};

const std::vector<std::pair<std::string, std::optional<long long>>> RETENTION_SECONDS = {
    {"10m", 600}, {"30m", 1800}, {"1h", 3600}, {"24h", 86400}, {"never", std::nullopt},
};

const std::vector<std::pair<std::string, std::string>> CLEANUP_LABELS = {
    {"10m", "10 min"}, {"30m", "30 min"}, {"1h", "1 hour"}, {"24h", "24 hours"}, {"never", "never"},
};

namespace {

// The window and the server threads both load and save; one lock keeps them apart.
std::mutex config_mutex;

std::string format_config(const Settings& config)
{
    std::string text = config.dump(2);
    if (platform::LINE_END == "\n")
        return text;
    // JSON escapes line ends inside strings, so every raw one is a line break of the layout.
    std::string converted;
    for (char c : text) {
        if (c == '\n')
            converted += platform::LINE_END;
        else
            converted += c;
    }
    return converted;
}

void write_config(const Settings& config)
{
    fs::create_directories(DATA_DIR);
    const std::string text = format_config(config);

    // Write beside the file and rename over it, so a reader sees the old file or the new one.
    auto [temporary, file] = create_temporary_file(DATA_DIR, ".config-", ".tmp");
    try {
        file.write(text.data(), text.size());
        file.close();
        fs::rename(temporary, CONFIG_PATH);
    } catch (...) {
        { platform::File closing = std::move(file); }  // Windows removes only closed files
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::optional<Settings> read_config_object()
{
    std::ifstream in(CONFIG_PATH, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    // The JSON reader would skip a byte-order mark; the file format has none.
    if (text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    Settings value = Settings::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

}  // namespace

bool is_retention_key(const nlohmann::ordered_json& value)
{
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    return std::any_of(RETENTION_SECONDS.begin(), RETENTION_SECONDS.end(),
                       [&](const auto& entry) { return entry.first == text; });
}

std::optional<long long> retention_seconds(std::string_view key)
{
    for (const auto& [name, seconds] : RETENTION_SECONDS) {
        if (name == key)
            return seconds;
    }
    return std::nullopt;
}

Settings load_config()
{
    std::lock_guard lock(config_mutex);

    std::error_code ec;
    if (fs::status(CONFIG_PATH, ec).type() == fs::file_type::not_found) {
        write_config(DEFAULT_CONFIG);
        return DEFAULT_CONFIG;
    }

    Settings result = DEFAULT_CONFIG;
    if (auto read = read_config_object()) {
        // The parser already kept the later of two equal keys.
        for (auto& [key, value] : read->items())
            result[key] = std::move(value);
    }
    if (!is_retention_key(result["auto_cleanup"]))
        result["auto_cleanup"] = "10m";
    return result;
}

void save_config(const Settings& config)
{
    std::lock_guard lock(config_mutex);
    write_config(config);
}
