#pragma once

#include <functional>
#include <map>

#include <QCoreApplication>
#include <QWidget>

#include "core/store/retention.h"

class ChoiceButton;

// The "Auto Cleanup" row: one choice button for each retention period, the chosen one lit.
class CleanupChooser final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CleanupChooser)

public:
    // `on_choose` runs when the user presses a period's button.
    CleanupChooser(QWidget* parent, std::function<void(Retention)> on_choose);

    // Lights the button of `retention` and no other.
    void show_chosen(Retention retention);

    // The period's label, in the window's language.
    static QString label(Retention retention);

private:
    std::map<Retention, ChoiceButton*> buttons_;
};
