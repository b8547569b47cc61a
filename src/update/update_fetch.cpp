#include "update/update_fetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "core/constants.h"
#include "core/platform/utf8_path.h"

using json = nlohmann::ordered_json;
using Kind = UpdateFetchError::Kind;

namespace {

bool is_connection_error(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return true;
    default:
        return false;
    }
}

// A text of the fetch's in the window's language, its values filled in one pass.
std::string translated(const char* source, const QString& first = {}, const QString& second = {})
{
    QString text = QCoreApplication::translate("UpdateFetch", source);
    if (text.contains("%2"))
        text = text.arg(first, second);
    else if (text.contains("%1"))
        text = text.arg(first);
    return text.toStdString();
}

}  // namespace

json fetch_update_info(const std::string& url, std::chrono::milliseconds timeout)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(QString::fromStdString(url))};
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      "Tandrel-Free/" + QString::fromUtf8(APP_VERSION.data(), APP_VERSION.size()));
    request.setRawHeader("Cache-Control", "no-cache");
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // An inactivity limit: it restarts whenever data moves, and covers connecting too.
    request.setTransferTimeout(static_cast<int>(timeout.count()));

    QNetworkReply* reply = manager.get(request);
    bool request_sent = false;
    QObject::connect(reply, &QNetworkReply::requestSent, [&] { request_sent = true; });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Nothing here aborts the request, so a cancelled one is the transfer timeout.
    if (error == QNetworkReply::OperationCanceledError) {
        const std::string text =
            translated(QT_TRANSLATE_NOOP("UpdateFetch", "The update server did not answer within %1 seconds."),
                       QLocale().toString(timeout.count() / 1000.0, 'g', 3));
        throw UpdateFetchError(request_sent ? Kind::other : Kind::connection,
                               request_sent ? text
                                            : translated(QT_TRANSLATE_NOOP(
                                                  "UpdateFetch", "The connection to the update server timed out.")));
    }
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        // Qt's own text may carry only the reason phrase: name the code too.
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        throw UpdateFetchError(Kind::connection,
                               translated(QT_TRANSLATE_NOOP("UpdateFetch", "The server answered %1 %2."),
                                          QString::number(status.toInt()), reason));
    }
    if (error != QNetworkReply::NoError) {
        const bool connection =
            is_connection_error(error) || (error == QNetworkReply::RemoteHostClosedError && !request_sent);
        throw UpdateFetchError(connection ? Kind::connection : Kind::other, reply->errorString().toStdString());
    }

    const QByteArray body = reply->readAll();
    const std::string_view text(body.constData(), static_cast<std::size_t>(body.size()));
    if (!is_valid_utf8(text))
        throw UpdateFetchError(
            Kind::other, translated(QT_TRANSLATE_NOOP("UpdateFetch", "The update information is not UTF-8 text.")));
    json value;
    try {
        value = json::parse(text);
    } catch (const json::parse_error& e) {
        throw UpdateFetchError(Kind::other, e.what());
    }
    if (!value.is_object())
        throw UpdateFetchError(Kind::other,
                               translated(QT_TRANSLATE_NOOP("UpdateFetch", "Invalid update information.")));
    return value;
}
