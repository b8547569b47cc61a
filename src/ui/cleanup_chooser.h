#pragma once

#include <functional>
#include <map>

#include <QWidget>

#include "core/retention.h"

class ChoiceButton;

// The "Auto Cleanup" row: one choice button for each retention period, the chosen one lit.
class CleanupChooser final : public QWidget {
public:
    // `on_choose` runs when the user presses a period's button.
    CleanupChooser(QWidget* parent, std::function<void(Retention)> on_choose);

    // Lights the button of `retention` and no other.
    void show_chosen(Retention retention);

private:
    std::map<Retention, ChoiceButton*> buttons_;
};
