#include "server/page/plural_rules.h"

namespace {

bool in(std::uint64_t n, std::uint64_t low, std::uint64_t high) { return n >= low && n <= high; }

// Romance languages name round millions apart: "1 million de fichiers".
bool round_million(std::uint64_t n) { return n != 0 && n % 1000000 == 0; }

std::string_view base_of(std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); }

}  // namespace

// Each rule is the CLDR one with v = 0 (no visible fraction digits), so i = n.
PluralForm plural_form(std::string_view language, std::uint64_t n)
{
    const std::string_view base = base_of(language);
    if (base == "en" || base == "de" || base == "tr")
        return n == 1 ? PluralForm::one : PluralForm::other;
    if (base == "es" || base == "it")
        return n == 1 ? PluralForm::one : round_million(n) ? PluralForm::many : PluralForm::other;
    if (base == "fr" || base == "pt")
        return n <= 1 ? PluralForm::one : round_million(n) ? PluralForm::many : PluralForm::other;
    if (base == "pl") {
        if (n == 1)
            return PluralForm::one;
        if (in(n % 10, 2, 4) && !in(n % 100, 12, 14))
            return PluralForm::few;
        return PluralForm::many;
    }
    if (base == "ru") {
        if (n % 10 == 1 && n % 100 != 11)
            return PluralForm::one;
        if (in(n % 10, 2, 4) && !in(n % 100, 12, 14))
            return PluralForm::few;
        return PluralForm::many;
    }
    if (base == "ar") {
        if (n == 0)
            return PluralForm::zero;
        if (n == 1)
            return PluralForm::one;
        if (n == 2)
            return PluralForm::two;
        if (in(n % 100, 3, 10))
            return PluralForm::few;
        if (in(n % 100, 11, 99))
            return PluralForm::many;
        return PluralForm::other;
    }
    return PluralForm::other;
}

std::string_view plural_form_name(PluralForm form)
{
    switch (form) {
    case PluralForm::zero: return "zero";
    case PluralForm::one: return "one";
    case PluralForm::two: return "two";
    case PluralForm::few: return "few";
    case PluralForm::many: return "many";
    case PluralForm::other: break;
    }
    return "other";
}
