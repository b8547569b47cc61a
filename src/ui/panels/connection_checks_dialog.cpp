#include "ui/panels/connection_checks_dialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"

namespace {

const QColor PASSED_COLOUR("#9be3a8");
// Where the checks' texts are translated.
const char* const CHECKS = "ConnectionChecks";

QString check_text(const ConnectionCheck& check)
{
    const char* mark = "–";
    QColor colour = colors().muted;
    if (check.outcome == ConnectionCheck::Outcome::passed) {
        mark = "✓";
        colour = PASSED_COLOUR;
    } else if (check.outcome == ConnectionCheck::Outcome::failed) {
        mark = "✗";
        colour = colors().warn;
    }
    QString text = QString("<b style=\"color: %1\">%2 %3</b><br>%4")
                       .arg(colour.name(), mark, qt_phrase(CHECKS, check.name).toHtmlEscaped(),
                            qt_phrase(CHECKS, check.found).toHtmlEscaped());
    if (!check.advice.empty())
        text += QString("<br><span style=\"color: %1\">%2</span>")
                    .arg(colors().accent.name(), qt_phrase(CHECKS, check.advice).toHtmlEscaped());
    return text;
}

}  // namespace

ConnectionChecksDialog::ConnectionChecksDialog(QWidget* parent, std::function<RunChecks()> prepare)
    : QDialog(parent), prepare_(std::move(prepare)), replies_(this)
{
    setObjectName("connection_checks_dialog");
    setWindowTitle(tr("Phone can't connect?"));
    resize(560, 520);
    paint_background(this, colors().bg);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    column->addWidget(make_label(this, tr("Phone can't connect?"), 14, true, QColor(), colors().bg));
    state_ = make_label(this, QString(), 9, false, colors().muted, colors().bg, 520);
    state_->setObjectName("checks_state");
    column->addWidget(state_);

    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget();
    paint_background(list, colors().bg);
    paint_background(scroller->viewport(), colors().bg);
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(12);
    rows_->addStretch(1);
    scroller->setWidget(list);
    column->addWidget(scroller, 1);

    again_ = make_button(this, tr("Check again"), [this] { check_again(); }, 132, ButtonKind::subtle);
    again_->setObjectName("check_again_button");
    column->addWidget(again_, 0, Qt::AlignRight);
}

ConnectionChecksDialog::~ConnectionChecksDialog()
{
    if (worker_.joinable())
        worker_.join();
}

void ConnectionChecksDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    check_again();
}

void ConnectionChecksDialog::check_again()
{
    if (checking_)
        return;
    if (worker_.joinable())
        worker_.join();
    checking_ = true;
    again_->setEnabled(false);
    state_->setText(tr("Checking…"));
    // The reply runs on the dialog's thread, and only while the dialog is there.
    worker_ = std::thread([this, run = prepare_(), replies = replies_] {
        std::vector<ConnectionCheck> checks;
        try {
            checks = run();
        } catch (const std::exception& e) {
            // Already in the window's language: a phrase of its own.
            checks = {{{"%1", {tr("The checks").toStdString()}},
                       ConnectionCheck::Outcome::failed,
                       {"%1", {tr("They could not run: %1").arg(qt_text(e.what())).toStdString()}},
                       {}}};
        }
        replies.post([this, checks = std::move(checks)] { show_checks(checks); });
    });
}

void ConnectionChecksDialog::show_checks(const std::vector<ConnectionCheck>& checks)
{
    checking_ = false;
    again_->setEnabled(true);
    state_->setText(all_passed(checks) ? tr("Nothing found that keeps phones away. If the phone still cannot open the "
                                            "page, check that it is on the same Wi-Fi as this PC.")
                                       : tr("Something below may keep phones away."));
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        delete item->widget();
        delete item;
    }
    int at = 0;
    for (const ConnectionCheck& check : checks) {
        auto* row = make_label(nullptr, check_text(check), 10, false, colors().fg, colors().bg, 500);
        row->setObjectName("connection_check");
        row->setTextFormat(Qt::RichText);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows_->insertWidget(at++, row);
    }
}
