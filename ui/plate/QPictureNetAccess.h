#pragma once
// Network access of a picture view: plain http to one allowed server only;
// every other request fails without leaving the machine.
#include <QNetworkAccessManager>
#include <QString>

namespace Wyn {

class QPictureNetAccess : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit QPictureNetAccess(QObject* parent = nullptr) : QNetworkAccessManager(parent) {}
    // The one server (numeric address and port) requests may reach; an empty host allows none.
    void Allow(const QString& host, int port)
    {
        m_host = host;
        m_port = port;
    }
    bool Allowed(const QUrl& url) const;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    QString m_host;
    int m_port = 0;
};

} // namespace Wyn
