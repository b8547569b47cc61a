#include "ui/window_language.h"

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/language/language_choice.h"
#include "ui/qt_text.h"

namespace {

// The translations' file names use Qt's "_" where tags use "-": tandrel_pt_BR.qm.
QString file_tag(const QString& tag) { return QString(tag).replace('-', '_'); }

QString window_translations(const ResourceFolders& resources)
{
    return qt_path_text(resources.translations / "window");
}

}  // namespace

QStringList window_languages(const ResourceFolders& resources)
{
    QStringList tags{"en"};
    const QStringList files = QDir(window_translations(resources)).entryList({"tandrel_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        tags << file.mid(8, file.size() - 8 - 3).replace('_', '-');
    return tags;
}

QString choose_window_language(const QStringList& ui_languages, const QString& chosen, const QStringList& shipped)
{
    std::vector<std::string> tags;
    for (const QString& tag : shipped)
        tags.push_back(tag.toStdString());
    return QString::fromStdString(choose_language(ui_languages.join(',').toStdString(), chosen.toStdString(), tags));
}

void apply_window_language(const ResourceFolders& resources, const QString& tag)
{
    const QLocale locale(file_tag(tag));
    // English keeps the system's own way with numbers and dates.
    if (tag != "en") {
        QLocale::setDefault(locale);
        auto* own = new QTranslator(qApp);
        if (own->load("tandrel_" + file_tag(tag), window_translations(resources)))
            QCoreApplication::installTranslator(own);
        // Standard dialogs and buttons: beside the program where it ships them (Windows), else
        // where the system keeps Qt's.
        auto* standard = new QTranslator(qApp);
        if (standard->load(locale, "qtbase", "_", window_translations(resources)) ||
            standard->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(standard);
    }
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

QString language_name(const QString& tag)
{
    if (tag == "en")
        return "English";
    const QLocale locale(file_tag(tag));
    QString name = locale.nativeLanguageName();
    // Qt names Chinese by its script already ("简体中文"); Portuguese needs its country.
    if (tag.contains('-') && locale.language() != QLocale::Chinese)
        name += " (" + locale.nativeTerritoryName() + ")";
    return name;
}
