#include "server/access/pairing_routes.h"

#include <boost/url/parse_query.hpp>
#include <kainjow/mustache.hpp>

#include "core/clock.h"
#include "core/constants.h"
#include "server/access/device_cookie.h"
#include "server/page/phone_page.h"
#include "server/page/request_language.h"

namespace mustache = kainjow::mustache;

namespace {

constexpr std::string_view PHONE_PAGE = "/phone";

Response see_other(std::string_view location)
{
    Response response = text_response(http::status::see_other, "text/plain; charset=utf-8", "");
    response.header.set(http::field::location, location);
    // The pairing answers are for this browser alone, once.
    response.header.set(http::field::cache_control, "no-store");
    return response;
}

// Lets the requesting browser in: a new paired device, its cookie, and on to the page.
Response let_in(DeviceAccess& access, const Request& request)
{
    const NewPairedDevice added =
        access.devices().add(request.header[http::field::user_agent], request.client_address, now_seconds());
    Response response = see_other(PHONE_PAGE);
    response.header.set(http::field::set_cookie, device_cookie(added.credential));
    return response;
}

bool paired_already(DeviceAccess& access, const Request& request)
{
    const auto credential = cookie_value(request.header[http::field::cookie], DEVICE_COOKIE);
    return credential && access.admit(*credential, request.client_address);
}

// The page's own texts for what the last try came to; nothing a client writes is shown.
std::string code_page_message(std::string_view target, const PageTexts& texts)
{
    const std::string why = query_value(target, "m");
    if (why == "wrong")
        return texts.text("code_wrong");
    if (why == "old")
        return texts.text("code_replaced");
    return {};
}

std::string render_code_page(const ResourceFolders& resources, const PageTexts& texts, const std::string& message)
{
    mustache::mustache page(read_template(resources, "pair.html"));
    if (!page.is_valid())
        throw std::runtime_error("broken template: " + page.error_message());
    mustache::data values;
    values.set("app_name", std::string(APP_NAME));
    values.set("app_display_name", std::string(APP_DISPLAY_NAME));
    values.set("has_message", !message.empty());
    values.set("message", message);
    values.set("lang", texts.tag());
    values.set("dir", texts.direction());
    values.set("t", texts.template_texts());
    std::string html = page.render(values);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    return html;
}

// The digits of the form field `code`, which the phone's keyboard may have spaced (a space
// comes as "+" in a form body).
std::string typed_code(std::string_view body)
{
    auto params = boost::urls::parse_query(body);
    if (!params)
        return {};
    const auto found = params->find("code");
    if (found == params->end())
        return {};
    std::string digits;
    for (const char c : std::string((*found).value)) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '+' && c != '-')
            return {};
    }
    return digits;
}

}  // namespace

void register_pairing_routes(Router& router, DeviceAccess& access, const ResourceFolders& resources,
                             std::shared_ptr<const PageCatalogues> texts)
{
    router.add_page(
        "/pair",
        [&access, resources, texts](const Request& request) { return code_page(access, resources, *texts, request); },
        RouteAccess::anyone);
    router.add_form(
        "/pair",
        [&access, resources, texts](const Request& request) { return pair_with_code(access, resources, *texts, request); },
        RouteAccess::anyone);
    router.add_page("/pair/{token}", [&access](const Request& request) { return pair_with_token(access, request); },
                    RouteAccess::anyone);
}

Response pair_with_token(DeviceAccess& access, const Request& request)
{
    // A browser let in already, opening the code again, stays one device; a HEAD request, as
    // a link checker makes, lets nobody in.
    if (access.mode() != AccessMode::paired || paired_already(access, request))
        return see_other(PHONE_PAGE);
    if (request.header.method() != http::verb::head && access.pairing().token_matches(request.params.at(0)))
        return let_in(access, request);
    return see_other("/pair?m=old");
}

Response code_page(DeviceAccess& access, const ResourceFolders& resources, const PageCatalogues& texts,
                   const Request& request)
{
    if (access.mode() != AccessMode::paired || paired_already(access, request))
        return see_other(PHONE_PAGE);
    const PageTexts& language = request_page_texts(texts, request);
    Response response = text_response(http::status::ok, "text/html; charset=utf-8",
                                      render_code_page(resources, language,
                                                       code_page_message(request.header.target(), language)));
    response.header.set(http::field::cache_control, "no-store");
    mark_page_language(response, request, language);
    return response;
}

Response pair_with_code(DeviceAccess& access, const ResourceFolders& resources, const PageCatalogues& texts,
                        const Request& request)
{
    if (access.mode() != AccessMode::paired || paired_already(access, request))
        return see_other(PHONE_PAGE);
    const auto answer = access.pairing().try_code(request.client_address, typed_code(request.body), Pairing::Clock::now());
    switch (answer.verdict) {
    case Pairing::Verdict::accepted:
        return let_in(access, request);
    case Pairing::Verdict::wrong:
        return see_other("/pair?m=wrong");
    case Pairing::Verdict::too_many:
        break;
    }
    const auto minutes = (answer.retry_after.count() + 59) / 60;
    const PageTexts& language = request_page_texts(texts, request);
    Response response = text_response(
        http::status::too_many_requests, "text/html; charset=utf-8",
        render_code_page(resources, language,
                         language.count_text("code_too_many", static_cast<std::uint64_t>(minutes))));
    mark_page_language(response, request, language);
    response.header.set(http::field::retry_after, std::to_string(answer.retry_after.count()));
    response.header.set(http::field::cache_control, "no-store");
    return response;
}
