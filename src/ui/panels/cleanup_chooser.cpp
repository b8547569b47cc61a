#include "ui/panels/cleanup_chooser.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/qt_text.h"
#include "ui/widgets/rounded_button.h"
#include "ui/widgets/theme.h"

namespace {
// "never" is a little longer than the others.
int button_width(Retention retention) { return retention == Retention::never ? 84 : 78; }
}  // namespace

CleanupChooser::CleanupChooser(QWidget* parent, std::function<void(Retention)> on_choose) : QWidget(parent)
{
    setObjectName("cleanup_chooser");
    // Its buttons paint their corners in its background, which must be the card's.
    paint_background(this, colors().panel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* title = make_label(this, tr("Auto Cleanup"), 9, true, colors().muted);
    // A longer translation takes two lines rather than hiding under the buttons.
    title->setWordWrap(true);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    for (const auto& period : RETENTION_PERIODS) {
        const Retention retention = period.retention;
        auto* button = new ChoiceButton(this, label(retention), [on_choose, retention] { on_choose(retention); },
                                        button_width(retention));
        button->setObjectName("cleanup_" + qt_text(period.key));
        row->addWidget(button, 0, Qt::AlignVCenter);
        row->addSpacing(6);
        buttons_[retention] = button;
    }
    row->addStretch(1);
}

QString CleanupChooser::label(Retention retention)
{
    switch (retention) {
    case Retention::ten_minutes: return tr("10 min");
    case Retention::thirty_minutes: return tr("30 min");
    case Retention::one_hour: return tr("1 hour");
    case Retention::one_day: return tr("24 hours");
    case Retention::never: break;
    }
    return tr("never");
}

void CleanupChooser::show_chosen(Retention retention)
{
    for (auto& [each, button] : buttons_)
        button->set_active(each == retention);
}
