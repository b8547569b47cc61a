#pragma once

#include <string_view>

#include "server/page/page_texts.h"
#include "server/http/router.h"

// The cookie that keeps the language picked at the foot of the page.
inline constexpr std::string_view LANGUAGE_COOKIE = "tandrel_lang";

// The page's texts for `request`: the language its "lang" query parameter picks, else the
// one its cookie keeps, else the best of its Accept-Language.
const PageTexts& request_page_texts(const PageCatalogues& catalogues, const Request& request);

// Marks `page`, written in `texts` for `request`, as chosen by language: caches keep one per
// Accept-Language and cookie, and a language picked just now is kept in the cookie.
void mark_page_language(Response& page, const Request& request, const PageTexts& texts);
