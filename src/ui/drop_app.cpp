#include "ui/drop_app.h"

#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

#include "core/constants.h"
#include "core/paths.h"
#include "server/http_server.h"
#include "ui/facilities.h"
#include "ui/guarded.h"
#include "ui/rounded_button.h"
#include "ui/widget_style.h"

namespace {

constexpr int REFRESH_MS = 3000;

QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString img_file(const char* name) { return QString::fromStdString((IMG_DIR / name).string()); }

// "Segoe UI" is the look the window was drawn for; Open Sans is the closest free face.
void substitute_fonts()
{
    if (!QFontDatabase::hasFamily("Segoe UI"))
        QFont::insertSubstitution("Segoe UI", "Open Sans");
    if (!QFontDatabase::hasFamily("Consolas"))
        QFont::insertSubstitutions("Consolas", {"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
}

}  // namespace

DropApp::DropApp(HttpServer& server, Dialogs* dialogs)
    : server(server),
      own_dialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *own_dialogs_)
{
    setWindowTitle(qstr(APP_DISPLAY_NAME));
    resize(1180, 760);
    setMinimumSize(980, 640);
    substitute_fonts();
    apply_dark_theme();
    paint_background(this, colors.bg);
    use_dark_palette();
    set_window_icon();
    build_ui();
    refresh_connection();
    refresh_file_lists();
    update_cleanup_buttons();
    QTimer::singleShot(REFRESH_MS, this, [this] { periodic_refresh(); });
}

DropApp::~DropApp() = default;

void DropApp::on_close()
{
    try {
        server.request_stop();
    } catch (...) {
        // The process ends in a moment whatever the server does.
    }
    destroy();
    // No exit-time clean-up: transfers in progress are simply cut off.
    std::_Exit(0);
}

void DropApp::closeEvent(QCloseEvent* event)
{
    event->accept();
    on_close();
}

void DropApp::set_window_icon()
{
    const QString png = img_file("icon.png");
    const QString ico = img_file("icon.ico");
    try {
        if (image_facility_available() && QFileInfo::exists(png)) {
            QImage image(png);
            if (image.isNull())
                throw std::runtime_error("unreadable icon");
            _icon_photo = QPixmap::fromImage(image.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            setWindowIcon(_icon_photo);
            QApplication::setWindowIcon(_icon_photo);
            return;
        }
        if (QFileInfo::exists(ico))
            setWindowIcon(QIcon(ico));
    } catch (...) {
        if (QFileInfo::exists(ico))
            setWindowIcon(QIcon(ico));
    }
}

std::optional<QImage> DropApp::load_header_icon(int size)
{
    const QString png = img_file("icon.png");
    const QString chosen = QFileInfo::exists(png) ? png : img_file("icon.ico");
    if (!image_facility_available() || !QFileInfo::exists(chosen))
        return std::nullopt;
    QImageReader reader(chosen);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DropApp::apply_dark_theme()
{
    // The flat built-in look instead of the desktop's own.
    if (QStyle* flat = QStyleFactory::create("Fusion"))
        QApplication::setStyle(flat);
    // Only the received list and its scrollbar are themed; everything else takes the palette.
    setStyleSheet(QString(R"(
        QTreeView { background: %1; alternate-background-color: %1; color: %2; border: 0; outline: 0; }
        QTreeView::item { height: 32px; border: 0; padding-left: 4px; }
        QTreeView::item:selected { background: #314a60; color: #ffffff; }
        QHeaderView { background: %3; border: 0; }
        QHeaderView::section { background: %3; color: %4; border: 0; padding: 6px 6px;
                               font-family: "Segoe UI"; font-size: 9pt; font-weight: bold; }
        QScrollBar:vertical { background: %1; width: 16px; border: 1px solid %5; margin: 16px 0 16px 0; }
        QScrollBar::handle:vertical { background: %3; min-height: 24px; border: 1px solid %5; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
            background: %3; border: 1px solid %5; height: 16px; subcontrol-origin: margin; }
        QScrollBar::add-line:vertical { subcontrol-position: bottom; }
        QScrollBar::sub-line:vertical { subcontrol-position: top; }
        QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 6px; height: 6px; background: %4; }
        QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
    )")
                      .arg(colors.panel2.name(), colors.fg.name(), colors.panel3.name(), colors.muted.name(),
                           colors.line.name()));
}

void DropApp::use_dark_palette()
{
    // What the window does not colour itself, its message boxes and dialogs among them.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colors.bg);
    palette.setColor(QPalette::WindowText, colors.fg);
    palette.setColor(QPalette::Base, colors.panel2);
    palette.setColor(QPalette::AlternateBase, colors.panel);
    palette.setColor(QPalette::Text, colors.fg);
    palette.setColor(QPalette::Button, colors.chip);
    palette.setColor(QPalette::ButtonText, colors.fg);
    palette.setColor(QPalette::Highlight, QColor("#314a60"));
    palette.setColor(QPalette::HighlightedText, QColor("#ffffff"));
    palette.setColor(QPalette::ToolTipBase, colors.panel3);
    palette.setColor(QPalette::ToolTipText, colors.fg);
    palette.setColor(QPalette::PlaceholderText, colors.muted);
    setPalette(palette);
}

QFrame* DropApp::card(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("card");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    paint_background(frame, colors.panel, colors.line);
    return frame;
}

QLabel* DropApp::label(QWidget* parent, const QString& text, int size, bool bold, std::optional<QColor> color,
                       std::optional<QColor> bg, int wraplength)
{
    auto* widget = new QLabel(text, parent);
    widget->setFont(QFont("Segoe UI", size, bold ? QFont::Bold : QFont::Normal));
    paint_label(widget, color.value_or(colors.fg), bg.value_or(colors.panel));
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (wraplength > 0) {
        widget->setWordWrap(true);
        widget->setMaximumWidth(wraplength);
    }
    return widget;
}

RoundedButton* DropApp::make_button(QWidget* parent, const QString& text, std::function<void()> command, int width,
                                    bool danger, bool subtle)
{
    if (danger)
        return new RoundedButton(parent, text, std::move(command), width, 34, 16, colors.danger_bg, colors.danger_fg,
                                 QColor("#402020"), QColor("#5a2828"));
    if (subtle)
        return new RoundedButton(parent, text, std::move(command), width, 34, 16, colors.chip, colors.fg,
                                 QColor("#303036"), colors.line);
    return new RoundedButton(parent, text, std::move(command), width, 34, 16, QColor("#f4f4f4"), QColor("#111111"),
                             QColor("#ffffff"), QColor("#f4f4f4"));
}

void DropApp::build_ui()
{
    auto* app_frame = new QVBoxLayout(this);
    app_frame->setContentsMargins(20, 18, 20, 18);
    app_frame->setSpacing(0);

    // Header: icon and title on the left, version and two buttons on the right.
    auto* header = new QHBoxLayout();
    header->setSpacing(0);
    if (auto image = load_header_icon(50)) {
        _header_icon = QPixmap::fromImage(*image);
        auto* icon = new QLabel(this);
        icon->setObjectName("header_icon");
        icon->setPixmap(_header_icon);
        icon->setFixedSize(50, 50);
        header->addWidget(icon, 0, Qt::AlignVCenter);
        header->addSpacing(12);
    }
    auto* title_block = new QVBoxLayout();
    title_block->setSpacing(0);
    title_block->addWidget(label(this, qstr(APP_NAME), 27, true, colors.fg, colors.bg));
    title_block->addWidget(label(this, "QR file transfer between smart devices and Windows.", 10, false, colors.muted,
                                 colors.bg));
    header->addLayout(title_block, 1);
    header->addSpacing(18);

    auto* utility_row = new QHBoxLayout();
    utility_row->setContentsMargins(0, 8, 0, 0);
    utility_row->setSpacing(0);
    auto* version = label(this, qstr(APP_DISPLAY_NAME) + " v" + qstr(APP_VERSION), 9, true, colors.muted, colors.bg);
    version->setObjectName("version_label");
    utility_row->addWidget(version, 0, Qt::AlignVCenter);
    utility_row->addSpacing(10);
    auto* updates = make_button(this, "Check for Updates", [this] { check_for_updates(); }, 154, false, true);
    updates->setObjectName("check_updates_button");
    utility_row->addWidget(updates, 0, Qt::AlignVCenter);
    utility_row->addSpacing(8);
    auto* apps = make_button(this, "Morvane", [this] { dialogs_.open_url(QString::fromStdString(APPS_URL)); }, 108,
                             false, true);
    apps->setObjectName("apps_button");
    utility_row->addWidget(apps, 0, Qt::AlignVCenter);
    header->addLayout(utility_row);
    header->setAlignment(utility_row, Qt::AlignVCenter);
    app_frame->addLayout(header);
    app_frame->addSpacing(16);

    // Body: a fixed 372-pixel left column and a right column that takes the rest.
    auto* layout = new QHBoxLayout();
    layout->setSpacing(16);
    auto* left_clip = new QScrollArea(this);
    left_clip->setObjectName("left_column");
    left_clip->setFixedWidth(372);
    left_clip->setFrameShape(QFrame::NoFrame);
    left_clip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_clip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_clip->setWidgetResizable(true);
    left_clip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // What does not fit at the bottom of a short window is cut off; the column never grows.
    left_column = new QWidget();
    paint_background(left_column, colors.bg);
    paint_background(left_clip->viewport(), colors.bg);
    left_clip->setWidget(left_column);
    auto* left_layout = new QVBoxLayout(left_column);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->setSpacing(0);
    layout->addWidget(left_clip);

    right_column = new QWidget(this);
    right_column->setObjectName("right_column");
    paint_background(right_column, colors.bg);
    auto* right_layout = new QVBoxLayout(right_column);
    right_layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(right_column, 1);
    app_frame->addLayout(layout, 1);

    build_connection_card(left_column);
    build_send_card(left_column);
    left_layout->addStretch(1);
    build_received_card(right_column);
}

void DropApp::periodic_refresh()
{
    run_guarded([this] { refresh_file_lists(); });
    // Armed only once this run has ended, so runs never overlap.
    QTimer::singleShot(REFRESH_MS, this, [this] { periodic_refresh(); });
}

QString DropApp::status_text() const { return status_var->text(); }

void DropApp::set_status(const QString& text) { status_var->setText(text); }
