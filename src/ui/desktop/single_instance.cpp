#include "ui/desktop/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int WAIT_MS = 2000;
const QByteArray RAISE_REQUEST = "raise\n";

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() < RAISE_REQUEST.size())
                    return;
                if (socket->read(RAISE_REQUEST.size()) == RAISE_REQUEST)
                    emit activation_requested();
                socket->disconnectFromServer();
            });
        }
    });
}

QString SingleInstance::name_for(const QString& home)
{
    // A hash keeps the name short and free of path characters whatever the home folder is.
    const QByteArray digest = QCryptographicHash::hash(home.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return "tandrel-free-" + QString::fromLatin1(digest);
}

bool SingleInstance::hand_over() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(WAIT_MS))
        return false;
    socket.write(RAISE_REQUEST);
    if (!socket.waitForBytesWritten(WAIT_MS))
        return false;
    // The first copy hangs up once it has read the request.
    socket.waitForDisconnected(WAIT_MS);
    return true;
}

bool SingleInstance::listen()
{
    if (server_->listen(name_))
        return true;
    // A copy that crashed leaves its socket file behind; no copy answered on it just now.
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name_);
        return server_->listen(name_);
    }
    return false;
}
