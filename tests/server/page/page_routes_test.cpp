#include <regex>

#include <png.h>
#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "link/device_url.h"
#include "link/qr_code.h"
#include "server/error_answers.h"
#include "support/names_here.h"
#include "support/test_server.h"

namespace fs = std::filesystem;

namespace {

class PageTest : public ServerTest {};

// The 8-bit grey pixels of a PNG, and its width.
std::pair<std::vector<png_byte>, int> decode_png(const std::string& data)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        throw std::runtime_error("not a PNG");
    image.format = PNG_FORMAT_GRAY;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error("broken PNG");
    EXPECT_EQ(image.width, image.height);
    return {pixels, static_cast<int>(image.width)};
}

}  // namespace

TEST_F(PageTest, QrImageEncodesTheDeviceAddress)
{
    HttpReply reply = get("/qr");
    ASSERT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply[http::field::content_type], "image/png");

    const QrMatrix expected = make_qr_matrix(device_url());
    const auto [pixels, width] = decode_png(reply.body());
    const int module = width / (expected.size() + 2 * QR_QUIET_ZONE);
    ASSERT_EQ(width, module * (expected.size() + 2 * QR_QUIET_ZONE));
    for (int y = -QR_QUIET_ZONE; y < expected.size() + QR_QUIET_ZONE; ++y) {
        for (int x = -QR_QUIET_ZONE; x < expected.size() + QR_QUIET_ZONE; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < expected.size() && y < expected.size();
            const int px = (x + QR_QUIET_ZONE) * module + module / 2;
            const int py = (y + QR_QUIET_ZONE) * module + module / 2;
            ASSERT_EQ(pixels[py * width + px] == 0, inside && expected.dark(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PageTest, IconsAndTheirFallbacks)
{
    const std::string ico = read_file(resources.img / "icon.ico");
    const std::string png = read_file(resources.img / "icon.png");
    EXPECT_EQ(get("/favicon.ico").body(), ico);
    EXPECT_EQ(get("/favicon.ico")[http::field::content_type], "image/x-icon");
    EXPECT_EQ(get("/app-icon.png").body(), png);
    EXPECT_EQ(get("/app-icon.png")[http::field::content_type], "image/png");

    fs::remove(resources.img / "icon.ico");
    EXPECT_EQ(get("/favicon.ico").body(), png);
    EXPECT_EQ(get("/favicon.ico")[http::field::content_type], "image/png");

    fs::remove(resources.img / "icon.png");
    for (const char* target : {"/favicon.ico", "/app-icon.png"}) {
        SCOPED_TRACE(target);
        expect_error_page(get(target), http::status::not_found, "Icon not found");
    }
}

TEST_F(PageTest, PageListsSharedFilesAsEscapedTextAfterTheCleanup)
{
    const std::string hostile = "<img src=x onerror=alert(1)>.txt";
    if (const std::string why_not = why_no_file_named(hostile); !why_not.empty())
        GTEST_SKIP() << why_not;
    write_file(folders.shared() / hostile, "x");
    write_file(folders.shared() / "a&<b>.txt", "y");
    write_file(folders.shared() / "aged.txt", "z");
    set_mtime(folders.shared() / "aged.txt", now_seconds() - 601);
    save_config(folders, Settings{{"auto_cleanup", "10m"}});

    HttpReply reply = get("/phone", {{"Host", "192.168.1.20:4862"}});
    ASSERT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply[http::field::content_type], "text/html; charset=utf-8");
    const std::string& page = reply.body();

    EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;.txt"), std::string::npos);
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    EXPECT_NE(page.find("a&amp;&lt;b&gt;.txt"), std::string::npos);
    // In the script's JSON no name can open or close an element.
    EXPECT_NE(page.find("\"name\":\"a\\u0026\\u003cb\\u003e.txt\""), std::string::npos);
    EXPECT_NE(page.find("\"name\":\"\\u003cimg src=x onerror=alert(1)\\u003e.txt\""), std::string::npos);
    EXPECT_NE(page.find("href=\"/download/shared/%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E.txt\""), std::string::npos);
    EXPECT_NE(page.find("Connected to <bdi>192.168.1.20:4862</bdi>"), std::string::npos);
    EXPECT_EQ(page.find("aged.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(folders.shared() / "aged.txt"));
    EXPECT_NE(page.find("data-key=\"10m\" aria-pressed=\"true\""), std::string::npos);
}

TEST_F(PageTest, PageListsReceivedFilesToo)
{
    if (const std::string why_not = why_no_file_named("a&<b>.jpg"); !why_not.empty())
        GTEST_SKIP() << why_not;
    write_file(folders.received() / "a&<b>.jpg", "photo");
    const std::string page = get("/phone").body();
    EXPECT_NE(page.find("href=\"/download/received/a%26%3Cb%3E.jpg\" download=\"a&amp;&lt;b&gt;.jpg\""), std::string::npos);
    EXPECT_NE(page.find("<p class=\"empty\" id=\"received-empty\" hidden>"), std::string::npos);
    EXPECT_NE(page.find("\"received_files\":[{\"name\":\"a\\u0026\\u003cb\\u003e.jpg\""), std::string::npos);

    fs::remove(folders.received() / "a&<b>.jpg");
    EXPECT_NE(get("/phone").body().find("<p class=\"empty\" id=\"received-empty\">"), std::string::npos);
}

// Without script the form's post comes back to the page, which says how it went in its own words.
TEST_F(PageTest, AFormPostWithoutScriptComesBackToThePageWithItsResult)
{
    const HeaderList browser = {{"Content-Type", MULTIPART_TYPE},
                                {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    struct Case {
        std::vector<std::vector<std::string>> parts;
        std::string location;
        std::string message;
    };
    const Case cases[] = {
        {{{"files", "a.jpg", "A"}, {"files", "b.jpg", "B"}}, "/phone?sent=2", "2 files sent to the PC."},
        {{{"files", "c.jpg", "C"}}, "/phone?sent=1", "1 file sent to the PC."},
        // No file chosen: the browser sends an empty part without a name.
        {{{"files", "", ""}}, "/phone?upload=none", "Choose one or more files first."},
    };
    for (const auto& c : cases) {
        std::string body = multipart_body(c.parts);
        if (c.parts[0][1].empty()) {
            body = "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"files\"; filename=\"\"\r\n"
                   "Content-Type: application/octet-stream\r\n\r\n\r\n--XyZbOuNdArY--\r\n";
        }
        HttpReply reply = post("/upload/iphone-to-pc", body, browser);
        EXPECT_EQ(reply.result(), http::status::see_other) << c.location;
        EXPECT_EQ(reply[http::field::location], c.location);
        const std::string page = get(c.location).body();
        EXPECT_NE(page.find("id=\"form-result\" role=\"status\">" + c.message + "</p>"), std::string::npos) << c.location;
    }
    EXPECT_TRUE(fs::exists(folders.received() / "a.jpg") && fs::exists(folders.received() / "c.jpg"));
    EXPECT_EQ(entries_in(folders.received()), 3u);
    // The page shows them without script.
    EXPECT_NE(get("/phone").body().find("href=\"/download/received/b.jpg\""), std::string::npos);

    // Script and other clients keep their JSON.
    HttpReply json = post("/upload/iphone-to-pc", multipart_body({{"files", "d.jpg", "D"}}),
                          {{"Content-Type", MULTIPART_TYPE}, {"Accept", "*/*"}});
    EXPECT_EQ(json.result(), http::status::ok);
    EXPECT_EQ(json.body(), R"({"status":"ok","saved":["d.jpg"]})");

    // Only the page's own codes are shown, never text from the address.
    for (const std::string target : {"/phone", "/phone?sent=0", "/phone?sent=abc", "/phone?upload=%3Cb%3Ehi",
                                     "/phone?sent=99999999999"})
        EXPECT_EQ(get(target).body().find("id=\"form-result\""), std::string::npos) << target;
}

// The page speaks the language the browser asks for, from the first byte: the lang and dir
// attributes, the texts, the no-script result, the sizes and the picker; a language picked
// at the foot is kept in a cookie that wins over the header.
TEST_F(PageTest, PageComesInTheBrowsersLanguageAndThePickedOneIsKept)
{
    write_file(folders.shared() / "clip.mov", std::string(1536, 'x'));
    struct Case {
        HeaderList headers;
        std::string target;
        std::string html;
        std::string text;
    };
    const PageTexts& polish = page_texts->texts("pl");
    const Case cases[] = {
        {{}, "/phone", "<html lang=\"en\" dir=\"ltr\">", "<h2>Send to PC"},
        {{{"Accept-Language", "de-DE,de;q=0.9,en;q=0.8"}}, "/phone", "<html lang=\"de\" dir=\"ltr\">", "1,5 KB"},
        {{{"Accept-Language", "ar-EG"}}, "/phone", "<html lang=\"ar\" dir=\"rtl\">",
         "<option value=\"ar\" lang=\"ar\" selected>"},
        {{{"Accept-Language", "zh-TW"}}, "/phone", "<html lang=\"en\"", "<h2>Send to PC"},
        {{{"Accept-Language", "pl"}}, "/phone?sent=3", "<html lang=\"pl\"",
         ">" + polish.count_text("form_sent", 3) + "</p>"},
        {{{"Accept-Language", "de"}, {"Cookie", "tandrel_device=x; tandrel_lang=fr"}}, "/phone", "<html lang=\"fr\"",
         page_texts->texts("fr").text("send_title")},
        {{{"Accept-Language", "de"}, {"Cookie", "tandrel_lang=fr"}}, "/phone?lang=ja", "<html lang=\"ja\"",
         page_texts->texts("ja").text("send_title")},
    };
    for (const auto& c : cases) {
        HttpReply reply = get(c.target, c.headers);
        ASSERT_EQ(reply.result(), http::status::ok) << c.target;
        EXPECT_EQ(reply[http::field::vary], "Accept-Language, Cookie");
        EXPECT_NE(reply.body().find(c.html), std::string::npos) << c.html;
        EXPECT_NE(reply.body().find(c.text), std::string::npos) << c.text;
    }
    EXPECT_NE(page_texts->texts("pl").count_text("form_sent", 3), page_texts->texts("pl").count_text("form_sent", 5));

    // Picking a language sets the cookie; an unknown one sets nothing.
    HttpReply picked = get("/phone?lang=pt-BR");
    EXPECT_NE(picked.body().find("<html lang=\"pt-BR\""), std::string::npos);
    EXPECT_EQ(picked[http::field::set_cookie].substr(0, 19), "tandrel_lang=pt-BR;");
    HttpReply unknown = get("/phone?lang=xx", {{"Accept-Language", "it"}});
    EXPECT_NE(unknown.body().find("<html lang=\"it\""), std::string::npos);
    EXPECT_EQ(unknown[http::field::set_cookie], "");
}

TEST_F(PageTest, HostileHostHeaderIsEscaped)
{
    HttpReply reply = get("/phone", {{"Host", "\"><script>alert(1)</script>"}});
    EXPECT_EQ(reply.body().find("<script>alert"), std::string::npos);
}

TEST_F(PageTest, MissingOrBrokenTemplateGivesTheGenericFailure)
{
    write_file(resources.templates / "phone.html", "{{#unclosed}}");
    EXPECT_EQ(get("/phone").result(), http::status::internal_server_error);
    fs::remove(resources.templates / "phone.html");
    expect_error_page(get("/phone"), http::status::internal_server_error, "Internal Server Error");
}

namespace {

class FullDiskPageTest : public ServerTest {
protected:
    void SetUp() override
    {
        free_space = [](const fs::path&) -> std::uint64_t { return 1024; };
        ServerTest::SetUp();
    }
};

}  // namespace

TEST_F(FullDiskPageTest, AFormPostThatCannotFitComesBackSayingSo)
{
    HttpReply reply = post("/upload/iphone-to-pc", multipart_body({{"files", "big.mov", std::string(4096, 'b')}}),
                           {{"Content-Type", MULTIPART_TYPE}, {"Accept", "text/html"}});
    EXPECT_EQ(reply.result(), http::status::see_other);
    EXPECT_EQ(reply[http::field::location], "/phone?upload=full");
    EXPECT_NE(get("/phone?upload=full").body().find("The PC does not have room for these files. Nothing was sent."),
              std::string::npos);
    EXPECT_EQ(entries_in(folders.received()), 0u);
}
