#pragma once
// Loopback HTTP server for page tests: answers each path with a fixed body and
// counts the requests it saw.
#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class MiniHttpServer : public QTcpServer {
public:
    MiniHttpServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    void Set(const QString& path, const QByteArray& body) { m_pages[path] = body; }
    // Answers the path with a redirect to another address.
    void Redirect(const QString& path, const QString& to) { m_redirects[path] = to; }
    QStringList requests;

private:
    void Answer(QTcpSocket* s)
    {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
        m_buffers.remove(s);
        const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        requests << target;
        const QString path = target.section(QLatin1Char('?'), 0, 0);
        if (m_redirects.contains(path)) {
            s->write("HTTP/1.1 302 Found\r\nLocation: " + m_redirects[path].toUtf8() +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        const bool found = m_pages.contains(path);
        const QByteArray body = found ? m_pages[path] : QByteArray("not found");
        QByteArray head = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
        head += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n";
        s->write(head + body);
        s->disconnectFromHost();
    }
    QMap<QString, QByteArray> m_pages;
    QMap<QString, QString> m_redirects;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};
