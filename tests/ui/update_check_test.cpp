#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/constants.h"
#include "support/canned_http_server.h"
#include "support/test_server.h"
#include "ui/drop_app.h"
#include "ui/fake_dialogs.h"

using json = nlohmann::ordered_json;

namespace {

class UpdateCheckTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        window = std::make_unique<DropApp>(*server, &dialogs);
    }

    void TearDown() override
    {
        window.reset();
        ServerTest::TearDown();
    }

    FakeDialogs dialogs;
    std::unique_ptr<DropApp> window;
};

const std::string VERSIONS = "\n\nCurrent version: v1.0.0\nLatest version: v";

}  // namespace

TEST_F(UpdateCheckTest, ReportsOfADocument)
{
    struct Case {
        std::string document;
        bool answer_yes;
        std::string status, kind, title, text, opened;
    };
    const std::string missing = "Update information was found, but latest_version was missing.";
    const std::vector<Case> cases = {
        {R"({"latest_version": "1.0.1"})", false, "New version available: v1.0.1", "question", "Update Available",
         "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1\n\nOpen the update page?", ""},
        {R"({"latest_version": " v2.0 ", "update_page": "https://example.org/new"})", true,
         "New version available: vv2.0", "question", "Update Available",
         "Tandrel Free vv2.0 is available." + VERSIONS + "v2.0\n\nOpen the update page?", "https://example.org/new"},
        {R"({"latest_version": "1.10.0", "download_page": "https://example.org/dl", "message": "Faster uploads."})",
         true, "New version available: v1.10.0", "question", "Update Available",
         "Faster uploads." + VERSIONS + "1.10.0\n\nOpen the update page?", "https://example.org/dl"},
        {R"({"latest_version": "1.0.1", "update_page": "", "download_page": null})", true,
         "New version available: v1.0.1", "question", "Update Available",
         "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1\n\nOpen the update page?", UPDATE_PAGE_URL},
        {R"({"latest_version": "1.0.1", "update_page": "file:///usr/bin/xterm"})", true,
         "New version available: v1.0.1", "question", "Update Available",
         "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1\n\nOpen the update page?", UPDATE_PAGE_URL},
        {R"j({"latest_version": "1.0.1", "update_page": "javascript:alert(1)"})j", true,
         "New version available: v1.0.1", "question", "Update Available",
         "Tandrel Free v1.0.1 is available." + VERSIONS + "1.0.1\n\nOpen the update page?", UPDATE_PAGE_URL},
        {R"({"latest_version": "1.0"})", false, "You are using the latest version.", "information", "Update Check",
         "You are using the latest version." + VERSIONS + "1.0", ""},
        {R"({"latest_version": "1.0.0.1", "message": "All good."})", false, "You are using the latest version.",
         "information", "Update Check", "All good." + VERSIONS + "1.0.0.1", ""},
        {R"({"latest_version": "", "version": "1.2.0"})", false, "New version available: v1.2.0", "question",
         "Update Available", "Tandrel Free v1.2.0 is available." + VERSIONS + "1.2.0\n\nOpen the update page?", ""},
        {R"({"latest_version": 0, "version": 2})", false, "New version available: v2", "question", "Update Available",
         "Tandrel Free v2 is available." + VERSIONS + "2\n\nOpen the update page?", ""},
        {R"({"latest_version": "   ", "version": "1.2.0"})", false, "Update check failed.", "warning", "Update Check",
         missing, ""},
        {R"({"latest_version": [], "version": {}})", false, "Update check failed.", "warning", "Update Check", missing,
         ""},
        {R"({"name": "Tandrel"})", false, "Update check failed.", "warning", "Update Check", missing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        dialogs.shown.clear();
        dialogs.opened.clear();
        dialogs.answer_yes = c.answer_yes;
        window->handle_update_info(json::parse(c.document));
        EXPECT_EQ(window->status_text().toStdString(), c.status);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, c.kind);
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_EQ(dialogs.opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    }
}

TEST_F(UpdateCheckTest, ChecksOverTheNetworkReportOncePerPress)
{
    CannedHttpServer updates({
        {"/app/Tandrel/update.json", CannedHttpServer::response("200 OK", R"({"latest_version": "1.0"})")},
    });
    window->update_json_url = updates.url("/app/Tandrel/update.json");
    window->check_for_updates();
    EXPECT_EQ(window->status_text(), "Checking for updates...");
    window->check_for_updates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 2; }, 5000));
    for (const auto& shown : dialogs.shown)
        EXPECT_EQ(shown.text, "You are using the latest version." + VERSIONS + "1.0");
    EXPECT_EQ(window->status_text(), "You are using the latest version.");

    dialogs.shown.clear();
    window->update_json_url = updates.url("/elsewhere");
    window->check_for_updates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 1; }, 5000));
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "Could not connect to the update server.\n\nThe server answered 404 Not Found.");
    EXPECT_EQ(window->status_text(), "Update check failed.");
}

TEST_F(UpdateCheckTest, WindowKeepsWorkingWhileAFetchWaits)
{
    CannedHttpServer updates({{"/update.json", CannedHttpServer::SILENT}});
    window->update_json_url = updates.url("/update.json");
    window->check_for_updates();
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
    EXPECT_EQ(window->status_text(), "Checking for updates...");
    EXPECT_TRUE(dialogs.shown.empty());
}
