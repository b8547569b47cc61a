#include <algorithm>
#include <atomic>
#include <functional>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QCheckBox>
#include <QColor>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "core/transfer/transfer_events.h"
#include "core/platform/utf8_path.h"
#include "support/test_server.h"
#include "support/wine.h"
#include "ui/desktop/desktop_notifier.h"
#include "ui/models/folder_jobs.h"
#include "ui/fake_dialogs.h"
#include "ui/list_rows.h"
#include "ui/main_window.h"
#include "ui/panels/received_panel.h"
#include "ui/models/transfer_rows.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using namespace std::chrono_literals;

namespace {

// Keeps the notices it is given, and their pictures.
class RecordingNotifier final : public DesktopNotifier {
public:
    void notify(const QString& title, const QString& text, const NoticePicture& picture) override
    {
        notices << title + ": " + text;
        pictures.push_back(picture);
    }
    QStringList notices;
    std::vector<NoticePicture> pictures;
};

// An upload whose body goes out in pieces with pauses, as from a phone on weak Wi-Fi; or
// that stops halfway and hangs up.
class SlowUpload {
public:
    SlowUpload(unsigned short port, std::string name, std::size_t size, bool hang_up_halfway = false)
    {
        thread_ = std::thread([=, this] {
            net::io_context ioc;
            net::ip::tcp::socket socket(ioc);
            socket.connect({net::ip::make_address("127.0.0.1"), port});
            const std::string body = multipart_body({{"files", name, std::string(size, 'u')}});
            const std::string head = "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                     MULTIPART_TYPE + "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n";
            net::write(socket, net::buffer(head));
            const std::size_t piece = 256 * 1024;
            const std::size_t end = hang_up_halfway ? body.size() / 2 : body.size();
            for (std::size_t at = 0; at < end; at += piece) {
                net::write(socket, net::buffer(body.data() + at, std::min(piece, end - at)));
                std::this_thread::sleep_for(60ms);
            }
            if (!hang_up_halfway) {
                boost::system::error_code ec;
                char answer[512];
                socket.read_some(net::buffer(answer), ec);
            }
        });
    }
    ~SlowUpload() { thread_.join(); }

private:
    std::thread thread_;
};

// A download read a little at a time through a small receive buffer.
class SlowDownload {
public:
    SlowDownload(unsigned short port, std::string target)
    {
        thread_ = std::thread([=, this] {
            net::io_context ioc;
            net::ip::tcp::socket socket(ioc);
            socket.open(net::ip::tcp::v4());
            socket.set_option(net::socket_base::receive_buffer_size(64 * 1024));
            socket.connect({net::ip::make_address("127.0.0.1"), port});
            net::write(socket, net::buffer("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
            std::vector<char> piece(256 * 1024);
            boost::system::error_code ec;
            while (!ec) {
                received += net::read(socket, net::buffer(piece), ec);
                std::this_thread::sleep_for(40ms);
            }
        });
    }
    ~SlowDownload() { thread_.join(); }
    std::atomic<std::size_t> received{0};

private:
    std::thread thread_;
};

class ActivityTest : public ServerTest {
protected:
    void SetUp() override
    {
        transfer_events = &events;
        ServerTest::SetUp();
    }

    void TearDown() override
    {
        window.reset();
        ServerTest::TearDown();
    }

    void open_window()
    {
        window = std::make_unique<MainWindow>(folders, resources, [] {}, &dialogs, PhoneLinkSources{},
                                              TransferWatch{&events, notifier});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // What is in the folders by now was there before the window: only what comes after
        // arrives.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->folder_jobs().busy(); }, 20000));
    }

    QStringList row_texts()
    {
        QStringList texts;
        for (auto* label : window->findChildren<QLabel*>("transfer_row_text"))
            texts << label->text();
        return texts;
    }

    bool some_row(const std::function<bool(const QString&)>& test)
    {
        const QStringList texts = row_texts();
        return std::any_of(texts.begin(), texts.end(), test);
    }

    // A row that runs with a percent strictly between 0 and 100.
    static bool halfway(const QString& text)
    {
        const auto parts = text.split(" · ");
        for (const auto& part : parts) {
            if (part.endsWith(" %")) {
                const int percent = part.chopped(2).toInt();
                return percent > 0 && percent < 100;
            }
        }
        return false;
    }

    QModelIndex received_row(const QString& name)
    {
        return row_showing(window->findChild<QTreeView*>("received_list"), name);
    }

    bool received_row_exists(const QString& name) { return received_row(name).isValid(); }

    // A window of another program takes the focus.
    void deactivate()
    {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
        ASSERT_FALSE(window->isActiveWindow());
    }

    void upload(const std::string& name, const std::string& content = "bytes")
    {
        ASSERT_EQ(post("/upload/iphone-to-pc", multipart_body({{"files", name, content}}), {{"Content-Type", MULTIPART_TYPE}})
                      .result(),
                  http::status::ok);
    }

    TransferEvents events;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QWidget> other;
};

}  // namespace

TEST_F(ActivityTest, ASlowUploadShowsItsProgressThenItsEndThenItsHighlightedRow)
{
    open_window();
    EXPECT_FALSE(window->findChild<QWidget*>("activity_card")->isVisible()) << "nothing to show yet";
    bool title_showed_percent = false;
    {
        SlowUpload upload(port, "holiday video.mp4", 6 << 20);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                title_showed_percent |= window->windowTitle().endsWith("% · Tandrel Free");
                return some_row(halfway);
            },
            10000))
            << row_texts().join("\n").toStdString();
        EXPECT_TRUE(row_texts().front().startsWith("↑ holiday video.mp4 from 127.0.0.1 · "));
        EXPECT_TRUE(window->findChild<QWidget*>("activity_card")->isVisible());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                title_showed_percent |= window->windowTitle().endsWith("% · Tandrel Free");
                return some_row([](const QString& text) {
                    return text.startsWith("✓ holiday video.mp4 received from 127.0.0.1 at ");
                });
            },
            10000))
            << row_texts().join("\n").toStdString();
    }
    EXPECT_TRUE(title_showed_percent);
    EXPECT_EQ(window->windowTitle(), "Tandrel Free");
    // The row comes at once, not at the next refresh, and stands out for a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received_row_exists("holiday video.mp4"); }, 1000));
    EXPECT_TRUE(received_row("holiday video.mp4").data(Qt::BackgroundRole).value<QColor>().isValid());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received_row("holiday video.mp4").data(Qt::BackgroundRole).isValid(); },
                                ReceivedPanel::HIGHLIGHT_TIME.count() + 4000));
}

