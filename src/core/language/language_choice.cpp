#include "core/language/language_choice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view ENGLISH = "en";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// `tag` in lower case with "_" as "-", or "" when it is no language tag.
std::string normal_tag(std::string_view tag)
{
    std::string normal;
    std::size_t part = 0;
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            if (part == 0)
                return {};
            normal += '-';
            part = 0;
            continue;
        }
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // The first subtag is letters only; any subtag is at most 8 characters.
        if (!(letter || (digit && normal.find('-') != std::string::npos)) || ++part > 8)
            return {};
        normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part == 0 ? std::string() : normal;
}

std::string_view primary_of(std::string_view tag) { return tag.substr(0, tag.find('-')); }

// The script `tag` is written in, where it says or implies one. Chinese is the language whose
// scripts matter here: its region names the script when the tag does not.
std::string_view script_of(std::string_view tag)
{
    std::string_view rest = tag;
    std::string_view region;
    while (true) {
        const auto dash = rest.find('-');
        if (dash == std::string_view::npos)
            break;
        rest = rest.substr(dash + 1);
        const std::string_view subtag = rest.substr(0, rest.find('-'));
        if (subtag.size() == 4 && std::isalpha(static_cast<unsigned char>(subtag[0])))
            return subtag;
        if (subtag.size() == 2 && region.empty())
            region = subtag;
    }
    if (primary_of(tag) == "zh")
        return region == "tw" || region == "hk" || region == "mo" ? "hant" : "hans";
    return {};
}

// The q value of one "name=value" parameter list; -1 when it is not one.
double quality_of(std::string_view parameters)
{
    double quality = 1;
    while (!parameters.empty()) {
        const auto semicolon = parameters.find(';');
        const std::string_view parameter = trimmed(parameters.substr(0, semicolon));
        parameters = semicolon == std::string_view::npos ? std::string_view() : parameters.substr(semicolon + 1);
        if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=')
            continue;
        const std::string_view value = trimmed(parameter.substr(2));
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), quality);
        if (error != std::errc() || end != value.data() + value.size() || quality < 0 || quality > 1)
            return -1;
    }
    return quality;
}

struct Wanted {
    std::string tag;
    double quality;
};

std::vector<Wanted> wanted_languages(std::string_view header)
{
    std::vector<Wanted> wanted;
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string_view item = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const auto semicolon = item.find(';');
        std::string tag = normal_tag(trimmed(item.substr(0, semicolon)));
        const double quality =
            semicolon == std::string_view::npos ? 1.0 : quality_of(item.substr(semicolon + 1));
        if (!tag.empty() && quality > 0)
            wanted.push_back({std::move(tag), quality});
    }
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return a.quality > b.quality; });
    return wanted;
}

}  // namespace

std::string choose_language(std::string_view accept_language, std::string_view chosen,
                            std::span<const std::string> shipped)
{
    std::vector<std::string> normal;
    normal.reserve(shipped.size());
    for (const auto& tag : shipped)
        normal.push_back(normal_tag(tag));
    const auto exact = [&](std::string_view tag) {
        const auto found = std::find(normal.begin(), normal.end(), tag);
        return found == normal.end() ? std::string() : shipped[static_cast<std::size_t>(found - normal.begin())];
    };

    if (const std::string tag = normal_tag(chosen); !tag.empty()) {
        if (std::string found = exact(tag); !found.empty())
            return found;
    }
    for (const auto& wanted : wanted_languages(accept_language)) {
        if (std::string found = exact(wanted.tag); !found.empty())
            return found;
        for (std::size_t i = 0; i < normal.size(); ++i) {
            const std::string_view script = script_of(normal[i]), wanted_script = script_of(wanted.tag);
            if (primary_of(normal[i]) == primary_of(wanted.tag) &&
                (script.empty() || wanted_script.empty() || script == wanted_script))
                return shipped[i];
        }
    }
    return std::string(ENGLISH);
}
