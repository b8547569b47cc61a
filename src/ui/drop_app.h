#pragma once

#include <QWidget>

class HttpServer;

// The program's one top-level window. Closing it ends the process.
class DropApp final : public QWidget {
public:
    explicit DropApp(HttpServer& server);

    // Stops the server, destroys the window and ends the process at once with status 0.
    [[noreturn]] void on_close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HttpServer& server;
};
