#pragma once

#include <cstdint>
#include <string_view>

// The plural forms of the Unicode CLDR (plurals.xml, version 44), for whole numbers only:
// every count the page shows is one.
enum class PluralForm { zero, one, two, few, many, other };

// The form that `language` (a base language such as "pl", or a tag such as "pt-BR") uses for
// `count`. A language without a rule here has "other" only.
PluralForm plural_form(std::string_view language, std::uint64_t count);

// The form's CLDR name: "zero", "one", "two", "few", "many", "other".
std::string_view plural_form_name(PluralForm form);
