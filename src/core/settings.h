#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The settings: a JSON object whose members keep their order. `auto_cleanup` holds a
// retention key; any other member found in the file is carried along.
using Settings = nlohmann::ordered_json;

// The defaults, {"auto_cleanup": "10m"}. Work on copies.
extern const Settings DEFAULT_CONFIG;

// Retention keys in their order, with the age limit in seconds (none for "never").
extern const std::vector<std::pair<std::string, std::optional<long long>>> RETENTION_SECONDS;
// Retention keys in their order, with the label the window shows.
extern const std::vector<std::pair<std::string, std::string>> CLEANUP_LABELS;

// Whether `value` is exactly one of the five retention keys (a JSON string, case counts).
bool is_retention_key(const nlohmann::ordered_json& value);

// The age limit of a retention key: nullopt for "never" and for anything that is not a key.
std::optional<long long> retention_seconds(std::string_view key);

// Reads the settings file afresh. When it is missing, writes the defaults first (a failure
// of that write is thrown). An unreadable, non-JSON or non-object file gives the defaults
// and is left unchanged. `auto_cleanup` in the result is always a retention key.
Settings load_config();

// Replaces the settings file with `config` (two-space indent, UTF-8, no final line end).
// Readers never see a half-written file. Throws on any failure.
void save_config(const Settings& config);
