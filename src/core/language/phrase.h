#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks an English template for the window's translators: lupdate reads it as
// QT_TRANSLATE_NOOP, `context` naming where the window shows it.
#define TRANSLATABLE(context, text) text

// A text for people that the libraries below the window put together: its English template,
// where %1 to %9 stand for `args` (names, numbers, addresses, commands). The window shows it in
// its own language through the template; a terminal shows english().
struct Phrase {
    std::string source;
    std::vector<std::string> args;

    std::string english() const;
    bool empty() const { return source.empty(); }
    bool operator==(const Phrase&) const = default;
};

// `pattern` with %1 to %9 replaced by `args`, in one pass: a value that holds "%2" is never
// taken for a placeholder. A placeholder without its value stays as it is.
std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& args);
