#include "webmap/WebMapView.h"

#include <QContextMenuEvent>
#include <QWebPage>

namespace Wyn {

void WebMapView::contextMenuEvent(QContextMenuEvent* event)
{
    if (page())
        page()->swallowContextMenuEvent(event);
    event->accept();
}

} // namespace Wyn
