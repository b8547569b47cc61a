#include "ui/panels/texts_panel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/store/paired_devices.h"
#include "core/store/settings.h"
#include "core/store/shared_texts.h"
#include "ui/dialogs.h"
#include "ui/models/folder_jobs.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"

namespace {

constexpr int ID_ROLE = Qt::UserRole;
constexpr int TEXT_ROLE = Qt::UserRole + 1;
// A row shows the start of a long text; Copy takes all of it.
constexpr int SHOWN_CHARACTERS = 280;
// A notice tells only of the start of one.
constexpr int SUMMARY_CHARACTERS = 80;

QString source_text(const SharedText& text)
{
    if (text.source == "pc")
        return TextsPanel::tr("sent from this PC");
    if (text.address.empty() && text.device.empty())
        return TextsPanel::tr("from the device");
    return TextsPanel::tr("from %1").arg(qt_text(sender_label(text.device, text.address)));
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
    : QWidget(parent), folders_(folders), jobs_(jobs), dialogs_(dialogs)
{
    setObjectName("texts_panel");
    paint_background(this, colors().panel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(make_label(this, tr("Links and notes from your smart device, and what you send to it."), 10,
                                 false, colors().muted));
    column->addSpacing(12);

    auto* tools = new QHBoxLayout();
    tools->setSpacing(8);
    copy_button_ = make_button(this, tr("Copy"), [this] { copy_selected(); }, 80);
    copy_button_->setObjectName("copy_text_button");
    open_button_ = make_button(this, tr("Open Link"), [this] { open_selected(); }, 100, ButtonKind::subtle);
    open_button_->setObjectName("open_link_button");
    tools->addWidget(copy_button_);
    tools->addWidget(open_button_);
    tools->addStretch(1);
    auto_copy_ = make_check_box(this, tr("Copy texts from the phone automatically"),
                                tr("Each text that arrives goes to the clipboard at once; links are never opened by "
                                   "themselves"));
    auto_copy_->setObjectName("auto_copy_toggle");
    connect(auto_copy_, &QCheckBox::toggled, this,
            [this](bool on) { run_guarded([this, on] { choose_auto_copy(on); }); });
    tools->addWidget(auto_copy_);
    column->addLayout(tools);
    column->addSpacing(12);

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
    editor_->setPlaceholderText(tr("Type or paste a text or link for the device"));
    editor_->setFixedHeight(52);
    editor_->setFont(QFont("Segoe UI", 10));
    send_row->addWidget(editor_, 1);
    auto* send_button = make_button(this, tr("Send to Device"), [this] { send(); }, 128);
    send_button->setObjectName("send_text_button");
    send_row->addWidget(send_button, 0, Qt::AlignVCenter);
    column->addLayout(send_row);
    selection_changed();
}

void TextsPanel::show_snapshot(const FolderSnapshot& snapshot)
{
    {
        // The setting as stored; showing it saves nothing.
        const QSignalBlocker quiet(auto_copy_);
        auto_copy_->setChecked(snapshot.auto_copy_texts);
    }
    const std::vector<SharedText>& texts = snapshot.texts;
    QStringList ids;
    for (const auto& text : texts)
        ids << qt_text(text.id);
    // Rows are rebuilt only when the texts changed, so a selection or a scroll stays put.
    if (listed_once_ && ids == shown_ids_)
        return;
    if (listed_once_)
        take_arrivals(texts);
    listed_once_ = true;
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

void TextsPanel::take_arrivals(const std::vector<SharedText>& texts)
{
    std::vector<const SharedText*> arrived;
    for (const auto& text : texts) {
        if (text.source != "pc" && !shown_ids_.contains(qt_text(text.id)))
            arrived.push_back(&text);
    }
    if (arrived.empty())
        return;
    // Newest first: the clipboard holds one text, the last one sent.
    const SharedText& newest = *arrived.front();
    const QString sender = source_text(newest);
    QString start = qt_text(newest.text).simplified();
    if (start.size() > SUMMARY_CHARACTERS)
        start = start.left(SUMMARY_CHARACTERS) + "…";
    const bool copy = auto_copy_->isChecked();
    if (copy) {
        QGuiApplication::clipboard()->setText(qt_text(newest.text));
        emit status_changed(tr("Text %1 copied to the clipboard.").arg(sender));
    } else {
        emit status_changed(arrived.size() == 1 ? tr("A text arrived %1.").arg(sender)
                                                : tr("%n texts arrived.", nullptr, static_cast<int>(arrived.size())));
    }
    emit texts_arrived(static_cast<int>(arrived.size()), sender + ": " + start, copy);
}

void TextsPanel::choose_auto_copy(bool on)
{
    try {
        update_config(folders_, [on](Settings& config) { set_auto_copy_texts(config, on); });
        jobs_.settings_changed();
    } catch (const std::exception& e) {
        dialogs_.error(tr("Save failed"), QString::fromUtf8(e.what()));
    }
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
        emit status_changed(tr("Select a text to copy first."));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    emit status_changed(tr("Text copied."));
}

void TextsPanel::open_selected()
{
    const std::string link = first_web_link(selected_text().toStdString());
    if (link.empty()) {
        emit status_changed(tr("The selected text holds no web link."));
        return;
    }
    dialogs_.open_url(qt_text(link));
}

void TextsPanel::send()
{
    const QString text = editor_->toPlainText();
    if (text.trimmed().isEmpty()) {
        emit status_changed(tr("Type a text to send first."));
        return;
    }
    std::string bytes = text.toStdString();
    if (bytes.size() > MAX_TEXT_BYTES) {
        emit status_changed(tr("A text can be at most 64 KiB."));
        return;
    }
    try {
        add_text(folders_, std::move(bytes), "pc", "", now_seconds());
    } catch (const std::exception& error) {
        emit status_changed(tr("The text could not be saved: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    editor_->clear();
    jobs_.refresh();
    emit status_changed(tr("Text sent to the device."));
}
