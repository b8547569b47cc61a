#pragma once

#include <functional>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDialog>

#include "link/connection_checks.h"
#include "ui/post_box.h"

class QLabel;
class QVBoxLayout;
class RoundedButton;

// "Phone can't connect?": the checks of why a phone may not reach the page, each with what
// it found and what to do. They run off the window's thread each time the dialog opens, and
// again on "Check again".
class ConnectionChecksDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(ConnectionChecksDialog)

public:
    // Runs the checks; called off the window's thread.
    using RunChecks = std::function<std::vector<ConnectionCheck>()>;

    // `prepare` gives, on the window's thread, the checks for things as they stand now.
    ConnectionChecksDialog(QWidget* parent, std::function<RunChecks()> prepare);
    // Waits for checks under way: they use what the window's owner keeps alive.
    ~ConnectionChecksDialog() override;

    // Runs the checks again unless they run already.
    void check_again();
    bool checking() const { return checking_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_checks(const std::vector<ConnectionCheck>& checks);

    std::function<RunChecks()> prepare_;
    PostBox replies_;
    std::thread worker_;
    bool checking_ = false;
    QLabel* state_;
    QVBoxLayout* rows_;
    RoundedButton* again_;
};
