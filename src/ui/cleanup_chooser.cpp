#include "ui/cleanup_chooser.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/qt_text.h"
#include "ui/rounded_button.h"
#include "ui/theme.h"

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
    row->addWidget(make_label(this, "Auto Cleanup", 9, true, colors().muted), 0,
                   Qt::AlignVCenter);
    row->addSpacing(10);
    for (const auto& period : RETENTION_PERIODS) {
        const Retention retention = period.retention;
        auto* button = new ChoiceButton(this, qt_text(period.label), [on_choose, retention] { on_choose(retention); },
                                        button_width(retention));
        button->setObjectName("cleanup_" + qt_text(period.key));
        row->addWidget(button, 0, Qt::AlignVCenter);
        row->addSpacing(6);
        buttons_[retention] = button;
    }
    row->addStretch(1);
}

void CleanupChooser::show_chosen(Retention retention)
{
    for (auto& [each, button] : buttons_)
        button->set_active(each == retention);
}