TEST_F(ActivityTest, AnUploadCutOffSaysThePhoneWentAwayAndLeavesNothing)
{
    open_window();
    {
        SlowUpload upload(port, "<b>video</b>.mp4", 4 << 20, true);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return some_row([](const QString& text) {
                return text == "✗ <b>video</b>.mp4 from 127.0.0.1 failed: the phone went away before the file was complete";
            });
        },
        5000))
        << row_texts().join("\n").toStdString();
    // A name from the phone is shown as it is, never as markup.
    for (auto* label : window->findChildren<QLabel*>("transfer_row_text"))
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(entries_in(folders.received()), 0u);
    EXPECT_EQ(window->windowTitle(), "Tandrel Free");
}

TEST_F(ActivityTest, ASlowDownloadShowsItsProgressAndMarksTheSharedFile)
{
    write_file(folders.shared() / "movie.mp4", std::string(24 << 20, 'm'));
    write_file(folders.shared() / "other.pdf", "pdf");
    open_window();
    auto* shared = window->findChild<QListView*>("shared_list");
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shared->model()->rowCount() == 2; }, 3000));
    EXPECT_TRUE(shared->isVisible());
    {
        SlowDownload download(port, "/download/shared/movie.mp4");
        EXPECT_TRUE(QTest::qWaitFor([&] { return some_row(halfway); }, 10000)) << row_texts().join("\n").toStdString();
        EXPECT_TRUE(row_texts().front().startsWith("↓ movie.mp4 to 127.0.0.1 · "));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return some_row([](const QString& text) { return text.startsWith("movie.mp4 downloaded by 127.0.0.1 at "); });
            },
            20000))
            << row_texts().join("\n").toStdString();
    }
    // Marked rows, by the file they stand for.
    const auto marked = [&] {
        QStringList files;
        for (int row = 0; row < shared->model()->rowCount(); ++row) {
            const QModelIndex index = shared->model()->index(row, 0);
            if (index.data().toString().startsWith("✓ "))
                files << QString::fromStdU16String(
                    fs::path(index.data(Qt::UserRole).toString().toStdU16String()).filename().u16string());
        }
        return files;
    };
    EXPECT_EQ(marked(), QStringList{"movie.mp4"});

    // A range is not the whole file: no mark for it.
    ASSERT_EQ(get("/download/shared/other.pdf", {{"Range", "bytes=0-0"}}).result(), http::status::partial_content);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return some_row([](const QString& text) { return text.startsWith("Part of other.pdf sent to"); }); }, 3000));
    EXPECT_EQ(marked(), QStringList{"movie.mp4"});

    // The mark goes with its file: shared again under that name, it is a file not yet sent.
    fs::remove(folders.shared() / "movie.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shared->model()->rowCount() == 1; }, 10000));
    write_file(folders.shared() / "movie.mp4", "new");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shared->model()->rowCount() == 2; }, 10000));
    EXPECT_EQ(marked(), QStringList{});
}

