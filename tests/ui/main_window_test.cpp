#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QEnterEvent>
#include <QImage>
#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTranslator>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/access/device_access.h"
#include "core/pictures/thumbnail_cache.h"
#include "core/platform/platform.h"
#include "core/platform/utf8_path.h"
#include "core/store/settings.h"
#include "link/device_url.h"
#include "link/local_address.h"
#include "support/file_size_limit.h"
#include "support/symlinks.h"
#include "support/test_server.h"
#include "update/update_report.h"
#include "ui/widgets/drop_zone.h"
#include "ui/fake_dialogs.h"
#include "ui/models/folder_jobs.h"
#include "ui/list_rows.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/qr_image.h"
#include "ui/panels/received_panel.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"
#include "ui/window_language.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class MainWindowTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // The virtual cursor stays where the last test left it: keep it off the window.
        QCursor::setPos(5000, 5000);
    }

    void TearDown() override
    {
        window.reset();
        ServerTest::TearDown();
    }

    MainWindow& open_window()
    {
        window = std::make_unique<MainWindow>(folders, resources, [this] { server->request_stop(); }, &dialogs);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        return *window;
    }

    // Waits for the window's disk work to be done.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->folder_jobs().busy(); }, 10000));
    }

    template <typename T = QWidget>
    T* find(const char* name)
    {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void press(const char* button_name)
    {
        auto* button = find<RoundedButton>(button_name);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
        settle();
    }

    QStringList rows() { return shown_texts(find<QTreeView>("received_list")); }

    void select(const QStringList& names)
    {
        auto* list = find<QTreeView>("received_list");
        QItemSelection selection;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (names.contains(list->model()->index(row, 0).data().toString()))
                selection.select(list->model()->index(row, 0), list->model()->index(row, 2));
        }
        list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    void drop(const QStringList& paths)
    {
        auto* zone = find<DropZone>("drop_zone");
        QMimeData data;
        QList<QUrl> urls;
        for (const auto& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        // As the desktop shell does it: the drag enters the zone, which accepts it, then drops.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &event);
        settle();
    }

    QString make_file(const std::string& name, const std::string& content = "x")
    {
        write_file(temp / name, content);
        return QString::fromStdString((temp / name).string());
    }

    QString status() { return find<QLabel>("status_line")->text(); }

    ChoiceButton* cleanup_button(const char* key) { return find<ChoiceButton>(("cleanup_" + std::string(key)).c_str()); }

    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(MainWindowTest, LayoutSizes)
{
    MainWindow& app = open_window();
    EXPECT_EQ(app.windowTitle(), "Tandrel Free");
    EXPECT_EQ(app.size(), QSize(1180, 760));
    EXPECT_EQ(app.minimumSize(), QSize(980, 640));
    EXPECT_EQ(find("left_column")->width(), 372);
    EXPECT_EQ(find("right_column")->width(), 752);

    for (const QSize size : {QSize(980, 640), QSize(1600, 1000)}) {
        app.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(find("left_column")->width(), 372);
        EXPECT_EQ(find("right_column")->width(), size.width() - 2 * 20 - 372 - 16);
    }
    EXPECT_EQ(find<QLabel>("version_label")->text(), "Tandrel Free v1.0.0");
    EXPECT_EQ(status(), "Ready");
}

TEST_F(MainWindowTest, ConnectionPanelShowsThisPcsBestAddressAndItsQrCode)
{
    open_window();
    auto* address = find<QLineEdit>("address_field");
    EXPECT_TRUE(address->isReadOnly());
    if (local_addresses().empty()) {
        EXPECT_EQ(address->text(), "");
        EXPECT_TRUE(find<QLabel>("connection_message")->isVisible());
        GTEST_SKIP() << "this machine has no network address";
    }
    EXPECT_EQ(address->text().toStdString(), device_url());
    EXPECT_EQ(find<QLabel>("qr_label")->pixmap().size(), QSize(118, 118));
}

TEST_F(MainWindowTest, BringingToFrontRestoresAMinimisedWindow)
{
    open_window();
    window->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(window->isMinimized());
    window->bring_to_front();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, AReceivedPictureShowsItsThumbnailInTheList)
{
    write_file(folders.received() / "photo.jpg", read_file(fixture("pictures/orientation-6.jpg")));
    write_file(folders.received() / "text.jpg", "not a picture");
    open_window();
    auto* list = find<QTreeView>("received_list");
    const auto icon_of = [&](const QString& name) {
        return row_showing(list, name).data(Qt::DecorationRole).value<QImage>();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !icon_of("photo.jpg").isNull(); }, 10000));
    const QImage icon = icon_of("photo.jpg");
    // Upright, as the phone shows it: 64 × 32 with a red corner at the top left, shrunk to
    // 26 × 13 and centred on a clear square (rows 6 to 18).
    EXPECT_EQ(icon.size(), QSize(26, 26));
    EXPECT_EQ(QColor::fromRgba(icon.pixel(1, 1)).alpha(), 0);
    EXPECT_GT(QColor(icon.pixel(1, 7)).red(), 150);
    EXPECT_LT(QColor(icon.pixel(1, 7)).blue(), 100);
    QTest::qWait(200);
    const QImage blank = icon_of("text.jpg");
    EXPECT_EQ(blank.size(), QSize(26, 26)) << "no picture: a clear square, so the names line up";
    EXPECT_EQ(QColor::fromRgba(blank.pixel(13, 13)).alpha(), 0);
    window->grab().save("window-thumbnails.png");
}

