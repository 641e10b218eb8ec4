#pragma once
// Page that only follows addresses of one allowed origin.
#include <QUrl>
#include <QWebPage>

namespace Wyn {

class WebMapPage : public QWebPage {
    Q_OBJECT
public:
    explicit WebMapPage(QObject* parent = nullptr);
    // The origin (scheme, host, port) of this address, or for a local file that file alone.
    void SetAllowed(const QUrl& url) { m_allowed = url; }
    bool IsAllowed(const QUrl& url) const;
    int RefusedCount() const { return m_refused; }

signals:
    void sgnNavigationRefused(QUrl url);

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override;

private:
    QUrl m_allowed;
    int m_refused = 0;
};

} // namespace Wyn
