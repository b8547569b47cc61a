#include "server/page/request_language.h"

#include "core/language/language_choice.h"
#include "core/text.h"
#include "server/access/device_cookie.h"
#include "server/page/phone_page.h"

namespace {

constexpr long LANGUAGE_COOKIE_SECONDS = 400L * 24 * 60 * 60;

std::string picked_language(const Request& request) { return query_value(request.header.target(), "lang"); }

}  // namespace

const PageTexts& request_page_texts(const PageCatalogues& catalogues, const Request& request)
{
    std::string chosen = picked_language(request);
    if (chosen.empty())
        chosen = cookie_value(request.header[http::field::cookie], LANGUAGE_COOKIE).value_or("");
    return catalogues.texts(
        choose_language(request.header[http::field::accept_language], chosen, catalogues.tags()));
}

void mark_page_language(Response& page, const Request& request, const PageTexts& texts)
{
    page.header.set(http::field::vary, "Accept-Language, Cookie");
    if (iequals(picked_language(request), texts.tag())) {
        page.header.set(http::field::set_cookie, std::string(LANGUAGE_COOKIE) + "=" + texts.tag() +
                                                     "; Max-Age=" + std::to_string(LANGUAGE_COOKIE_SECONDS) +
                                                     "; Path=/; HttpOnly; SameSite=Lax");
    }
}