TEST_F(MainWindowTest, FileStoredByTheServerAppearsWithinOneRefresh)
{
    write_file(folders.received() / "older.txt", std::string(1536, 'o'));
    set_mtime(folders.received() / "older.txt", now_seconds() - 60);
    open_window();
    EXPECT_EQ(rows(), QStringList{"older.txt"});
    EXPECT_EQ(shown_texts(find<QTreeView>("received_list"), 1), QStringList{"1.5 KB"});

    ASSERT_EQ(post("/upload/iphone-to-pc", multipart_body({{"files", "from phone.jpg", "jpeg"}}),
                   {{"Content-Type", MULTIPART_TYPE}})
                  .result(),
              http::status::ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows().size() == 2; }, 4000));
    EXPECT_EQ(rows(), (QStringList{"from phone.jpg", "older.txt"}));
}

TEST_F(MainWindowTest, TextsFromThePhoneShowCopyAndOpenAndTextsFromThePcReachThePhone)
{
    open_window();
    find<QPushButton>("texts_tab")->click();
    ASSERT_TRUE(find<QListWidget>("texts_list")->isVisible());
    ASSERT_EQ(post("/api/texts", R"({"text": "the boarding pass: https://example.com/pass?id=7."})",
                   {{"Content-Type", "application/json"}})
                  .result(),
              http::status::created);
    auto* list = find<QListWidget>("texts_list");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 4000));
    EXPECT_TRUE(list->item(0)->text().contains("from 127.0.0.1")) << list->item(0)->text().toStdString();
    EXPECT_TRUE(list->item(0)->text().endsWith("\nthe boarding pass: https://example.com/pass?id=7."));

    EXPECT_FALSE(find<RoundedButton>("copy_text_button")->isEnabled()) << "nothing is selected yet";
    list->setCurrentRow(0);
    press("copy_text_button");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the boarding pass: https://example.com/pass?id=7.");
    EXPECT_EQ(status(), "Text copied.");
    press("open_link_button");
    EXPECT_EQ(dialogs.opened, std::vector<std::string>{"https://example.com/pass?id=7"});

    find<QPlainTextEdit>("text_editor")->setPlainText("Grüße vom PC\njavascript:alert(1)");
    press("send_text_button");
    EXPECT_EQ(status(), "Text sent to the device.");
    EXPECT_TRUE(find<QPlainTextEdit>("text_editor")->toPlainText().isEmpty());
    const auto texts = nlohmann::json::parse(get("/api/texts").body()).at("texts");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]["text"], "Grüße vom PC\njavascript:alert(1)");
    EXPECT_EQ(texts[0]["source"], "pc");
    EXPECT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    EXPECT_FALSE(find<RoundedButton>("open_link_button")->isEnabled()) << "only http and https open";
}

