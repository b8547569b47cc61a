#include "core/store/settings.h"

#include <mutex>
#include <optional>

#include "core/platform/platform.h"
#include "core/store/replace_file.h"

namespace fs = std::filesystem;

namespace {

// The window and the server threads both load and save; one lock keeps them apart.
std::mutex config_mutex;

constexpr const char* RETENTION_MEMBER = "auto_cleanup";
constexpr const char* NOTICES_MEMBER = "arrival_notices";
constexpr const char* ACCESS_MEMBER = "access";
constexpr const char* AUTO_COPY_MEMBER = "auto_copy_texts";
constexpr const char* LANGUAGE_MEMBER = "language";

std::string default_key() { return std::string(retention_period(DEFAULT_RETENTION).key); }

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

void write_config(const DataFolders& folders, const Settings& config)
{
    replace_file(folders.config_file(), format_config(config));
}

std::optional<Settings> read_config_object(const DataFolders& folders)
{
    const auto read = read_replaced_file(folders.config_file());
    if (!read)
        return std::nullopt;
    const std::string& text = *read;
    // The JSON reader would skip a byte-order mark; the file format has none.
    if (text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    Settings value = Settings::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

}  // namespace

Settings default_config() { return Settings{{RETENTION_MEMBER, default_key()}}; }

bool is_retention_key(const nlohmann::ordered_json& value)
{
    return value.is_string() && retention_from_key(value.get_ref<const std::string&>()).has_value();
}

Retention configured_retention(const Settings& config)
{
    const auto it = config.find(RETENTION_MEMBER);
    if (it == config.end() || !it->is_string())
        return DEFAULT_RETENTION;
    return retention_from_key(it->get_ref<const std::string&>()).value_or(DEFAULT_RETENTION);
}

void set_retention(Settings& config, Retention retention)
{
    config[RETENTION_MEMBER] = std::string(retention_period(retention).key);
}

namespace {

Settings load_config_locked(const DataFolders& folders)
{
    std::error_code ec;
    if (fs::status(folders.config_file(), ec).type() == fs::file_type::not_found) {
        write_config(folders, default_config());
        return default_config();
    }

    Settings result = default_config();
    if (auto read = read_config_object(folders)) {
        // The parser already kept the later of two equal keys.
        for (auto& [key, value] : read->items())
            result[key] = std::move(value);
    }
    if (!is_retention_key(result[RETENTION_MEMBER]))
        result[RETENTION_MEMBER] = default_key();
    return result;
}

}  // namespace

Settings load_config(const DataFolders& folders)
{
    std::lock_guard lock(config_mutex);
    return load_config_locked(folders);
}

Settings update_config(const DataFolders& folders, const std::function<void(Settings&)>& change)
{
    std::lock_guard lock(config_mutex);
    Settings config = load_config_locked(folders);
    change(config);
    write_config(folders, config);
    return config;
}

void save_config(const DataFolders& folders, const Settings& config)
{
    std::lock_guard lock(config_mutex);
    write_config(folders, config);
}

bool arrival_notices_enabled(const Settings& config)
{
    const auto member = config.find(NOTICES_MEMBER);
    return member == config.end() || !member->is_boolean() || member->get<bool>();
}

void set_arrival_notices(Settings& config, bool enabled) { config[NOTICES_MEMBER] = enabled; }

bool auto_copy_texts_enabled(const Settings& config)
{
    const auto member = config.find(AUTO_COPY_MEMBER);
    return member != config.end() && member->is_boolean() && member->get<bool>();
}

void set_auto_copy_texts(Settings& config, bool enabled) { config[AUTO_COPY_MEMBER] = enabled; }

std::string configured_language(const Settings& config)
{
    const auto member = config.find(LANGUAGE_MEMBER);
    return member != config.end() && member->is_string() ? member->get<std::string>() : std::string();
}

void set_language(Settings& config, std::string_view tag)
{
    if (tag.empty())
        config.erase(LANGUAGE_MEMBER);
    else
        config[LANGUAGE_MEMBER] = std::string(tag);
}

AccessMode configured_access(const Settings& config)
{
    const auto member = config.find(ACCESS_MEMBER);
    return member != config.end() && *member == "private" ? AccessMode::paired : AccessMode::open;
}

void set_access(Settings& config, AccessMode mode) { config[ACCESS_MEMBER] = mode == AccessMode::paired ? "private" : "open"; }
