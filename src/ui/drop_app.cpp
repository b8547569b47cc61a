#include "ui/drop_app.h"

#include <cstdlib>

#include <QCloseEvent>

#include "core/constants.h"
#include "server/http_server.h"

DropApp::DropApp(HttpServer& server) : server(server)
{
    setWindowTitle(QString::fromUtf8(APP_DISPLAY_NAME.data(), static_cast<qsizetype>(APP_DISPLAY_NAME.size())));
    resize(1180, 760);
}

void DropApp::on_close()
{
    try {
        server.request_stop();
    } catch (...) {
        // The process ends in a moment whatever the server does.
    }
    destroy();
    // No exit-time clean-up: transfers in progress are simply cut off.
    std::_Exit(0);
}

void DropApp::closeEvent(QCloseEvent* event)
{
    event->accept();
    on_close();
}
