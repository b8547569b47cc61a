#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/access/device_access.h"
#include "core/store/paired_devices.h"
#include "server/access/device_cookie.h"
#include "server/access/pairing_routes.h"
#include "support/base64.h"
#include "support/test_server.h"

namespace http = boost::beast::http;
using json = nlohmann::json;

namespace {

const std::string PHONE_AGENT = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 "
                                "(KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1";

// The credential in a Set-Cookie value: what comes between "tandrel_device=" and ";".
std::string credential_in(const std::string& set_cookie)
{
    const std::string prefix = std::string(DEVICE_COOKIE) + "=";
    if (!set_cookie.starts_with(prefix))
        return {};
    return set_cookie.substr(prefix.size(), set_cookie.find(';') - prefix.size());
}

}  // namespace

// The product's routes with the check of who may connect, and what pairs a device.
class PrivateModeTest : public ServerTest {
protected:
    void add_test_routes(Router& routes) override
    {
        if (!access)
            access = std::make_unique<DeviceAccess>(folders.devices_file(), AccessMode::paired);
        register_pairing_routes(routes, *access, resources, page_texts);
        routes.guard_with(access.get());
    }

    HttpReply request(http::verb method, const std::string& target, const std::string& body = {},
                      HeaderList headers = {}, const std::string& credential = {})
    {
        if (!credential.empty())
            headers.emplace_back("Cookie", "theme=dark; " + std::string(DEVICE_COOKIE) + "=" + credential);
        return http_request(port, method, target, body, headers);
    }

    // A device let in through the QR code's address, as a phone's browser would be.
    std::string pair_by_token()
    {
        const HttpReply reply =
            request(http::verb::get, "/pair/" + access->pairing().token(), {}, {{"User-Agent", PHONE_AGENT}});
        EXPECT_EQ(reply.result(), http::status::see_other);
        return credential_in(std::string(reply[http::field::set_cookie]));
    }

    std::unique_ptr<DeviceAccess> access;
};

TEST_F(PrivateModeTest, EveryRouteAnswersEachCredentialInBothModes)
{
    write_file(folders.shared() / "a.txt", "shared");
    const std::string valid = pair_by_token();
    ASSERT_FALSE(valid.empty());
    const std::string removed = pair_by_token();
    access->devices().remove(removed.substr(0, removed.find('.')));
    std::string wrong_secret = valid;
    wrong_secret.back() = wrong_secret.back() == 'A' ? 'B' : 'A';

    struct RouteCase {
        const char* name;
        http::verb method;
        std::string target;
        std::string body;
        HeaderList headers;
        http::status served;  // with a valid cookie, or while anyone may connect
        bool page;            // a page: 303 to the code page instead of 401
    };
    const HeaderList tus = {{"Tus-Resumable", "1.0.0"}, {"Upload-Length", "3"},
                            {"Upload-Metadata", "filename " + base64_encode("t.txt")}};
    const std::vector<RouteCase> routes = {
        {"root", http::verb::get, "/", "", {}, http::status::ok, false},
        {"favicon", http::verb::get, "/favicon.ico", "", {}, http::status::ok, false},
        {"app icon", http::verb::get, "/app-icon.png", "", {}, http::status::ok, false},
        {"phone page", http::verb::get, "/phone", "", {}, http::status::ok, true},
        {"qr", http::verb::get, "/qr", "", {}, http::status::ok, true},
        {"files", http::verb::get, "/api/files", "", {}, http::status::ok, false},
        {"get settings", http::verb::get, "/api/settings", "", {}, http::status::ok, false},
        {"save settings", http::verb::post, "/api/settings", "{}", {}, http::status::ok, false},
        {"form upload", http::verb::post, "/upload/iphone-to-pc", multipart_body({{"files", "up.txt", "abc"}}),
         {{"Content-Type", MULTIPART_TYPE}}, http::status::ok, false},
        {"resumable options", http::verb::options, "/api/uploads", "", {{"Tus-Resumable", "1.0.0"}},
         http::status::no_content, false},
        {"resumable create", http::verb::post, "/api/uploads", "", tus, http::status::created, false},
        {"resumable offset", http::verb::head, "/api/uploads/0123456789abcdef0123456789abcdef", "",
         {{"Tus-Resumable", "1.0.0"}}, http::status::not_found, false},
        {"resumable piece", http::verb::patch, "/api/uploads/0123456789abcdef0123456789abcdef", "abc",
         {{"Tus-Resumable", "1.0.0"}, {"Upload-Offset", "0"}, {"Content-Type", "application/offset+octet-stream"}},
         http::status::not_found, false},
        {"texts", http::verb::get, "/api/texts", "", {}, http::status::ok, false},
        {"send text", http::verb::post, "/api/texts", R"({"text": "hi"})", {}, http::status::created, false},
        {"delete text", http::verb::delete_, "/api/texts/0000000000000000", "", {}, http::status::not_found, false},
        {"download shared", http::verb::get, "/download/shared/a.txt", "", {}, http::status::ok, true},
        {"download received", http::verb::get, "/download/received/none.txt", "", {}, http::status::not_found, true},
        // Which methods a path takes is no more open than the path itself.
        {"files, another method", http::verb::put, "/api/files", "", {}, http::status::method_not_allowed, false},
        {"resumable, another method", http::verb::get, "/api/uploads", "", {}, http::status::method_not_allowed, false},
        {"form upload, another method", http::verb::get, "/upload/iphone-to-pc", "", {},
         http::status::method_not_allowed, false},
        {"phone page, another method", http::verb::delete_, "/phone", "", {}, http::status::method_not_allowed, true},
        {"favicon, another method", http::verb::delete_, "/favicon.ico", "", {}, http::status::method_not_allowed,
         false},
    };
    const struct {
        const char* name;
        std::string credential;
        bool valid;
    } credentials[] = {
        {"none", "", false},
        {"malformed", "not-a-credential", false},
        {"wrong secret", wrong_secret, false},
        {"removed device", removed, false},
        {"valid", valid, true},
    };

    for (const AccessMode mode : {AccessMode::paired, AccessMode::open}) {
        access->set_mode(mode);
        for (const auto& route : routes) {
            for (const auto& credential : credentials) {
                SCOPED_TRACE(std::string(mode == AccessMode::paired ? "private, " : "open, ") + route.name + ", " +
                             credential.name);
                const HttpReply reply = request(route.method, route.target, route.body, route.headers, credential.credential);
                const bool open_route = route.target == "/" || route.target == "/favicon.ico" ||
                                        route.target == "/app-icon.png";
                if (mode == AccessMode::open || credential.valid || open_route) {
                    EXPECT_EQ(reply.result(), route.served);
                } else if (route.page) {
                    EXPECT_EQ(reply.result(), http::status::see_other);
                    EXPECT_EQ(reply[http::field::location], "/pair");
                } else {
                    EXPECT_EQ(reply.result(), http::status::unauthorized);
                    if (route.method != http::verb::head) {
                        EXPECT_TRUE(json::parse(reply.body()).contains("detail")) << reply.body();
                    }
                }
                EXPECT_EQ(reply["Referrer-Policy"], "same-origin");
            }
        }
    }
}

