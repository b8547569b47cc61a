#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per user: a second start asks the first to come to the front and
// ends, instead of opening a second window that cannot bind the port.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // `name` is the meeting point; copies with the same name are the same user's.
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // The meeting point of the user whose home folder is `home`.
    static QString name_for(const QString& home);

    // Asks a copy already running to come to the front. True when one took the request.
    bool hand_over() const;
    // Waits for later copies. False when that cannot be done; the program then runs without.
    bool listen();

signals:
    // A later copy asked this one to come to the front.
    void activation_requested();

private:
    QString name_;
    QLocalServer* server_;
};