TEST_F(ActivityTest, ACopyForThePhoneShowsItsProgressAndCanBeCancelledLeavingNothing)
{
    if (wine_version())
        GTEST_SKIP() << "Wine's CopyFileExW never calls its progress routine: a copy can be neither followed nor "
                        "stopped there";
    open_window();
    // 1 GiB with holes: long enough to copy to be stopped, on little disk.
    const fs::path big = temp / "beach.mov";
    {
        std::ofstream out(big, std::ios::binary);
        out.seekp((1 << 30) - 1);
        out.put('x');
    }
    window->folder_jobs().share({big});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return some_row([](const QString& text) { return text.startsWith("Preparing beach.mov for the phone · "); }); },
        10000))
        << row_texts().join("\n").toStdString();
    auto* cancel = window->findChild<QPushButton*>("transfer_row_cancel");
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return some_row([](const QString& text) { return text == "Copy of beach.mov cancelled"; }); }, 20000))
        << row_texts().join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->folder_jobs().busy(); }, 20000));
    EXPECT_TRUE(fs::is_empty(folders.shared()));
    EXPECT_EQ(entries_in(folders.incoming()), 0u);
    EXPECT_TRUE(window->findChildren<QPushButton*>("transfer_row_cancel").isEmpty());
    EXPECT_TRUE(dialogs.shown.empty()) << "a cancelled copy is no failure";

    // A folder's copy stops the same way, and leaves none of its files behind.
    fs::create_directories(temp / "Holiday" / "Day 1");
    write_file(temp / "Holiday" / "a.txt", "a");
    fs::rename(big, temp / "Holiday" / "Day 1" / "beach.mov");
    window->folder_jobs().share({temp / "Holiday"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return some_row([](const QString& text) { return text.startsWith("Preparing Holiday for the phone · "); }); },
        10000))
        << row_texts().join("\n").toStdString();
    QTest::mouseClick(window->findChild<QPushButton*>("transfer_row_cancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->folder_jobs().busy(); }, 20000));
    EXPECT_TRUE(fs::is_empty(folders.shared()));
    EXPECT_EQ(entries_in(folders.incoming()), 0u);

    // Left alone, a copy ends ready for the phone, and the phone sees it then.
    write_file(temp / "note.txt", "note");
    window->folder_jobs().share({temp / "note.txt"});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return some_row([](const QString& text) { return text.startsWith("note.txt is ready for the phone since "); }); },
        10000))
        << row_texts().join("\n").toStdString();
    EXPECT_EQ(read_file(folders.shared() / "note.txt"), "note");
}

