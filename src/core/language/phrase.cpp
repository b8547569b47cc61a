#include "core/language/phrase.h"

std::string Phrase::english() const { return fill_placeholders(source, args); }

std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                filled += args[index];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}
