#pragma once
// View of the map's page: a right click reaches the page's script, never the
// browser's own menu (reload, back, forward are not the operator's).
#include <QWebView>

namespace Wyn {

class WebMapView : public QWebView {
    Q_OBJECT
public:
    explicit WebMapView(QWidget* parent = nullptr) : QWebView(parent) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace Wyn