TEST_F(MainWindowTest, SettingsThatCannotBeReadAreToldOnceAndLetOnlyPairedDevicesIn)
{
    write_file(folders.config_file(), "{\"auto_cleanup\": \"1h\",}");
    DeviceAccess access(folders.devices_file(), AccessMode::open);
    window = std::make_unique<MainWindow>(folders, resources, [this] { server->request_stop(); }, &dialogs,
                                          PhoneLinkSources{.access = &access});
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.empty(); }, 10000));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    const std::string& text = dialogs.shown[0].text;
    for (const std::string& said : {utf8_of(folders.config_file()), std::string("line 1, column 23"),
                                    utf8_of(folders.config_file()) + ".broken"})
        EXPECT_NE(text.find(said), std::string::npos) << said << " in: " << text;
    EXPECT_EQ(access.mode(), AccessMode::paired);
    auto* chooser = find<QComboBox>("access_chooser");
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->currentIndex() == 1; }, 5000)) << "shows Only devices I let in";

    // Told once: the next listings find the settings that stand in its place.
    window->folder_jobs().refresh();
    settle();
    window->folder_jobs().refresh();
    settle();
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(MainWindowTest, DropOfFilesAndAFolderSharesTheFolderWithItsStructure)
{
    open_window();
    const fs::path holiday = temp / "Holiday";
    fs::create_directories(holiday / "Day 1");
    fs::create_directories(holiday / "Empty");
    write_file(holiday / "Beach.JPG", "beach");
    write_file(holiday / "Day 1" / "b.jpg", "bb");
    write_file(temp / "outside.txt", "outside");
    const std::string no_links = make_symlink(temp / "outside.txt", holiday / "link.txt");
#ifndef _WIN32
    ASSERT_EQ(mkfifo((holiday / "pipe").c_str(), 0600), 0);  // a special file: never waited on
#endif
    drop({make_file("a.txt", "aa"), make_file("b c.txt", "bb"), QString::fromStdString(holiday.string())});
    EXPECT_EQ(status(), "Sent to device screen: 4 file(s)");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(read_file(folders.shared() / "a.txt"), "aa");
    EXPECT_EQ(read_file(folders.shared() / "Holiday" / "Beach.JPG"), "beach") << "names keep their case";
    EXPECT_EQ(read_file(folders.shared() / "Holiday" / "Day 1" / "b.jpg"), "bb");
    EXPECT_TRUE(fs::is_directory(folders.shared() / "Holiday" / "Empty"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folders.shared() / "Holiday" / "link.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folders.shared() / "Holiday" / "pipe")));
    EXPECT_TRUE(fs::is_empty(folders.incoming()));
    // The send card shows the folder as one row.
    EXPECT_TRUE(shown_texts(find<QListView>("shared_list")).contains("Holiday · 2 file(s) · 7 B"))
        << shown_texts(find<QListView>("shared_list")).join(" | ").toStdString();

    // A clash at the top gets a new name.
    drop({QString::fromStdString(holiday.string())});
    EXPECT_EQ(status(), "Sent to device screen: 2 file(s)");
    EXPECT_EQ(read_file(folders.shared() / "Holiday_1" / "Day 1" / "b.jpg"), "bb");
    if (!no_links.empty())
        GTEST_SKIP() << "the link went untried: " << no_links;
}

TEST_F(MainWindowTest, TenFailuresShowEightLines)
{
    if (!FileSizeLimit::unavailable().empty())
        GTEST_SKIP() << FileSizeLimit::unavailable();
    open_window();
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << make_file("file" + std::to_string(i) + ".txt", std::string(2 << 20, 'f'));
    {
        // A file size limit stands in for a full disk: every copy fails part-way.
        FileSizeLimit limit(1 << 20);
        drop(paths);
    }

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].title, "Copy failed");
    const QStringList lines = QString::fromStdString(dialogs.shown[0].text).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("file0.txt: ")) << lines[0].toStdString();
    EXPECT_EQ(status(), "Ready");
    EXPECT_TRUE(fs::is_empty(folders.shared()));
}

