#include "ui/window_numbers.h"

#include <array>
#include <string>
#include <string_view>

#include <QCoreApplication>

#include "core/transfer/file_info.h"
#include "ui/qt_text.h"

namespace {

const char* const CONTEXT = "WindowNumbers";

}  // namespace

QString window_size_text(std::uintmax_t size)
{
    static const std::array<const char*, 5> units = {
        QT_TRANSLATE_NOOP("WindowNumbers", "B"), QT_TRANSLATE_NOOP("WindowNumbers", "KB"),
        QT_TRANSLATE_NOOP("WindowNumbers", "MB"), QT_TRANSLATE_NOOP("WindowNumbers", "GB"),
        QT_TRANSLATE_NOOP("WindowNumbers", "TB")};
    std::array<std::string, 5> translated;
    std::array<std::string_view, 5> shown;
    for (std::size_t i = 0; i < units.size(); ++i) {
        translated[i] = QCoreApplication::translate(CONTEXT, units[i]).toStdString();
        shown[i] = translated[i];
    }
    //: The decimal separator of sizes such as 1.5 KB, as the phone page writes them too.
    const QString separator = QCoreApplication::translate(CONTEXT, QT_TRANSLATE_NOOP("WindowNumbers", "."));
    return qt_text(file_size_text(size, shown, separator.toStdString()));
}

QString window_time_text(double mtime)
{
    //: A strftime pattern: %Y year, %m month, %d day, %H hour (00 to 23), %M minute.
    const QString pattern = QCoreApplication::translate(CONTEXT, QT_TRANSLATE_NOOP("WindowNumbers", "%Y-%m-%d %H:%M"));
    return qt_text(local_time_text(mtime, pattern.toStdString()));
}
