#include "ui/plate/QPictureNetAccess.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QUrl>

#include "qbx/DPrintLog.h"

namespace Wyn {

bool QPictureNetAccess::Allowed(const QUrl& url) const
{
    if (m_host.isEmpty() || url.scheme() != QLatin1String("http") || !url.userInfo().isEmpty())
        return false;
    return QHostAddress(url.host()) == QHostAddress(m_host) && url.port(80) == m_port;
}

QNetworkReply* QPictureNetAccess::createRequest(Operation op, const QNetworkRequest& request, QIODevice* data)
{
    if (op == GetOperation && Allowed(request.url()))
        return QNetworkAccessManager::createRequest(op, request, data);
    QBX_INFO("QPictureNetAccess", "request refused:%s", request.url().toEncoded().left(200).constData());
    return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("refused:"))), nullptr);
}

} // namespace Wyn
