#pragma once

#include <span>
#include <string>
#include <string_view>

// The language to speak to someone, among the `shipped` tags ("de", "pt-BR", ...,
// English among them as "en"):
// - the `chosen` tag (a cookie, a setting), when it is one of them;
// - else each language of `accept_language` (an Accept-Language header, or the system's
//   languages joined by commas) in order of its q value, matched first exactly, then by its
//   base language, before the next one is tried;
// - else "en".
// A base language never crosses scripts: "zh-TW" is Traditional Chinese and is not matched
// by "zh-Hans", "pt-PT" is matched by "pt-BR".
std::string choose_language(std::string_view accept_language, std::string_view chosen,
                            std::span<const std::string> shipped);