TEST_F(MainWindowTest, ChooseFileDialogSendsOneFileAndCancelDoesNothing)
{
    open_window();
    dialogs.chosen_file = make_file("picked.pdf", "pdf");
    QTest::mousePress(find("drop_zone"), Qt::LeftButton, {}, QPoint(30, 30));
    settle();
    EXPECT_EQ(dialogs.shown.back().title, "Choose a file to send to your device");
    EXPECT_EQ(status(), "Sent to device screen: 1 file(s)");

    dialogs.chosen_file.reset();
    find<QLabel>("status_line")->setText("unchanged");
    QTest::mousePress(find("drop_zone"), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(status(), "unchanged");
}

TEST_F(MainWindowTest, DropZoneLightensUnderThePointer)
{
    open_window();
    auto* zone = find<DropZone>("drop_zone");
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(zone, &enter);
    EXPECT_EQ(zone->background(), QColor("#18181b"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(zone, &leave);
    EXPECT_EQ(zone->background(), QColor("#121214"));
}

TEST_F(MainWindowTest, DeleteSelectedAsksAndNoKeepsEverything)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        write_file(folders.received() / name, name);
    open_window();
    select({"a.txt", "c.txt"});

    dialogs.answer_yes = false;
    press("delete_selected_button");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Delete");
    EXPECT_EQ(dialogs.shown[0].text, "Delete 2 selected file(s)?");
    EXPECT_EQ(rows().size(), 3);

    dialogs.answer_yes = true;
    press("delete_selected_button");
    EXPECT_EQ(rows(), QStringList{"b.txt"});
    EXPECT_TRUE(fs::exists(folders.received() / "b.txt"));

    // Nothing selected: no question at all.
    select({});
    press("delete_selected_button");
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(MainWindowTest, WhatTheWindowDeletesTakesItsThumbnailsAlong)
{
    const std::string picture = read_file(fixture("pictures/orientation-6.jpg"));
    fs::create_directories(folders.received() / "album");
    write_file(folders.received() / "photo.jpg", picture);
    write_file(folders.received() / "album" / "inner.jpg", picture);
    write_file(folders.received() / "other.jpg", picture);
    // As the phone's lists and the window's row icons leave them.
    const ThumbnailCache cache(folders.thumbnails());
    const auto make = [&](const std::string& relative) {
        const fs::path path = folders.received() / path_from_utf8(relative);
        ASSERT_TRUE(cache.make("received", relative, path, *platform::stat_path(path)).jpeg) << relative;
    };
    const auto kept = [&](const std::string& relative) {
        const fs::path path = folders.received() / path_from_utf8(relative);
        return cache.find("received", relative, *platform::stat_path(path)).jpeg.has_value();
    };
    for (const std::string relative : {"photo.jpg", "album/inner.jpg", "other.jpg"})
        make(relative);
    const auto thumbnails_left = [&] {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folders.thumbnails()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(thumbnails_left(), 3u);

    open_window();
    dialogs.answer_yes = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 3; }, 10000)) << rows().join(" | ").toStdString();
    select({"photo.jpg", "album · 1 file(s)"});
    press("delete_selected_button");
    ASSERT_FALSE(fs::exists(folders.received() / "photo.jpg"));
    EXPECT_TRUE(kept("other.jpg"));
    EXPECT_EQ(thumbnails_left(), 1u) << "the file's and the folder's file's thumbnails are gone";

    press("delete_all_button");
    EXPECT_TRUE(fs::is_empty(folders.received()));
    EXPECT_EQ(thumbnails_left(), 0u);
}

TEST_F(MainWindowTest, AFolderRowIsDeletedWholeAfterAQuestionThatCountsItsFiles)
{
    open_window();
    press("delete_all_button");
    EXPECT_TRUE(dialogs.shown.empty()) << "nothing to delete, nothing asked";

    fs::create_directories(folders.received() / "album" / "inner");
    write_file(folders.received() / "album" / "one.jpg", "1");
    write_file(folders.received() / "album" / "inner" / "two.jpg", "2");
    write_file(folders.received() / "x.bin", "x");
    window->folder_jobs().refresh();
    settle();
    ASSERT_TRUE(rows().contains("album · 2 file(s)")) << rows().join(" | ").toStdString();
    select({"album · 2 file(s)"});
    dialogs.answer_yes = true;
    press("delete_selected_button");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Delete the folder album and the 2 file(s) in it?");
    EXPECT_FALSE(fs::exists(folders.received() / "album"));
    EXPECT_EQ(rows(), QStringList{"x.bin"});

    press("delete_all_button");
    EXPECT_EQ(dialogs.shown.back().text, "Delete all received files?");
    EXPECT_TRUE(fs::is_empty(folders.received()));
}

TEST_F(MainWindowTest, SelectionSurvivesARefresh)
{
    const double now = now_seconds();
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        write_file(folders.received() / name, name);
        set_mtime(folders.received() / name, now - 100);
    }
    open_window();
    select({"b.txt", "c.txt"});
    write_file(folders.received() / "new.txt", "n");
    fs::remove(folders.received() / "c.txt");
    window->folder_jobs().refresh();
    settle();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(find<ReceivedPanel>("received_panel")->selected_names(), QStringList{"b.txt"});
}

