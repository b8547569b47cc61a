#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/data_folders.h"
#include "core/store/retention.h"

// The settings: a JSON object whose members keep their order. `auto_cleanup` holds a
// retention key; any other member found in the file is carried along.
using Settings = nlohmann::ordered_json;

// The defaults, {"auto_cleanup": "10m"}.
Settings default_config();

// Whether `value` is exactly one of the retention keys (a JSON string, case counts).
bool is_retention_key(const nlohmann::ordered_json& value);

// The retention that `config` holds in `auto_cleanup`; the default when it holds no key.
Retention configured_retention(const Settings& config);

// Stores `retention` in `config` as its key.
void set_retention(Settings& config, Retention retention);

// Whether the window announces files that arrive while it is not active: `arrival_notices`,
// on unless it holds false.
bool arrival_notices_enabled(const Settings& config);
void set_arrival_notices(Settings& config, bool enabled);

// The language the user picked for the window: `language`, a tag such as "de" or "pt-BR";
// "" when the window follows the system.
std::string configured_language(const Settings& config);
// Sets it, or with "" removes it.
void set_language(Settings& config, std::string_view tag);

// Whether a text that arrives from the phone goes straight to the clipboard:
// `auto_copy_texts`, off unless it holds true.
bool auto_copy_texts_enabled(const Settings& config);
void set_auto_copy_texts(Settings& config, bool enabled);

// Who may use the phone's side: anyone on the network, or only devices let in ("access":
// "open" or "private"). A file without the member, or with another value, means open.
enum class AccessMode { open, paired };
AccessMode configured_access(const Settings& config);
void set_access(Settings& config, AccessMode mode);

// Reads the settings file of `folders` afresh. When it is missing, writes the defaults first
// (a failure of that write is thrown). `auto_cleanup` in the result is always a retention key.
// A file that cannot be read (not JSON, no object, a byte-order mark) is set aside as
// "config.json.broken", never overwritten, and the settings fail closed until the user chooses
// again: no cleanup ("never") and only paired devices ("private"), written in its place.
Settings load_config(const DataFolders& folders);

// A settings file that could not be read.
struct UnreadableSettings {
    std::filesystem::path file;       // the settings file
    std::filesystem::path set_aside;  // where its bytes are now; empty when they could not be moved
    std::string reason;               // what was wrong ("line 1, column 68: syntax error …")
};

// The settings file of `folders` when a load found it unreadable since the last call, so that
// the user is told once; nullopt otherwise.
std::optional<UnreadableSettings> take_unreadable_settings(const DataFolders& folders);

// Reads the settings as `load_config` does, lets `change` alter them and writes the result,
// all under one lock, so a change made meanwhile on another thread is never lost. Returns
// what was written. When `change` throws, nothing is written and the exception goes on;
// a failed write is thrown, and so is a file that cannot be read and stays in place.
Settings update_config(const DataFolders& folders, const std::function<void(Settings&)>& change);

// Replaces the settings file of `folders` with `config` (two-space indent, UTF-8, no final
// line end). Readers never see a half-written file. Throws on any failure.
void save_config(const DataFolders& folders, const Settings& config);
