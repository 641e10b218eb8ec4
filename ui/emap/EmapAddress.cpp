#include "ui/emap/EmapAddress.h"

#include "components/Login/IClientInitComponent.h"
#include "qbx/DMD5.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace Wyn {
namespace EmapAddress {

bool IsNewServer(const QString& version)
{
    static const QRegularExpression re(QStringLiteral("(.*)_V(\\d+).(\\d+).(\\d+).R.(.*)"));
    const QRegularExpressionMatch m = re.match(version);
    if (!m.hasMatch())
        return true;
    const int major = m.captured(2).toInt();
    const int minor = m.captured(3).toInt();
    const int build = m.captured(4).toInt();
    return major >= 3 && minor > 10 && build >= 4;
}

std::string LoginDigest(const std::string& user, const std::string& password)
{
    return qbx::DMD5::HexDigest(user + ":" + kRealm + ":" + password);
}

static QString Encoded(const std::string& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(value.c_str())));
}

EmapPageAddress Build(const ClientInfo& client, const QString& server, int port, qint64 timeMs)
{
    EmapPageAddress out;
    const QString head = QStringLiteral("http://%1:%2").arg(server).arg(port);
    const std::string user(client.szUserName, strnlen(client.szUserName, sizeof client.szUserName));
    const std::string password(client.szPassword, strnlen(client.szPassword, sizeof client.szPassword));
    const QString version = QString::fromUtf8(client.szPlatformVersion,
                                              int(strnlen(client.szPlatformVersion, sizeof client.szPlatformVersion)));
    if (IsNewServer(version)) {
        out.loginForm = true;
        out.loginName = user;
        out.digest = LoginDigest(user, password);
        const QString tail = QStringLiteral("/emap?loginName=%1&loginPass=%2&time=%3");
        out.address = head + tail.arg(Encoded(user), QString::fromStdString(out.digest)).arg(timeMs);
        out.logText = head + tail.arg(Encoded(user), QStringLiteral("***")).arg(timeMs);
    } else {
        out.address = head + QStringLiteral("/emap/gis/index.jsp?userId=%1&userLevel=%2&time=%3")
                                 .arg(client.nUserId)
                                 .arg(client.nLevel)
                                 .arg(timeMs);
        out.logText = out.address;
    }
    return out;
}

QPoint PopupPos(const QRect& area, int n, const QRect& popup)
{
    const int areaH = area.height();
    const int areaW = area.width();
    const int popH = popup.height() > 0 ? popup.height() : 1;
    const int popW = popup.width() > 0 ? popup.width() : 1;
    const int rows = std::max(1, areaH / popH);
    const int cols = std::max(1, areaW / popW);
    n = std::max(1, n);
    int q = n / cols;
    int col = n % cols;
    if (col == 0) {
        col = cols;
        q -= 1;
    }
    int x = area.left() + (col - 1) * popW;
    int y = area.bottom() - (q + 1) * popH;
    const int capacity = cols * rows;
    int step = 0;
    while (y < area.top() && n > capacity) {
        n -= capacity;
        step += 10;
        q = n / cols - (n % cols == 0 ? 1 : 0);
        x += step;
        y = area.bottom() - (q + 1) * popH;
    }
    return FitInArea(area, QPoint(x, y), popup.size());
}

QPoint SpreadPopupPos(const QRect& area, int n, int total, const QRect& popup)
{
    const int w = std::max(1, popup.width());
    const int h = std::max(1, popup.height());
    const int areaW = area.width();
    const int areaH = area.height();
    if (total <= std::max(1, areaW / w) * std::max(1, areaH / h) || areaW <= w || areaH <= h)
        return PopupPos(area, n, popup);
    // Rows from the top: a later row covers the lower part of the one above, a later pop-up of a
    // row the left part of the one before it, so each keeps its title and close button in sight
    // with one step of either way. Columns side by side while that keeps half of each, else the
    // columns that keep most.
    auto seen = [&](int cols) {
        const int rows = (total + cols - 1) / cols;
        const int stepX = cols > 1 ? std::min(w, (areaW - w) / (cols - 1)) : w;
        const int stepY = rows > 1 ? std::min(h, (areaH - h) / (rows - 1)) : h;
        return double(stepX) / w * (double(stepY) / h);
    };
    int bestCols = areaW / w;
    if (seen(bestCols) < 0.5) {
        for (int cols = 1; cols <= total; ++cols)
            if (seen(cols) > seen(bestCols))
                bestCols = cols;
    }
    const int rows = (total + bestCols - 1) / bestCols;
    const int stepX = bestCols > 1 ? std::min(w, (areaW - w) / (bestCols - 1)) : w;
    const int stepY = rows > 1 ? std::min(h, (areaH - h) / (rows - 1)) : h;
    const int index = std::max(1, n) - 1;
    const int col = index % bestCols;
    // Side by side from the left; overlapping from the right.
    const int x = stepX >= w ? area.left() + col * stepX : area.left() + areaW - w - col * stepX;
    const QPoint at(x, area.top() + (index / bestCols) * stepY);
    return FitInArea(area, at, popup.size());
}

QPoint FitInArea(const QRect& area, QPoint at, QSize size)
{
    const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

} // namespace EmapAddress
} // namespace Wyn
