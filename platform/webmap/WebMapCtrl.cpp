#include "webmap/WebMapCtrl.h"

#include "webmap/WebMapBridge.h"
#include "webmap/WebMapPage.h"
#include "webmap/WebMapView.h"

#include <QResizeEvent>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

namespace Wyn {

WebMapCtrl::WebMapCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebMapCtrl"));
    m_view = new WebMapView(this);
    m_page = new WebMapPage(m_view);
    m_view->setPage(m_page);
    m_page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    m_page->settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    m_page->settings()->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    m_page->settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    m_bridge = new WebMapBridge(this);
    connect(m_page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, &WebMapCtrl::OfferBridge);
    connect(m_view, &QWebView::loadFinished, this, [this](bool ok) {
        m_loaded = ok;
        emit sgnLoadFinished(ok);
    });
}

WebMapCtrl::~WebMapCtrl() = default;

void WebMapCtrl::AddLinster(LinkWebLinster* listener)
{
    m_bridge->SetListener(listener);
}

int WebMapCtrl::init(const QString& address, long, const QString&, const QString&)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return -1;
    m_address = url;
    m_loaded = false;
    m_page->SetAllowed(url);
    m_view->load(url);
    return 0;
}

QString WebMapCtrl::CallJavaScritp(const QString& script)
{
    if (!m_page->IsAllowed(m_page->mainFrame()->url()))
        return QString();
    return m_page->mainFrame()->evaluateJavaScript(script).toString();
}

void WebMapCtrl::OfferBridge()
{
    QWebFrame* frame = m_page->mainFrame();
    // The window object may be cleared before the new document's address is
    // set: both the requested address and the shown one must be allowed.
    const QUrl shown = frame->url();
    if (m_page->IsAllowed(frame->requestedUrl()) && (shown.isEmpty() || m_page->IsAllowed(shown)))
        frame->addToJavaScriptWindowObject(QString::fromLatin1(BridgeName()), m_bridge);
}

void WebMapCtrl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_view->setGeometry(0, 0, e->size().width(), e->size().height());
}

} // namespace Wyn
