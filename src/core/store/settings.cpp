#include "core/store/settings.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/platform/platform.h"
#include "core/store/replace_file.h"

namespace fs = std::filesystem;

namespace {

// The window and the server threads both load and save; one lock keeps them apart.
std::mutex config_mutex;
// Settings files found unreadable and not yet told of, and those told of that could not be
// moved aside, which every load finds again. Under config_mutex.
std::map<fs::path, UnreadableSettings> untold_unreadable;
std::set<fs::path> told_unmovable;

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

// The settings object in the file, or what keeps it from being one in `reason`.
std::optional<Settings> read_config_object(const DataFolders& folders, std::string& reason)
{
    const auto read = read_replaced_file(folders.config_file());
    if (!read) {
        reason = "it cannot be opened or read";
        return std::nullopt;
    }
    const std::string& text = *read;
    // The JSON reader would skip a byte-order mark; the file format has none.
    if (text.starts_with("\xEF\xBB\xBF")) {
        reason = "it begins with a byte-order mark";
        return std::nullopt;
    }
    Settings value;
    try {
        value = Settings::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // "[json.exception.parse_error.101] parse error at line 1, column 68: …"
        const std::string_view what = error.what();
        const auto at = what.find("line ");
        reason = std::string(at == std::string_view::npos ? what : what.substr(at));
        return std::nullopt;
    }
    if (!value.is_object()) {
        reason = "it holds no JSON object";
        return std::nullopt;
    }
    return value;
}

// Settings that let no stranger in and delete nothing, for when the user's cannot be read.
Settings fail_closed_config()
{
    Settings config = default_config();
    set_retention(config, Retention::never);
    set_access(config, AccessMode::paired);
    return config;
}

// Moves the unreadable settings file aside, where nothing overwrites it, writes the settings
// that fail closed in its place, and notes it for the user. What is no file, or a file that
// cannot be moved or replaced, stays where it is: it then fails closed at every load, and
// `in_place` says so.
Settings set_aside_unreadable(const DataFolders& folders, std::string reason, bool& in_place)
{
    const fs::path file = folders.config_file();
    fs::path aside = fs::path(file) += ".broken";
    const Settings closed = fail_closed_config();
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::regular)
        fs::rename(file, aside, ec);
    else
        ec = std::make_error_code(std::errc::not_supported);
    if (!ec) {
        try {
            write_config(folders, closed);
        } catch (const std::exception&) {
            // Without its replacement the file goes back: a missing one would load as the defaults.
            fs::rename(aside, file, ec);
            ec = std::make_error_code(std::errc::io_error);
        }
    }
    in_place = static_cast<bool>(ec);
    if (ec) {
        aside.clear();
        if (!told_unmovable.insert(file).second)
            return closed;
    }
    untold_unreadable[file] = UnreadableSettings{file, aside, std::move(reason)};
    return closed;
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

// `unreadable_in_place`, when given, says whether an unreadable file stays where it is.
Settings load_config_locked(const DataFolders& folders, bool* unreadable_in_place = nullptr)
{
    std::error_code ec;
    if (fs::status(folders.config_file(), ec).type() == fs::file_type::not_found) {
        write_config(folders, default_config());
        return default_config();
    }

    std::string reason;
    auto read = read_config_object(folders, reason);
    if (!read) {
        bool in_place = false;
        Settings closed = set_aside_unreadable(folders, std::move(reason), in_place);
        if (unreadable_in_place)
            *unreadable_in_place = in_place;
        return closed;
    }
    Settings result = default_config();
    // The parser already kept the later of two equal keys.
    for (auto& [key, value] : read->items())
        result[key] = std::move(value);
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
    bool unreadable_in_place = false;
    Settings config = load_config_locked(folders, &unreadable_in_place);
    if (unreadable_in_place)
        throw std::runtime_error("The settings file cannot be read, and it is left as it is.");
    change(config);
    write_config(folders, config);
    return config;
}

void save_config(const DataFolders& folders, const Settings& config)
{
    std::lock_guard lock(config_mutex);
    write_config(folders, config);
}

std::optional<UnreadableSettings> take_unreadable_settings(const DataFolders& folders)
{
    std::lock_guard lock(config_mutex);
    const auto found = untold_unreadable.find(folders.config_file());
    if (found == untold_unreadable.end())
        return std::nullopt;
    UnreadableSettings unreadable = std::move(found->second);
    untold_unreadable.erase(found);
    return unreadable;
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
