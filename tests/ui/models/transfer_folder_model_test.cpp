#include <string>
#include <vector>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include "core/transfer/file_info.h"
#include "core/resource_folders.h"
#include "ui/models/transfer_folder_model.h"
#include "ui/window_language.h"

namespace {

std::vector<ListedFile> listing(const std::string& names, double mtime = 1)
{
    std::vector<ListedFile> files;
    for (const char name : names) {
        const std::string file = std::string(1, name) + ".txt";
        files.push_back({FileInfo{file, 1, "1 B", mtime, false, 0}, std::filesystem::path("/received") / file});
    }
    return files;
}

std::string shown(const TransferFolderModel& model)
{
    std::string names;
    for (int row = 0; row < model.rowCount(); ++row)
        names += model.index(row, 0).data().toString().toStdString().front();
    return names;
}

}  // namespace

// Whatever changes between two listings, the rows end as the new listing, and a file that
// stays keeps its selection wherever it goes.
TEST(TransferFolderModel, RowsFollowEachListingAndSelectedFilesStaySelected)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"abc", "nabc"},   // a file arrives
        {"abc", "ab"},     // the oldest expires
        {"abcde", "ace"},  // files deleted here and there
        {"abc", "xaybzc"}, // several arrive between
        {"abc", "cab"},    // a file touched again comes first
        {"abcd", "dnca"},  // all at once
        {"abcde", "nabcd"}, // one arrives as the oldest goes
        {"abcde", "abxde"}, // one replaced, the ends stay
        {"abc", "abcn"},
        {"abcd", "abd"},
        {"abc", "abc"},
        {"abc", ""},
        {"", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        TransferFolderModel model;
        QItemSelectionModel selection(&model);
        model.set_files(listing(c.before));
        ASSERT_EQ(shown(model), c.before);
        for (int row = 0; row < model.rowCount(); row += 2)
            selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        std::string selected_before;
        for (int row = 0; row < model.rowCount(); row += 2)
            selected_before += c.before[row];

        model.set_files(listing(c.after));
        EXPECT_EQ(shown(model), c.after);
        for (int row = 0; row < model.rowCount(); ++row) {
            const char name = c.after[row];
            const bool was_selected = selected_before.find(name) != std::string::npos;
            EXPECT_EQ(selection.isRowSelected(row, {}), was_selected) << name;
            EXPECT_EQ(model.file_at(row).path, std::filesystem::path("/received") / (std::string(1, name) + ".txt"));
        }
    }
}

TEST(TransferFolderModel, AFileThatGrewShowsItsNewSize)
{
    TransferFolderModel model;
    model.set_files(listing("ab"));
    auto grown = listing("ab");
    grown[1].info.size = 2048;
    grown[1].info.size_label = "2.0 KB";
    model.set_files(grown);
    EXPECT_EQ(model.index(1, TransferFolderModel::size_column).data().toString(), "2.0 KB");
}

// In another language the list writes sizes with its units and decimal separator, and times by
// its date pattern; English keeps "1.5 KB" and "2026-12-17 21:05".
TEST(TransferFolderModel, SizesAndTimesFollowTheWindowsLanguage)
{
    struct Case {
        const char* tag;
        const char* size;
        const char* time_pattern;
    };
    const Case cases[] = {
        {"en", "1.5 KB", "%Y-%m-%d %H:%M"},
        {"fr", "1,5 Ko", "%d/%m/%Y %H:%M"},
        {"de", "1,5 KB", "%d.%m.%Y %H:%M"},
        {"ru", "1,5 КБ", "%d.%m.%Y %H:%M"},
    };
    ResourceFolders built;
    built.translations = TANDREL_BINARY_DIR "/translations";
    const double mtime = 1797540300;  // 2026-12-17
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The C locale stands for an English system, as the other tests run.
        QLocale::setDefault(QLocale::c());
        apply_window_language(built, c.tag);
        TransferFolderModel model;
        std::vector<ListedFile> files = listing("a", mtime);
        files[0].info.size = 1536;
        model.set_files(files);
        EXPECT_EQ(model.index(0, TransferFolderModel::size_column).data().toString(), c.size);
        EXPECT_EQ(model.index(0, TransferFolderModel::modified_column).data().toString(),
                  QString::fromStdString(local_time_text(mtime, c.time_pattern)));
        for (QTranslator* translator : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
    }
    QLocale::setDefault(QLocale::c());
}