// Names as a disk may hold them: through the listing, the model, the row icon, open and delete.
TEST_F(MainWindowTest, EveryNameIsListedShownOpenedAndDeleted)
{
    std::vector<fs::path> names = {
        path_from_utf8("e\xCC\x81t\xC3\xA9.jpg"),                // NFD: e and a combining accent
        path_from_utf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.txt"),  // right to left
        fs::path(std::string(251, 'n') + ".txt"),                 // 255 bytes
    };
#ifndef _WIN32
    // Not UTF-8, as an old disk names a file: Latin-1 "café".
    names.push_back(fs::path("caf\xE9.jpg"));
    names.push_back(fs::path("caf\xE9.txt"));
#endif
    const std::string picture = read_file(fixture("pictures/orientation-6.jpg"));
    for (const fs::path& name : names)
        write_file(folders.received() / name, name.extension() == ".jpg" ? picture : "text");
    open_window();
    auto* list = find<QTreeView>("received_list");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == static_cast<int>(names.size()); }, 10000));
    // Every picture's icon is made, the one whose name is not UTF-8 too.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        int icons = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            icons += list->model()->index(row, 0).data(Qt::DecorationRole).value<QImage>().isNull() ? 0 : 1;
        return icons == list->model()->rowCount();
    }, 10000));

    std::set<fs::path> opened;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        press("open_selected_button");
        ASSERT_FALSE(dialogs.opened_paths.empty());
        opened.insert(dialogs.opened_paths.back());
    }
    std::set<fs::path> expected;
    for (const fs::path& name : names)
        expected.insert(folders.received() / name);
    EXPECT_EQ(opened, expected) << "each row opens its own file, byte for byte";

    list->selectAll();
    dialogs.answer_yes = true;
    press("delete_selected_button");
    EXPECT_TRUE(fs::is_empty(folders.received()));
}

TEST_F(MainWindowTest, OpenSelectedOpensOnlyTheTopmostAndReportsAMissingFile)
{
    const double now = now_seconds();
    write_file(folders.received() / "top.txt", "t");
    write_file(folders.received() / "below.txt", "b");
    set_mtime(folders.received() / "below.txt", now - 10);
    open_window();
    select({"top.txt", "below.txt"});
    press("open_selected_button");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(fs::path(dialogs.opened[0]), folders.received() / "top.txt");

    QTest::keyClick(find<QTreeView>("received_list"), Qt::Key_Return);
    EXPECT_EQ(dialogs.opened.size(), 2u);

    fs::remove(folders.received() / "top.txt");
    press("open_selected_button");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "File not found");
    EXPECT_EQ(dialogs.shown[0].text, "The selected file was not found.");
    settle();
    EXPECT_EQ(rows(), QStringList{"below.txt"});
}

