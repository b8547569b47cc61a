#pragma once

#include <array>
#include <optional>
#include <string_view>

// How long files stay in the transfer folders before the cleanup deletes them.
enum class Retention { ten_minutes, thirty_minutes, one_hour, one_day, never };

struct RetentionPeriod {
    Retention retention;
    std::string_view key;             // as the settings file and the HTTP interface spell it
    std::optional<long long> seconds; // the age limit; none for "never"
};

// Every period, in the order the choosers show them.
inline constexpr std::array<RetentionPeriod, 5> RETENTION_PERIODS = {{
    {Retention::ten_minutes, "10m", 600},
    {Retention::thirty_minutes, "30m", 1800},
    {Retention::one_hour, "1h", 3600},
    {Retention::one_day, "24h", 86400},
    {Retention::never, "never", std::nullopt},
}};

inline constexpr Retention DEFAULT_RETENTION = Retention::ten_minutes;

// The period of `retention`.
const RetentionPeriod& retention_period(Retention retention);

// The retention whose key is exactly `key` (case counts); nullopt for any other text.
std::optional<Retention> retention_from_key(std::string_view key);