TEST_F(PrivateModeTest, ThePairingRoutesLetInWithTheTokenOrTheCodeAndSayWhyNot)
{
    const std::string old_token = access->pairing().token();
    access->pairing().renew_token();
    const std::string fresh_token = access->pairing().token();
    const std::string code = access->pairing().code(Pairing::Clock::now());
    const std::string wrong_code = code == "000000" ? "111111" : "000000";

    struct PairCase {
        const char* name;
        http::verb method;
        std::string target;
        std::string body;
        std::string location;  // in private mode
        bool lets_in;
    };
    const PairCase cases[] = {
        {"old token", http::verb::get, "/pair/" + old_token, "", "/pair?m=old", false},
        {"fresh token", http::verb::get, "/pair/" + fresh_token, "", "/phone", true},
        {"fresh token again, for the family", http::verb::get, "/pair/" + fresh_token, "", "/phone", true},
        {"wrong code", http::verb::post, "/pair", "code=" + wrong_code, "/pair?m=wrong", false},
        {"right code, spaced", http::verb::post, "/pair", "code=" + code.substr(0, 3) + "+" + code.substr(3),
         "/phone", true},
        {"the same code again: used up", http::verb::post, "/pair", "code=" + code, "/pair?m=wrong", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = request(c.method, c.target, c.body,
                                        {{"User-Agent", PHONE_AGENT},
                                         {"Content-Type", "application/x-www-form-urlencoded"}});
        EXPECT_EQ(reply.result(), http::status::see_other);
        EXPECT_EQ(reply[http::field::location], c.location);
        const std::string set_cookie(reply[http::field::set_cookie]);
        EXPECT_EQ(!set_cookie.empty(), c.lets_in);
        if (c.lets_in) {
            const std::string credential = credential_in(set_cookie);
            EXPECT_EQ(set_cookie, std::string(DEVICE_COOKIE) + "=" + credential +
                                      "; Max-Age=34560000; Path=/; HttpOnly; SameSite=Strict");
            EXPECT_EQ(request(http::verb::get, "/api/files", {}, {}, credential).result(), http::status::ok);
        }
    }
    const auto devices = access->devices().list();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].name, "iPhone · Safari");
    EXPECT_EQ(devices[0].last_address, "127.0.0.1");

    // The code page, without and with a message of its own; a paired browser goes on.
    const HttpReply page = request(http::verb::get, "/pair?m=wrong");
    EXPECT_EQ(page.result(), http::status::ok);
    EXPECT_NE(page.body().find("Enter the code shown on the PC"), std::string::npos);
    EXPECT_NE(page.body().find("That is not the code on the PC"), std::string::npos);
    EXPECT_EQ(page.body().find(fresh_token), std::string::npos);
    EXPECT_EQ(page.body().find(access->pairing().code(Pairing::Clock::now())), std::string::npos);
    EXPECT_EQ(request(http::verb::get, "/pair?m=<script>").body().find("<script>"), std::string::npos);
    // In the phone's language, with the language's own message.
    const PageTexts& arabic = page_texts->texts("ar");
    const std::string translated = request(http::verb::get, "/pair?m=wrong", {}, {{"Accept-Language", "ar-EG"}}).body();
    EXPECT_NE(translated.find("<html lang=\"ar\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(translated.find(arabic.text("code_title")), std::string::npos);
    EXPECT_NE(translated.find(arabic.text("code_wrong")), std::string::npos);
    const std::string paired = pair_by_token();
    EXPECT_EQ(request(http::verb::get, "/pair", {}, {}, paired)[http::field::location], "/phone");

    // A browser let in already stays one device when it opens the code again; HEAD, as a link
    // checker sends, lets nobody in.
    const auto devices_before = access->devices().list().size();
    const HttpReply again = request(http::verb::get, "/pair/" + access->pairing().token(), {}, {}, paired);
    EXPECT_EQ(again[http::field::location], "/phone");
    EXPECT_TRUE(again[http::field::set_cookie].empty());
    const HttpReply head = request(http::verb::head, "/pair/" + access->pairing().token());
    EXPECT_EQ(head[http::field::location], "/pair?m=old");
    EXPECT_TRUE(head[http::field::set_cookie].empty());
    EXPECT_EQ(access->devices().list().size(), devices_before);

    // While anyone may connect, every pairing route leads on to the page and pairs nobody.
    access->set_mode(AccessMode::open);
    for (const std::string& target : {std::string("/pair"), "/pair/" + access->pairing().token()}) {
        const HttpReply reply = request(http::verb::get, target);
        EXPECT_EQ(reply.result(), http::status::see_other) << target;
        EXPECT_EQ(reply[http::field::location], "/phone") << target;
        EXPECT_TRUE(reply[http::field::set_cookie].empty()) << target;
    }
}

TEST_F(PrivateModeTest, GuessingTheCodeIsLimitedByAddressAndInAll)
{
    const std::string code = access->pairing().code(Pairing::Clock::now());
    const std::string wrong = "code=" + std::string(code == "000000" ? "111111" : "000000");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(request(http::verb::post, "/pair", wrong)[http::field::location], "/pair?m=wrong");
    const HttpReply sixth = request(http::verb::post, "/pair", "code=" + code);
    EXPECT_EQ(sixth.result(), http::status::too_many_requests);
    const int wait = std::stoi(std::string(sixth[http::field::retry_after]));
    EXPECT_GT(wait, 500);
    EXPECT_LE(wait, 600);
    EXPECT_NE(sixth.body().find("Too many wrong codes from this device. Try again in 10 minutes."), std::string::npos);
    EXPECT_TRUE(sixth[http::field::set_cookie].empty());
    // The limit for all addresses is checked with the addresses of a real network in the
    // pairing's own tests; over loopback every try comes from 127.0.0.1.
}

TEST_F(PrivateModeTest, TransfersAndTextsNameThePairedDevice)
{
    TransferEvents events;
    router.report_transfers_to(&events);
    const std::string credential = pair_by_token();
    EXPECT_EQ(request(http::verb::post, "/api/texts", R"({"text": "from the phone"})", {}, credential).result(),
              http::status::created);
    const json texts = json::parse(request(http::verb::get, "/api/texts", {}, {}, credential).body());
    EXPECT_EQ(texts["texts"][0]["device"], "iPhone · Safari");

    EXPECT_EQ(request(http::verb::post, "/upload/iphone-to-pc", multipart_body({{"files", "n.txt", "abc"}}),
                      {{"Content-Type", MULTIPART_TYPE}}, credential)
                  .result(),
              http::status::ok);
    bool named = false;
    for (const auto& event : events.take())
        named = named || (event.kind == TransferEventKind::finished && event.info.device_name == "iPhone · Safari");
    EXPECT_TRUE(named);
    router.report_transfers_to(nullptr);
}

TEST_F(PrivateModeTest, PairedDevicesSurviveARestart)
{
    const std::string credential = pair_by_token();
    // The old server uses the old list until it stops; the new one reads the file afresh.
    const auto before = std::move(access);
    restart();
    ASSERT_NE(access, before);
    EXPECT_EQ(request(http::verb::get, "/api/files", {}, {}, credential).result(), http::status::ok);
    EXPECT_EQ(request(http::verb::get, "/api/files").result(), http::status::unauthorized);
}
