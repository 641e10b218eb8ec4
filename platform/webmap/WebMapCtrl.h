#pragma once
// The web map control: shows the map page and links it with one call-back
// object ("AddLinster"), loads an address ("init") and runs scripts in the page
// ("CallJavaScritp").
#include <QUrl>
#include <QWidget>

class QWebView;
class QWebFrame;

namespace Wyn {

class LinkWebLinster;
class WebMapBridge;
class WebMapPage;

class WebMapCtrl : public QWidget {
    Q_OBJECT
public:
    explicit WebMapCtrl(QWidget* parent = nullptr);
    ~WebMapCtrl() override;

    // The page's name of the call-back object.
    static const char* BridgeName() { return "webMap"; }

    // Registers the call-back; null withdraws it.
    void AddLinster(LinkWebLinster* listener);
    // Loads the address; only pages of its origin may be shown afterwards.
    int init(const QString& address, long flags, const QString& reserved1, const QString& reserved2);
    // Runs a script in the main frame of the page; returns its result as text.
    QString CallJavaScritp(const QString& script);

    QUrl Address() const { return m_address; }
    bool IsLoaded() const { return m_loaded; }
    QWebView* View() const { return m_view; }
    WebMapPage* Page() const { return m_page; }

signals:
    void sgnLoadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void OfferBridge();

    QWebView* m_view = nullptr;
    WebMapPage* m_page = nullptr;
    WebMapBridge* m_bridge = nullptr;
    QUrl m_address;
    bool m_loaded = false;
};

} // namespace Wyn
