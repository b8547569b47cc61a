#include "core/store/retention.h"

#include <algorithm>

const RetentionPeriod& retention_period(Retention retention)
{
    return *std::find_if(RETENTION_PERIODS.begin(), RETENTION_PERIODS.end(),
                         [&](const RetentionPeriod& period) { return period.retention == retention; });
}

std::optional<Retention> retention_from_key(std::string_view key)
{
    for (const auto& period : RETENTION_PERIODS) {
        if (period.key == key)
            return period.retention;
    }
    return std::nullopt;
}
