#pragma once

#include <cstdint>
#include <map>

#include <QFrame>
#include <QString>
#include <QStringList>

#include "ui/models/transfer_rows.h"

class QPushButton;
class QTimer;
class QVBoxLayout;
class TransferEvents;

// The "Transfers" card: each transfer under way with its direction, file, phone, percent,
// speed and time left, and for a while what came of it. Hidden while there is nothing to
// show. Reads the server's events on the window's thread, ten times a second.
class ActivityPanel final : public QFrame {
    Q_OBJECT
public:
    static constexpr int POLL_MS = 100;
    static constexpr int MAX_ROWS = 6;

    ActivityPanel(QWidget* parent, TransferEvents& events);

    // Reads and shows the events that came in; the timer calls this too.
    void take_events();
    const TransferRows& rows() const { return rows_; }

signals:
    // An upload was stored under `saved_names` in the received folder.
    void upload_finished(const QStringList& saved_names, const QString& client_address);
    // A phone downloaded a whole file of `folder` ("shared" or "received").
    void download_finished(const QString& folder, const QString& name, const QString& line);
    // The percent of all transfers under way, or -1 when none runs.
    void overall_progress(int percent);
    // Cancel was pressed on the copy into the shared folder reported under `id`.
    void stop_copy(std::uint64_t id);

private:
    void show_rows();

    TransferEvents& events_;
    TransferRows rows_;
    QVBoxLayout* row_layout_;
    std::map<std::uint64_t, QPushButton*> cancel_buttons_;  // of the copies shown running
    QTimer* poll_;
    int last_percent_ = -1;
};
