#include "webmap/WebMapPage.h"

#include <QNetworkRequest>
#include <QWebFrame>
#include <QtDebug>

namespace Wyn {

WebMapPage::WebMapPage(QObject* parent) : QWebPage(parent) {}

bool WebMapPage::IsAllowed(const QUrl& url) const
{
    if (!m_allowed.isValid() || !url.isValid())
        return false;
    if (m_allowed.isLocalFile())
        return url.isLocalFile() && url.toLocalFile() == m_allowed.toLocalFile();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == m_allowed.scheme().toLower() && url.host().compare(m_allowed.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort) == m_allowed.port(defaultPort);
}

bool WebMapPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    if (IsAllowed(request.url()))
        return QWebPage::acceptNavigationRequest(frame, request, type);
    ++m_refused;
    emit sgnNavigationRefused(request.url());
    return false;
}

void WebMapPage::javaScriptConsoleMessage(const QString& message, int line, const QString& source)
{
    qInfo().noquote() << "map page:" << source << line << message;
}

} // namespace Wyn
