#include "ui/panels/connection_panel.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/constants.h"
#include "link/device_url.h"
#include "link/qr_code.h"
#include "ui/panels/connection_checks_dialog.h"
#include "ui/panels/devices_dialog.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"

namespace {

constexpr int QR_SIDE = 118;
// Often enough that a new Wi-Fi or a freed port shows while the user looks; enumerating the
// adapters and trying the port take well under a millisecond.
constexpr int WATCH_MS = 3000;

const char* const NO_NETWORK =
    QT_TRANSLATE_NOOP("ConnectionPanel", "No network: connect this PC to Wi-Fi or to the phone's hotspot");
const char* const PORT_IN_USE = QT_TRANSLATE_NOOP("ConnectionPanel",
                                                 "Port %1 is in use by another program, so phones cannot connect. "
                                                 "Close that program; this window keeps trying.");
const char* const CANNOT_LISTEN = QT_TRANSLATE_NOOP("ConnectionPanel",
                                                   "Phones cannot connect: this PC does not let the program listen on "
                                                   "port %1. This window keeps trying.");

const char* const PUBLIC_NETWORK = QT_TRANSLATE_NOOP("ConnectionPanel",
                                                    "Windows treats this network as Public, so phones cannot connect. "
                                                    "Set it to Private in Settings → Network & Internet.");

// The code, the guessing warning and the count of devices change while nothing else does.
constexpr int ACCESS_WATCH_MS = 1000;
// How long the window warns that someone guessed at the code.
constexpr auto GUESSING_SHOWN = std::chrono::minutes(10);

const char* const ANYONE = QT_TRANSLATE_NOOP("ConnectionPanel", "Anyone on this network");
const char* const ONLY_LET_IN = QT_TRANSLATE_NOOP("ConnectionPanel", "Only devices I let in");

// The symbol with its quiet zone, one pixel a module, scaled without smoothing so that
// module edges stay sharp for the camera; drawn in the screen's own pixels at any display scale.
QPixmap qr_picture(const QString& text, qreal pixel_ratio)
{
    const QrMatrix matrix = make_qr_matrix(text.toStdString());
    const int side = matrix.size() + 2 * QR_QUIET_ZONE;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.size(); ++y) {
        uchar* row = image.scanLine(y + QR_QUIET_ZONE);
        for (int x = 0; x < matrix.size(); ++x) {
            if (matrix.dark(x, y))
                row[x + QR_QUIET_ZONE] = 0;
        }
    }
    const int pixels = qRound(QR_SIDE * pixel_ratio);
    QPixmap picture = QPixmap::fromImage(image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    picture.setDevicePixelRatio(pixel_ratio);
    return picture;
}

}  // namespace

