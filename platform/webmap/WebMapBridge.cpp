#include "webmap/WebMapBridge.h"

#include "webmap/LinkWebLinster.h"

namespace Wyn {

WebMapBridge::WebMapBridge(QObject* parent) : QObject(parent) {}

int WebMapBridge::call(const QString& method, const QString& params)
{
    if (!m_listener)
        return -1;
    const QByteArray m = method.toUtf8();
    const QByteArray p = params.toUtf8();
    return m_listener->OnWebCall(m.constData(), p.constData());
}

} // namespace Wyn
