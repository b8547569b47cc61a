#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/canned_http_server.h"
#include "support/test_server.h"
#include "ui/fake_dialogs.h"
#include "ui/main_window.h"
#include "ui/desktop/update_check.h"

namespace {

class UpdateCheckTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        window = std::make_unique<MainWindow>(folders, resources, [] {}, &dialogs);
    }

    void TearDown() override
    {
        window.reset();
        ServerTest::TearDown();
    }

    QString status() { return window->findChild<QLabel*>("status_line")->text(); }

    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

const std::string VERSIONS = "\n\nCurrent version: v1.0.0\nLatest version: v";

}  // namespace

TEST_F(UpdateCheckTest, AReportSetsTheStatusShowsOneDialogAndOpensThePageOnlyOnYes)
{
    const UpdateReport newer = report_update_info(
        nlohmann::ordered_json{{"latest_version", "2.0"}, {"update_page", "https://example.org/new"}}, "1.0.0",
        "https://example.org/fallback");
    for (const bool yes : {false, true}) {
        dialogs.shown.clear();
        dialogs.opened.clear();
        dialogs.answer_yes = yes;
        window->show_update_report(newer);
        EXPECT_EQ(status(), "New version available: v2.0");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "question");
        EXPECT_EQ(dialogs.shown[0].title, "Update Available");
        EXPECT_EQ(dialogs.opened, yes ? std::vector<std::string>{"https://example.org/new"} : std::vector<std::string>{});
    }

    dialogs.shown.clear();
    window->show_update_report(report_update_failure({{"%1", {"No network."}}}));
    EXPECT_EQ(status(), "Update check failed.");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "No network.");
}

TEST_F(UpdateCheckTest, ChecksOverTheNetworkReportOncePerPress)
{
    CannedHttpServer updates({
        {"/app/Tandrel/update.json", CannedHttpServer::response("200 OK", R"({"latest_version": "1.0"})")},
    });
    window->set_update_url(updates.url("/app/Tandrel/update.json"));
    window->check_for_updates();
    EXPECT_EQ(status(), "Checking for updates...");
    window->check_for_updates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 2; }, 5000));
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, "information");
        EXPECT_EQ(shown.text, "You are using the latest version." + VERSIONS + "1.0");
    }
    EXPECT_EQ(status(), "You are using the latest version.");

    dialogs.shown.clear();
    window->set_update_url(updates.url("/elsewhere"));
    window->check_for_updates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == 1; }, 5000));
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "Could not connect to the update server.\n\nThe server answered 404 Not Found.");
    EXPECT_EQ(status(), "Update check failed.");
}

TEST_F(UpdateCheckTest, WindowKeepsWorkingWhileAFetchWaits)
{
    CannedHttpServer updates({{"/update.json", CannedHttpServer::SILENT}});
    window->set_update_url(updates.url("/update.json"));
    window->check_for_updates();
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
    EXPECT_EQ(status(), "Checking for updates...");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(UpdateCheckReceiver, ReportForAReceiverGoneMeanwhileIsDropped)
{
    CannedHttpServer updates({
        {"/update.json", CannedHttpServer::response("200 OK", R"({"latest_version": "1.0"})")},
    });
    int shown_to_gone = 0;
    for (int i = 0; i < 20; ++i) {
        auto receiver = std::make_unique<QObject>();
        const bool gone_at_once = i % 2 == 0;
        check_for_updates(receiver.get(), updates.url("/update.json"), [&, gone_at_once](const UpdateReport&) {
            if (gone_at_once)
                ++shown_to_gone;
        });
        // Gone before its report, or while the worker may be posting it.
        if (!gone_at_once)
            QTest::qWait(i);
        receiver.reset();
    }
    bool shown = false;
    auto kept = std::make_unique<QObject>();
    check_for_updates(kept.get(), updates.url("/update.json"), [&](const UpdateReport&) { shown = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(shown_to_gone, 0);
}