ConnectionPanel::ConnectionPanel(QWidget* parent, PhoneLinkSources sources)
    : QFrame(parent), sources_(std::move(sources))
{
    setObjectName("connection_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(0);
    column->addWidget(make_label(this, tr("Smart Device Connection"), 17, true));
    column->addSpacing(10);

    // The QR row, or in its place a message when phones cannot connect.
    views_ = new QStackedWidget(this);
    views_->setObjectName("connection_views");
    views_->setFixedHeight(132);
    auto* qr_row = new QWidget(views_);
    auto* row = new QHBoxLayout(qr_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* qr_area = new QFrame(qr_row);
    qr_area->setFixedSize(132, 132);
    paint_background(qr_area, QColor("#ffffff"));
    qr_label_ = new QLabel(qr_area);
    qr_label_->setObjectName("qr_label");
    qr_label_->setLayoutDirection(Qt::LeftToRight);
    qr_label_->setGeometry(7, 7, QR_SIDE, QR_SIDE);
    qr_label_->setAlignment(Qt::AlignCenter);
    qr_label_->setWordWrap(true);
    paint_label(qr_label_, QColor("#000000"), QColor("#ffffff"));
    row->addWidget(qr_area, 0, Qt::AlignTop);
    row->addSpacing(14);
    auto* text_column = new QVBoxLayout();
    text_column->setSpacing(0);
    text_column->addWidget(
        make_label(qr_row, tr("Scan this QR code with your smart device."), 9, false, QColor(), QColor(), 170));
    text_column->addSpacing(8);
    text_column->addWidget(make_label(qr_row, tr("Same Wi-Fi or tethering is required."),
                                      9, false, colors().muted, QColor(), 170));
    if (sources_.access) {
        text_column->addSpacing(4);
        recent_label_ = make_label(qr_row, QString(), 8, false, colors().muted);
        recent_label_->setObjectName("recent_devices");
        recent_label_->setToolTip(tr("Phones and browsers that used the page lately"));
        text_column->addWidget(recent_label_);
    }
    if (sources_.check_connection) {
        text_column->addSpacing(4);
        text_column->addWidget(make_help_link(qr_row, "connection_help_link"));
    }
    text_column->addStretch(1);
    chooser_ = new QComboBox(qr_row);
    chooser_->setObjectName("address_chooser");
    chooser_->setToolTip(tr("The network the phone is on"));
    chooser_->setAccessibleName(tr("Address for the phone"));
    chooser_->setFont(QFont("Segoe UI", 9));
    chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser_->setMinimumContentsLength(12);
    connect(chooser_, &QComboBox::activated, this, [this](int index) { run_guarded([&] { choose(index); }); });
    text_column->addWidget(chooser_);
    row->addLayout(text_column, 1);
    views_->addWidget(qr_row);

    auto* message_view = new QWidget(views_);
    paint_background(message_view, colors().panel2);
    auto* message_column = new QVBoxLayout(message_view);
    message_column->setContentsMargins(14, 0, 14, 8);
    message_column->setSpacing(0);
    message_ = new QLabel(message_view);
    message_->setObjectName("connection_message");
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message_->setFont(QFont("Segoe UI", 11, QFont::Bold));
    paint_label(message_, colors().warn, colors().panel2);
    message_column->addWidget(message_, 1);
    if (sources_.check_connection)
        message_column->addWidget(make_help_link(message_view, "connection_help_link_beside_message"));
    views_->addWidget(message_view);
    column->addWidget(views_);
    column->addSpacing(12);

    address_field_ = new QLineEdit(this);
    address_field_->setObjectName("address_field");
    // An address reads left to right in every language.
    address_field_->setLayoutDirection(Qt::LeftToRight);
    address_field_->setReadOnly(true);
    address_field_->setFont(QFont("Consolas", 9));
    address_field_->setFrame(false);
    address_field_->setPlaceholderText(tr("No address for phones yet"));
    address_field_->setStyleSheet(QString("QLineEdit { background: #050505; color: %1; border: 0; padding: 8px 4px; "
                                          "selection-background-color: #314a60; }")
                                      .arg(colors().accent.name()));
    column->addWidget(address_field_);
    public_label_ = make_label(this, tr(PUBLIC_NETWORK), 9, false, colors().warn, QColor(), 336);
    public_label_->setObjectName("public_network_warning");
    public_label_->setContentsMargins(0, 6, 0, 0);
    public_label_->hide();
    column->addWidget(public_label_);
    if (sources_.access)
        build_code_row(column);
    column->addSpacing(12);

    auto* refresh_button = make_button(
        this, tr("Refresh QR"),
        [this] {
            // A new QR code shuts out whoever has only seen the old one.
            if (sources_.access && sources_.access->mode() == AccessMode::paired)
                sources_.access->pairing().renew_token();
            refresh();
        },
        sources_.access ? 150 : 336);
    refresh_button->setObjectName("refresh_qr_button");
    if (sources_.access) {
        // The choice of who may connect shares the button's row: the card keeps its height, so
        // the send card below keeps its room.
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        row->addWidget(refresh_button);
        access_chooser_ = new QComboBox(this);
        access_chooser_->setObjectName("access_chooser");
        access_chooser_->setAccessibleName(tr("Who can connect"));
        access_chooser_->setToolTip(tr("Who can connect. On a shared Wi-Fi, let in only the phones that scanned this "
                                       "QR code or typed the code shown under the address."));
        access_chooser_->setFont(QFont("Segoe UI", 9));
        access_chooser_->addItem(tr(ANYONE));
        access_chooser_->addItem(tr(ONLY_LET_IN));
        access_chooser_->setCurrentIndex(sources_.access->mode() == AccessMode::paired ? 1 : 0);
        connect(access_chooser_, &QComboBox::activated, this,
                [this](int index) { run_guarded([&] { choose_access(index); }); });
        row->addWidget(access_chooser_, 1);
        column->addLayout(row);
    } else {
        column->addWidget(refresh_button, 0, Qt::AlignHCenter);
    }

    refresh();
    auto* watch = new QTimer(this);
    // An address or a check that cannot be read now is tried again at the next look.
    connect(watch, &QTimer::timeout, this, [this] { run_guarded([this] { refresh(); }); });
    watch->start(WATCH_MS);
    if (sources_.access) {
        show_access();
        auto* access_watch = new QTimer(this);
        connect(access_watch, &QTimer::timeout, this, [this] { run_guarded([this] { show_access(); }); });
        access_watch->start(ACCESS_WATCH_MS);
    }
}

QLabel* ConnectionPanel::make_help_link(QWidget* parent, const char* name)
{
    auto* link = new QLabel(QString("<a href=\"checks\" style=\"color: %1\">%2</a>")
                                .arg(colors().accent.name(), tr("Phone can't connect?").toHtmlEscaped()),
                            parent);
    link->setObjectName(name);
    link->setFont(QFont("Segoe UI", 9));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setToolTip(tr("Checks what may keep phones from opening the page, and says what to do"));
    connect(link, &QLabel::linkActivated, this, [this] { run_guarded([this] { open_checks(); }); });
    return link;
}

void ConnectionPanel::open_checks()
{
    if (!checks_dialog_) {
        checks_dialog_ = new ConnectionChecksDialog(this, [this]() -> ConnectionChecksDialog::RunChecks {
            return [check = sources_.check_connection, address = shown_address_, listening = sources_.listen()] {
                return check(address, listening);
            };
        });
    }
    if (checks_dialog_->isVisible())
        checks_dialog_->check_again();
    checks_dialog_->show();
    checks_dialog_->raise();
}

void ConnectionPanel::build_code_row(QVBoxLayout* column)
{
    // Only while only devices let in may connect: the code to type, the devices, and a warning
    // when someone guessed at the code.
    code_row_ = new QWidget(this);
    auto* row = new QHBoxLayout(code_row_);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(8);
    code_label_ = make_label(code_row_, QString(), 10, true, colors().accent);
    code_label_->setObjectName("pairing_code");
    code_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(code_label_, 1);
    auto* devices_button = make_button(
        code_row_, tr("Devices…"),
        [this] {
            if (!devices_dialog_)
                devices_dialog_ = new DevicesDialog(this, sources_.access->devices());
            devices_dialog_->refresh();
            devices_dialog_->show();
            devices_dialog_->raise();
        },
        88, ButtonKind::subtle);
    devices_button->setObjectName("devices_button");
    devices_button->setToolTip(tr("The devices let in, each with Remove"));
    row->addWidget(devices_button);
    column->addWidget(code_row_);
    guessing_label_ = make_label(this, tr("Someone on the network is guessing the code"), 9, false, colors().warn,
                                 QColor(), 336);
    guessing_label_->setObjectName("guessing_warning");
    column->addWidget(guessing_label_);
}

void ConnectionPanel::choose_access(int index)
{
    const AccessMode mode = index == 1 ? AccessMode::paired : AccessMode::open;
    try {
        sources_.set_access(mode);
    } catch (const std::exception&) {
        // Not saved, not applied: the choice shows what holds.
        access_chooser_->setCurrentIndex(sources_.access->mode() == AccessMode::paired ? 1 : 0);
    }
    show_access();
    refresh();
}

void ConnectionPanel::show_access()
{
    DeviceAccess& access = *sources_.access;
    const bool paired_only = access.mode() == AccessMode::paired;
    if (paired_only) {
        const std::string code = access.pairing().code(Pairing::Clock::now());
        code_label_->setText(tr("Code for a typed address: %1 %2")
                                 .arg(qt_text(code.substr(0, 3)), qt_text(code.substr(3))));
    }
    code_row_->setVisible(paired_only);
    // The mode may change without the chooser: settings that could not be read let only paired devices in.
    access_chooser_->setCurrentIndex(paired_only ? 1 : 0);
    const auto guessing = access.pairing().last_guessing();
    guessing_label_->setVisible(paired_only && guessing && Pairing::Clock::now() - *guessing < GUESSING_SHOWN);
    const auto recent = access.recent_count();
    recent_label_->setText(tr("%n device(s) in the last 10 min", nullptr, recent));
    // The QR code follows the mode and the token.
    if (!shown_address_.empty() && qt_text(qr_text(shown_address_)) != shown_qr_)
        show_address(shown_address_);
}

std::string ConnectionPanel::qr_text(const std::string& address) const
{
    if (sources_.access && sources_.access->mode() == AccessMode::paired)
        return pairing_url(address, sources_.port, sources_.access->pairing().token());
    return sources_.phone_url(address);
}

void ConnectionPanel::refresh()
{
    public_label_->setVisible(sources_.public_network());
    switch (sources_.listen()) {
    case ListenState::port_in_use:
        return show_message(tr(PORT_IN_USE).arg(sources_.port));
    case ListenState::cannot_listen:
        return show_message(tr(CANNOT_LISTEN).arg(sources_.port));
    case ListenState::serving:
        break;
    }
    const auto addresses = sources_.addresses();
    if (addresses.empty())
        return show_message(tr(NO_NETWORK));
    show_addresses(addresses);
}

void ConnectionPanel::show_addresses(const std::vector<LocalAddress>& addresses)
{
    const auto chosen = std::find_if(addresses.begin(), addresses.end(),
                                     [this](const LocalAddress& address) { return chosen_ == address.ipv4; });
    if (chosen == addresses.end())
        chosen_.reset();
    const LocalAddress& shown = chosen == addresses.end() ? addresses.front() : *chosen;

    // Rebuilt quietly, and only when the list changed, so that an open list stays open.
    const QSignalBlocker quiet(chooser_);
    bool same = chooser_->count() == static_cast<int>(addresses.size());
    for (int i = 0; same && i < chooser_->count(); ++i) {
        same = chooser_->itemData(i).value<std::uint32_t>() == addresses[static_cast<std::size_t>(i)].ipv4 &&
               chooser_->itemText(i) == qt_text(address_label(addresses[static_cast<std::size_t>(i)]));
    }
    if (!same) {
        chooser_->clear();
        for (const LocalAddress& address : addresses)
            chooser_->addItem(qt_text(address_label(address)), QVariant::fromValue(address.ipv4));
    }
    chooser_->setCurrentIndex(static_cast<int>(&shown - addresses.data()));
    show_address(dotted_address(shown.ipv4));
}

void ConnectionPanel::choose(int index)
{
    chosen_ = chooser_->itemData(index).value<std::uint32_t>();
    show_address(dotted_address(*chosen_));
}

void ConnectionPanel::show_address(const std::string& address)
{
    views_->setCurrentIndex(0);
    const QString url = qt_text(sources_.phone_url(address));
    const QString qr = qt_text(qr_text(address));
    if (url == shown_ && qr == shown_qr_)
        return;
    if (url != shown_)
        sources_.showing(address);
    shown_ = url;
    shown_qr_ = qr;
    shown_address_ = address;
    address_field_->setText(url);
    try {
        qr_label_->setText(QString());
        qr_label_->setPixmap(qr_picture(qr, qr_label_->devicePixelRatioF()));
    } catch (...) {
        // No QR code can hold the address: the address itself stands in its place. A pairing
        // token is never shown as text.
        qr_label_->setPixmap(QPixmap());
        qr_label_->setText(url);
        paint_label(qr_label_, colors().fg, colors().panel2);
    }
}

void ConnectionPanel::show_message(const QString& message)
{
    if (!shown_.isEmpty())
        sources_.showing("");
    shown_.clear();
    shown_qr_.clear();
    shown_address_.clear();
    message_->setText(message);
    views_->setCurrentIndex(1);
    address_field_->clear();
}