TEST_F(MainWindowTest, ChoosingNeverThenTenMinutes)
{
    const double now = now_seconds();
    write_file(folders.received() / "old.mp4", "o");
    write_file(folders.shared() / "old.pdf", "o");
    set_mtime(folders.received() / "old.mp4", now - 11 * 60);
    set_mtime(folders.shared() / "old.pdf", now - 11 * 60);
    // A folder goes with its newest file.
    fs::create_directories(folders.shared() / "album" / "inner");
    write_file(folders.shared() / "album" / "inner" / "old.jpg", "o");
    set_mtime(folders.shared() / "album" / "inner" / "old.jpg", now - 11 * 60);
    save_config(folders, Settings{{"auto_cleanup", "never"}});
    open_window();
    EXPECT_EQ(cleanup_button("never")->current_fill(), colors().accent);
    EXPECT_EQ(cleanup_button("10m")->current_fill(), colors().chip);
    // Outside its rounded shape a choice shows the card it sits on.
    EXPECT_EQ(cleanup_button("10m")->grab().toImage().pixelColor(0, 0), colors().panel);

    press("cleanup_never");
    EXPECT_EQ(status(), "Auto cleanup: never");
    EXPECT_EQ(rows(), QStringList{"old.mp4"});

    press("cleanup_10m");
    EXPECT_EQ(status(), "Auto cleanup: 10 min");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(fs::exists(folders.shared() / "old.pdf"));
    EXPECT_FALSE(fs::exists(folders.shared() / "album"));
    EXPECT_EQ(load_config(folders)["auto_cleanup"], "10m");
    // The chosen button shows the accent at once, pointer over it or not.
    EXPECT_EQ(cleanup_button("10m")->current_fill(), colors().accent);
    EXPECT_EQ(cleanup_button("10m")->look().hover_fill, QColor("#bfe2ff"));
    EXPECT_EQ(cleanup_button("never")->current_fill(), colors().chip);
}

TEST_F(MainWindowTest, RefreshFailureDoesNotStopLaterRefreshes)
{
    open_window();
    fs::remove_all(folders.received());
    testing::internal::CaptureStderr();
    QTest::qWait(3500);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("Cannot list the data folder"), std::string::npos) << reported;

    fs::create_directory(folders.received());
    write_file(folders.received() / "back.txt", "b");
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == QStringList{"back.txt"}; }, 4000));
}

TEST_F(MainWindowTest, ClosingTheWindowStopsTheServerAndEndsTheEventLoop)
{
    int stops = 0;
    window = std::make_unique<MainWindow>(folders, resources, [&] { ++stops; }, &dialogs);
    window->show();
    bool timed_out = false;
    QTimer::singleShot(100, window.get(), [&] { window->close(); });
    QTimer::singleShot(10000, [&] {
        timed_out = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_FALSE(timed_out);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(window->isVisible());
}

// A row keeps the path it was listed at: the second of two uploads with a long name, and a
// file whose name the upload would change, are the files that the actions reach.
TEST_F(MainWindowTest, ActionsReachTheFileOfTheSelectedRow)
{
    const std::string long_name = std::string(236, 'n') + ".txt";
    for (const char* content : {"first", "second"}) {
        ASSERT_EQ(post("/upload/iphone-to-pc", multipart_body({{"files", long_name, content}}),
                       {{"Content-Type", MULTIPART_TYPE}})
                      .result(),
                  http::status::ok);
    }
    std::vector<fs::path> stored;
    for (const auto& entry : fs::directory_iterator(folders.received()))
        stored.push_back(entry.path());
    ASSERT_EQ(stored.size(), 2u);
    const fs::path numbered = read_file(stored[0]) == "second" ? stored[0] : stored[1];
    const fs::path first = read_file(stored[0]) == "second" ? stored[1] : stored[0];
    const QString numbered_name = QString::fromStdString(numbered.filename().string());
    ASSERT_TRUE(numbered_name.contains("_1")) << numbered_name.toStdString();

    open_window();
    select({numbered_name});
    press("open_selected_button");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(fs::path(dialogs.opened[0]), numbered);

    dialogs.answer_yes = true;
    press("delete_selected_button");
    EXPECT_FALSE(fs::exists(numbered));
    EXPECT_EQ(read_file(first), "first");
    EXPECT_EQ(rows(), QStringList{QString::fromStdString(first.filename().string())});

#ifndef _WIN32
    // Put there by hand, with a character that names from the phone never keep.
    write_file(folders.received() / "what?.txt", "?");
    window->folder_jobs().refresh();
    settle();
    select({"what?.txt"});
    press("delete_selected_button");
    EXPECT_FALSE(fs::exists(folders.received() / "what?.txt"));
    EXPECT_EQ(read_file(first), "first");
#endif
}

namespace {

// Widgets shown inside `parent` that stick out of it, overlap a shown sibling, or are buttons
// too narrow for their text; a scroll area's content may be larger than its view, which clips it.
void find_misplaced(const QWidget* parent, QStringList& misplaced)
{
    std::vector<const QWidget*> shown;
    for (const QObject* object : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child && child->isVisible() && !child->isWindow())
            shown.push_back(child);
    }
    const bool clipping = parent->parentWidget() && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* child = shown[i];
        const QString name = child->objectName().isEmpty() ? child->metaObject()->className() : child->objectName();
        if (!clipping && !parent->rect().contains(child->geometry()))
            misplaced << name + " outside its parent";
        if ((qobject_cast<const QAbstractButton*>(child) || dynamic_cast<const RoundedButton*>(child)) &&
            child->width() < child->sizeHint().width())
            misplaced << name + " cut";
        if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->wordWrap() &&
                                                                   !label->text().isEmpty() &&
                                                                   label->width() < label->sizeHint().width())
            misplaced << name + " cut: " + label->text();
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            if (child->geometry().intersects(shown[k]->geometry()))
                misplaced << name + " over " + shown[k]->objectName() + shown[k]->metaObject()->className();
        }
        find_misplaced(child, misplaced);
    }
}

}  // namespace