TEST_F(ActivityTest, ANoticeTellsOfFilesThatArriveOnlyWhileTheWindowIsInTheBackground)
{
    open_window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    upload("while active.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received_row_exists("while active.txt"); }, 3000));
    EXPECT_TRUE(notifier->notices.isEmpty());

    deactivate();
    upload("in background.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifier->notices.isEmpty(); }, 3000));
    EXPECT_EQ(notifier->notices, QStringList{"Files received: in background.txt from 127.0.0.1"});
    EXPECT_TRUE(notifier->pictures.back().image.isNull()) << "no picture for a file that is none";

    // A picture's notice shows it, upright: 64 × 32 with a red corner at the top left.
    upload("photo.jpg", read_file(fixture("pictures/orientation-6.jpg")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->notices.size() == 2; }, 10000));
    EXPECT_EQ(notifier->notices.back(), "Files received: photo.jpg from 127.0.0.1");
    const NoticePicture picture = notifier->pictures.back();
    ASSERT_EQ(picture.image.size(), QSize(64, 32));
    EXPECT_GT(QColor(picture.image.pixel(2, 2)).red(), 150);
    EXPECT_LT(QColor(picture.image.pixel(2, 2)).blue(), 100);
    EXPECT_EQ(read_file(path_from_utf8(picture.file.toStdString())).substr(0, 3), "\xFF\xD8\xFF") << "the JPEG the phone gets";
    upload("text.jpg", "not a picture");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->notices.size() == 3; }, 10000));
    EXPECT_TRUE(notifier->pictures.back().image.isNull());

    // Clicking the notice brings the window back.
    emit notifier->clicked();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Turned off, and the setting is kept.
    window->findChild<QCheckBox*>("arrival_notices_toggle")->setChecked(false);
    EXPECT_FALSE(arrival_notices_enabled(load_config(folders)));
    deactivate();
    upload("quiet.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received_row_exists("quiet.txt"); }, 3000));
    EXPECT_EQ(notifier->notices.size(), 3);
}

namespace {

// Rows of `list` seen whole, without scrolling.
int whole_rows_in_view(const QTreeView* list)
{
    int rows = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0))))
            ++rows;
    }
    return rows;
}

}  // namespace

// At the window's first size the received list keeps room for 8 rows, and for 6 while a
// file moves and texts came.
TEST_F(ActivityTest, TheReceivedListKeepsItsRoomWhileAFileMovesAndTextsCome)
{
    for (int i = 0; i < 20; ++i)
        write_file(folders.received() / ("photo " + std::to_string(i) + ".jpg"), "x");
    write_file(folders.shared() / "movie.mp4", std::string(24 << 20, 'm'));
    open_window();
    ASSERT_EQ(window->size(), QSize(1180, 760));
    auto* list = window->findChild<QTreeView*>("received_list");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 20; }, 5000));
    EXPECT_GE(whole_rows_in_view(list), 8);

    for (const char* text : {R"({"text": "first"})", R"({"text": "https://example.com/2"})"})
        ASSERT_EQ(post("/api/texts", text, {{"Content-Type", "application/json"}}).result(), http::status::created);
    SlowDownload download(port, "/download/shared/movie.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return some_row(halfway); }, 10000)) << row_texts().join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QListWidget*>("texts_list")->count() == 2; }, 5000));
    EXPECT_GE(whole_rows_in_view(list), 6);
}

TEST_F(ActivityTest, TextsFromThePhoneGoToTheClipboardOnlyWhenChosenAndTheChoiceIsKept)
{
    const auto send_text = [&](const std::string& json) {
        ASSERT_EQ(post("/api/texts", json, {{"Content-Type", "application/json"}}).result(), http::status::created);
    };
    const auto texts_shown = [&] { return window->findChild<QListWidget*>("texts_list")->count(); };
    open_window();
    QGuiApplication::clipboard()->setText("the user's own");
    send_text(R"({"text": "first"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts_shown() == 1; }, 5000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own");
    auto* toggle = window->findChild<QCheckBox*>("auto_copy_toggle");
    EXPECT_FALSE(toggle->isChecked());

    toggle->setChecked(true);
    EXPECT_TRUE(auto_copy_texts_enabled(load_config(folders)));
    deactivate();
    send_text(R"({"text": "https://example.com/ticket"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == "https://example.com/ticket"; },
                                5000));
    EXPECT_EQ(notifier->notices,
              QStringList{"Text received: from 127.0.0.1: https://example.com/ticket\nCopied to the clipboard"});
    EXPECT_TRUE(dialogs.opened.empty()) << "a link is never opened by itself";
    EXPECT_EQ(window->findChild<QLabel*>("unseen_texts_badge")->text(), "2 new");

    // Kept for the next start, where the texts already there are not copied again.
    window.reset();
    QGuiApplication::clipboard()->setText("the user's own");
    open_window();
    toggle = window->findChild<QCheckBox*>("auto_copy_toggle");
    ASSERT_TRUE(QTest::qWaitFor([&] { return toggle->isChecked(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts_shown() == 2; }, 5000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own");
}
