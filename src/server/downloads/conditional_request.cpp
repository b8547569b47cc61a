#include "server/downloads/conditional_request.h"

#include <cmath>
#include <cstdio>

#include "core/text.h"

namespace {

// Days from 1970-01-01 to year-month-day in the proleptic Gregorian calendar.
long long days_from_civil(long long year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<long long>(day_of_era) - 719468;
}

// The tags of an If-None-Match list, weak ones compared by their opaque part (weak
// comparison, as RFC 9110 asks for If-None-Match).
bool list_names_tag(std::string_view list, std::string_view etag)
{
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view tag = trim(list.substr(0, comma));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        if (tag == "*")
            return true;
        if (tag.starts_with("W/"))
            tag.remove_prefix(2);
        if (tag == etag)
            return true;
    }
    return false;
}

}  // namespace

FileValidators validators_of(const platform::FileStat& stat)
{
    const auto nanoseconds = static_cast<unsigned long long>(std::llround(stat.mtime * 1e9));
    char tag[80];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx-%llx\"", static_cast<unsigned long long>(stat.size), nanoseconds,
                  static_cast<unsigned long long>(stat.identity));
    return FileValidators{tag, static_cast<std::time_t>(std::floor(stat.mtime))};
}

bool not_modified(const boost::beast::http::request_header<>& request, const FileValidators& validators)
{
    namespace http = boost::beast::http;
    const auto if_none_match = request.find(http::field::if_none_match);
    if (if_none_match != request.end())
        return list_names_tag(if_none_match->value(), validators.etag);
    const auto since = parse_http_date(request[http::field::if_modified_since]);
    return since && validators.last_modified <= *since;
}

bool range_still_valid(std::string_view if_range, const FileValidators& validators)
{
    if_range = trim(if_range);
    if (if_range.empty())
        return true;
    // An entity tag must match strongly; a date only when it is the file's own time.
    if (if_range.starts_with('"') || if_range.starts_with("W/"))
        return if_range == validators.etag;
    const auto date = parse_http_date(if_range);
    return date && *date == validators.last_modified;
}

std::optional<std::time_t> parse_http_date(std::string_view text)
{
    static constexpr std::string_view MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec";
    text = trim(text);
    // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters at fixed places.
    if (text.size() != 29 || text[3] != ',' || text[4] != ' ' || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits) -> long long {
        long long value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto month_at = MONTHS.find(text.substr(8, 3));
    const long long day = number(5, 2), year = number(12, 4), hour = number(17, 2), minute = number(20, 2),
                    second = number(23, 2);
    if (month_at == std::string_view::npos || month_at % 3 != 0 || day < 1 || day > 31 || year < 1970 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    const unsigned month = static_cast<unsigned>(month_at / 3 + 1);
    return static_cast<std::time_t>(days_from_civil(year, month, static_cast<unsigned>(day)) * 86400 + hour * 3600 +
                                    minute * 60 + second);
}
