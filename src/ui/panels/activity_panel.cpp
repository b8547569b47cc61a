#include "ui/panels/activity_panel.h"

#include <map>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/store/paired_devices.h"
#include "core/transfer/transfer_events.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/widgets/theme.h"

namespace {

QStringList qt_texts(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list << qt_text(text);
    return list;
}

QColor row_colour(const TransferRow& row)
{
    switch (row.state) {
    case TransferEventKind::finished:
        return QColor("#9be3a8");
    case TransferEventKind::failed:
        return row.info.resumable && row.failure != TransferFailure::disk_full ? colors().warn : colors().danger_fg;
    case TransferEventKind::cancelled:
        return colors().muted;
    default:
        return colors().fg;
    }
}

}  // namespace

ActivityPanel::ActivityPanel(QWidget* parent, TransferEvents& events) : QFrame(parent), events_(events)
{
    setObjectName("activity_card");
    style_card(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 8, 18, 10);
    column->setSpacing(4);
    column->addWidget(make_label(this, tr("Transfers"), 11, true));
    row_layout_ = new QVBoxLayout();
    row_layout_->setSpacing(3);
    column->addLayout(row_layout_);
    hide();

    poll_ = new QTimer(this);
    poll_->setInterval(POLL_MS);
    connect(poll_, &QTimer::timeout, this, [this] { run_guarded([this] { take_events(); }); });
    poll_->start();
}

void ActivityPanel::take_events()
{
    const auto events = events_.take();
    const auto now = TransferRow::Clock::now();
    const std::size_t rows_before = rows_.rows().size();
    for (const auto& event : events) {
        const TransferRow* row = rows_.apply(event);
        if (!row || event.kind != TransferEventKind::finished)
            continue;
        if (row->info.direction == TransferDirection::upload)
            emit upload_finished(qt_texts(event.saved_names),
                                 qt_text(sender_label(row->info.device_name, row->info.client_address)));
        else if (row->info.direction == TransferDirection::download && row->info.whole_file)
            emit download_finished(qt_text(row->info.folder), qt_text(row->info.file_name),
                                   transfer_row_text(*row));
    }
    rows_.forget_old(now);
    if (!events.empty() || rows_.rows().size() != rows_before)
        show_rows();

    const int percent = rows_.overall_percent().value_or(-1);
    if (percent != last_percent_) {
        last_percent_ = percent;
        emit overall_progress(percent);
    }
}

void ActivityPanel::show_rows()
{
    // A row with a Cancel button is a layout of its own, holding both. The buttons live on
    // from one drawing to the next, so that a click is not lost to a redraw.
    const auto clear = [](QLayout* layout, const auto& self) -> void {
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (item->layout())
                self(item->layout(), self);
            if (!qobject_cast<QPushButton*>(item->widget()))
                delete item->widget();
            delete item;
        }
    };
    clear(row_layout_, clear);
    std::map<std::uint64_t, QPushButton*> buttons = std::exchange(cancel_buttons_, {});
    const auto& rows = rows_.rows();
    // The newest rows, newest first.
    const std::size_t shown = std::min<std::size_t>(rows.size(), MAX_ROWS);
    for (std::size_t i = 0; i < shown; ++i) {
        const TransferRow& row = rows[rows.size() - 1 - i];
        auto* text = make_label(this, transfer_row_text(row), 9, false, row_colour(row));
        text->setObjectName("transfer_row_text");
        text->setTextFormat(Qt::PlainText);  // names come from the phone
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (row.running() && row.info.direction == TransferDirection::share) {
            auto* line = new QHBoxLayout();
            line->setSpacing(8);
            line->addWidget(text, 1);
            QPushButton* cancel = buttons.contains(row.id) ? buttons.extract(row.id).mapped() : nullptr;
            if (!cancel) {
                cancel = new QPushButton(tr("Cancel"), this);
                cancel->setObjectName("transfer_row_cancel");
                cancel->setFlat(true);
                cancel->setCursor(Qt::PointingHandCursor);
                cancel->setStyleSheet(QString("QPushButton { color: %1; border: none; padding: 0 4px; }")
                                          .arg(colors().accent.name()));
                connect(cancel, &QPushButton::clicked, this, [this, id = row.id] { emit stop_copy(id); });
            }
            cancel_buttons_[row.id] = cancel;
            line->addWidget(cancel);
            row_layout_->addLayout(line);
        } else {
            row_layout_->addWidget(text);
        }
        if (row.running()) {
            auto* bar = new QProgressBar(this);
            bar->setObjectName("transfer_row_bar");
            bar->setTextVisible(false);
            bar->setFixedHeight(4);
            bar->setRange(0, row.percent() ? 100 : 0);  // a busy bar when the size is unknown
            bar->setValue(row.percent().value_or(0));
            bar->setStyleSheet(QString("QProgressBar { background: %1; border: none; }"
                                       "QProgressBar::chunk { background: %2; }")
                                   .arg(colors().panel2.name(), colors().accent.name()));
            row_layout_->addWidget(bar);
        }
    }
    // Those of copies that ended.
    for (const auto& [id, button] : buttons)
        delete button;
    setVisible(!rows.empty());
}