TEST_F(MainWindowTest, AtTheSmallestSizeNothingOverlapsOrLeavesItsParent)
{
    for (int i = 0; i < 20; ++i)
        write_file(folders.received() / ("photo " + std::to_string(i) + ".jpg"), "x");
    open_window();
    window->resize(980, 640);
    for (const char* tab : {"received_tab", "texts_tab"}) {
        SCOPED_TRACE(tab);
        find<QPushButton>(tab)->click();
        QApplication::processEvents();
        QStringList misplaced;
        find_misplaced(window.get(), misplaced);
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join("\n").toStdString();
    }
}

// In the language the process runs with (TANDREL_TEST_LANGUAGE: CTest runs this in English,
// German with its long words, and Arabic from right to left), at the smallest size every
// button shows its whole text and nothing overlaps; in Arabic the window is mirrored but the
// QR code and the address read left to right. A picture of each is left in the working folder.
TEST_F(MainWindowTest, InItsLanguageEveryButtonShowsItsWholeText)
{
    const char* wanted = std::getenv("TANDREL_TEST_LANGUAGE");
    const QString tag = wanted ? wanted : "en";
    ResourceFolders built = resources;
    built.translations = TANDREL_BINARY_DIR "/translations";
    ASSERT_TRUE(window_languages(built).contains(tag)) << tag.toStdString();
    apply_window_language(built, tag);
    const auto english = [] {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
        for (QTranslator* translator : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
    };
    struct Restore {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore{english};

    for (int i = 0; i < 12; ++i)
        write_file(folders.received() / ("Urlaubsfoto " + std::to_string(i) + ".jpg"), "x");
    open_window();
    window->resize(980, 640);
    const QString updates = find<RoundedButton>("check_updates_button")->text();
    EXPECT_EQ(updates == "Check for Updates", tag == "en") << updates.toStdString();
    for (const char* tab : {"received_tab", "texts_tab"}) {
        SCOPED_TRACE(tab);
        find<QPushButton>(tab)->click();
        QApplication::processEvents();
        window->grab().save(QString("window-%1-%2.png").arg(tag, tab));
        QStringList misplaced;
        find_misplaced(window.get(), misplaced);
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join("\n").toStdString();
    }
    const bool mirrored = tag == "ar";
    EXPECT_EQ(window->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(find<QLineEdit>("address_field")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(find<QLabel>("qr_label")->layoutDirection(), Qt::LeftToRight);
}

// The texts the libraries below the window put together, the update check's and the
// connection checks', come in the window's language with their values in place.
TEST_F(MainWindowTest, TheLibrariesTextsComeInTheWindowsLanguage)
{
    ResourceFolders built = resources;
    built.translations = TANDREL_BINARY_DIR "/translations";
    apply_window_language(built, "de");
    struct Restore {
        ~Restore()
        {
            QLocale::setDefault(QLocale::c());
            for (QTranslator* translator : qApp->findChildren<QTranslator*>())
                QCoreApplication::removeTranslator(translator);
        }
    } restore;

    open_window();
    window->show_update_report(
        report_update_info(nlohmann::ordered_json{{"latest_version", "2.0"}}, "1.0.0", "https://example.org/f"));
    EXPECT_NE(status(), "New version available: v2.0");
    EXPECT_TRUE(status().contains("v2.0")) << status().toStdString();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].title, "Update Available");
    const QString text = QString::fromStdString(dialogs.shown[0].text);
    EXPECT_TRUE(text.contains("Tandrel Free v2.0") && text.contains("v1.0.0")) << text.toStdString();
    EXPECT_FALSE(text.contains("Open the update page?")) << text.toStdString();

    const QString found = qt_phrase("ConnectionChecks", {"The program listens on port %1.", {"4862"}});
    EXPECT_NE(found, "The program listens on port 4862.");
    EXPECT_TRUE(found.contains("4862")) << found.toStdString();
    // A command reads the same in every language.
    EXPECT_EQ(qt_phrase("ConnectionChecks", {"%1", {"sudo ufw allow 4862/tcp"}}), "sudo ufw allow 4862/tcp");
}

// The header's choice of language is kept as "language" for the next start, which the window
// says; "System language" removes it, and the choice shows again when the window reopens.
TEST_F(MainWindowTest, ThePickedLanguageIsKeptForTheNextStart)
{
    resources.translations = TANDREL_BINARY_DIR "/translations";
    open_window();
    auto* chooser = find<QComboBox>("language_chooser");
    EXPECT_EQ(chooser->currentIndex(), 0);
    const int german = chooser->findData("de");
    ASSERT_GT(german, 0);
    EXPECT_EQ(chooser->itemText(german), "Deutsch");
    chooser->setCurrentIndex(german);
    emit chooser->activated(german);
    EXPECT_EQ(configured_language(load_config(folders)), "de");
    EXPECT_EQ(status(), "The window changes its language on the next start.");

    window.reset();
    open_window();
    EXPECT_EQ(find<QComboBox>("language_chooser")->currentData().toString(), "de");
    chooser = find<QComboBox>("language_chooser");
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    EXPECT_FALSE(load_config(folders).contains("language"));
}

// At the display scale the process runs with (QT_SCALE_FACTOR: CTest runs this at 1, 1.5 and
// 2), the QR code and the header icon are drawn in the screen's own pixels, never a small
// picture scaled up, and the QR code still reads as the address. A picture of the window is
// left in the working folder.
TEST_F(MainWindowTest, AtAnyDisplayScaleTheQrCodeReadsAndTheIconIsSharp)
{
    const LocalAddress wifi{0xC0A80114, "Wi-Fi", "Intel(R) Wi-Fi 6 AX201", platform::AdapterKind::wifi, true};
    window = std::make_unique<MainWindow>(folders, resources, [] {}, &dialogs,
                                          PhoneLinkSources{[&] { return std::vector{wifi}; }});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
    const qreal ratio = window->devicePixelRatioF();
    window->grab().save(QString("window-at-scale-%1.png").arg(ratio));

    const QPixmap qr = find<QLabel>("qr_label")->pixmap();
    EXPECT_EQ(qr.devicePixelRatio(), ratio);
    EXPECT_EQ(qr.width(), qRound(qr.deviceIndependentSize().width() * ratio));
    EXPECT_TRUE(image_encodes(qr.toImage(), "http://192.168.1.20:4862/phone"));
    const QPixmap icon = find<QLabel>("header_icon")->pixmap();
    EXPECT_EQ(icon.devicePixelRatio(), ratio);
    EXPECT_EQ(icon.width(), qRound(50 * ratio));
}
