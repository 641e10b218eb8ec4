#pragma once
// The object a map page sees as window.webMap: forwards its calls to the listener.
#include <QObject>
#include <QString>

namespace Wyn {

class LinkWebLinster;

class WebMapBridge : public QObject {
    Q_OBJECT
public:
    explicit WebMapBridge(QObject* parent = nullptr);
    void SetListener(LinkWebLinster* listener) { m_listener = listener; }
    LinkWebLinster* Listener() const { return m_listener; }

    // Runs the command synchronously; -1 when no listener is registered.
    Q_INVOKABLE int call(const QString& method, const QString& params);

private:
    LinkWebLinster* m_listener = nullptr;
};

} // namespace Wyn
