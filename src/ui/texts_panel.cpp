#include "ui/texts_panel.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/paired_devices.h"
#include "core/shared_texts.h"
#include "ui/dialogs.h"
#include "ui/folder_jobs.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/rounded_button.h"
#include "ui/theme.h"

namespace {

constexpr int ID_ROLE = Qt::UserRole;
constexpr int TEXT_ROLE = Qt::UserRole + 1;
// A row shows the start of a long text; Copy takes all of it.
constexpr int SHOWN_CHARACTERS = 280;

QString source_text(const SharedText& text)
{
    if (text.source == "pc")
        return "sent from this PC";
    if (text.address.empty() && text.device.empty())
        return "from the device";
    return "from " + qt_text(sender_label(text.device, text.address));
}

QString row_text(const SharedText& text)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(text.time * 1000));
    QString shown = qt_text(text.text);
    if (shown.size() > SHOWN_CHARACTERS)
        shown = shown.left(SHOWN_CHARACTERS) + "…";
    return when.toString("yyyy-MM-dd HH:mm") + " · " + source_text(text) + "\n" + shown;
}

}  // namespace

TextsPanel::TextsPanel(QWidget* parent, const DataFolders& folders, FolderJobs& jobs, Dialogs& dialogs)
    : QFrame(parent), folders_(folders), jobs_(jobs), dialogs_(dialogs)
{
    setObjectName("texts_card");
    style_card(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 16);
    column->setSpacing(0);

    auto* top_row = new QHBoxLayout();
    top_row->setSpacing(8);
    auto* title_block = new QVBoxLayout();
    title_block->setSpacing(2);
    title_block->addWidget(make_label(this, "Texts", 16, true));
    title_block->addWidget(make_label(this, "Links and notes from your smart device, and what you send to it.", 10,
                                      false, colors().muted));
    top_row->addLayout(title_block, 1);
    copy_button_ = make_button(this, "Copy", [this] { copy_selected(); }, 80);
    copy_button_->setObjectName("copy_text_button");
    open_button_ = make_button(this, "Open Link", [this] { open_selected(); }, 100, ButtonKind::subtle);
    open_button_->setObjectName("open_link_button");
    top_row->addWidget(copy_button_, 0, Qt::AlignVCenter);
    top_row->addWidget(open_button_, 0, Qt::AlignVCenter);
    column->addLayout(top_row);
    column->addSpacing(10);

    list_ = new QListWidget(this);
    list_->setObjectName("texts_list");
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(QFont("Segoe UI", 10));
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { selection_changed(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { run_guarded([this] { copy_selected(); }); });
    column->addWidget(list_, 1);
    column->addSpacing(10);

    auto* send_row = new QHBoxLayout();
    send_row->setSpacing(8);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName("text_editor");
    editor_->setPlaceholderText("Type or paste a text or link for the device");
    editor_->setFixedHeight(52);
    editor_->setFont(QFont("Segoe UI", 10));
    send_row->addWidget(editor_, 1);
    auto* send_button = make_button(this, "Send to Device", [this] { send(); }, 128);
    send_button->setObjectName("send_text_button");
    send_row->addWidget(send_button, 0, Qt::AlignVCenter);
    column->addLayout(send_row);
    selection_changed();
}

void TextsPanel::show_texts(const std::vector<SharedText>& texts)
{
    QStringList ids;
    for (const auto& text : texts)
        ids << qt_text(text.id);
    // Rows are rebuilt only when the texts changed, so a selection or a scroll stays put.
    if (ids == shown_ids_)
        return;
    const QString selected = list_->currentItem() ? list_->currentItem()->data(ID_ROLE).toString() : QString();
    list_->clear();
    for (const auto& text : texts) {
        auto* item = new QListWidgetItem(row_text(text), list_);
        item->setData(ID_ROLE, qt_text(text.id));
        item->setData(TEXT_ROLE, qt_text(text.text));
        if (item->data(ID_ROLE).toString() == selected)
            list_->setCurrentItem(item);
    }
    shown_ids_ = ids;
    selection_changed();
}

QString TextsPanel::selected_text() const
{
    const auto items = list_->selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(TEXT_ROLE).toString();
}

void TextsPanel::selection_changed()
{
    const QString text = selected_text();
    copy_button_->setEnabled(!text.isEmpty());
    open_button_->setEnabled(!first_web_link(text.toStdString()).empty());
}

void TextsPanel::copy_selected()
{
    const QString text = selected_text();
    if (text.isEmpty()) {
        emit status_changed("Select a text to copy first.");
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    emit status_changed("Text copied.");
}

void TextsPanel::open_selected()
{
    const std::string link = first_web_link(selected_text().toStdString());
    if (link.empty()) {
        emit status_changed("The selected text holds no web link.");
        return;
    }
    dialogs_.open_url(qt_text(link));
}

void TextsPanel::send()
{
    const QString text = editor_->toPlainText();
    if (text.trimmed().isEmpty()) {
        emit status_changed("Type a text to send first.");
        return;
    }
    std::string bytes = text.toStdString();
    if (bytes.size() > MAX_TEXT_BYTES) {
        emit status_changed("A text can be at most 64 KiB.");
        return;
    }
    try {
        add_text(folders_, std::move(bytes), "pc", "", now_seconds());
    } catch (const std::exception& error) {
        emit status_changed(QString("The text could not be saved: ") + error.what());
        return;
    }
    editor_->clear();
    jobs_.refresh();
    emit status_changed("Text sent to the device.");
}
