#include "ui/common/QCommon.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <QToolTip>
#include <QWidget>

#include "qbx/DPrintLog.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QMessageBoxEx.h"

namespace Wyn {

namespace {
int g_dstEnabled = -1;
int g_showOneIpc = -1;

// Logs a missing file once per process, so a sheet every window reads does not fill the log.
void LogMissingOnce(const QString& what, const QString& path)
{
    static QMutex lock;
    static QSet<QString> logged;
    {
        QMutexLocker hold(&lock);
        if (logged.contains(path))
            return;
        logged.insert(path);
    }
    QBX_INFO("skin", "%s not found: %s", what.toUtf8().constData(), path.toUtf8().constData());
}

// The pictures a style sheet names by url(...) that are not on disk (resource paths aside).
void LogMissingPictures(const QString& sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const QString picture = it.next().captured(1);
        if (!picture.startsWith(QLatin1Char(':')) && !QFile::exists(picture))
            LogMissingOnce(QStringLiteral("picture"), picture);
    }
}

int CharWidth(const QFontMetrics& fm, const QString& text, int i)
{
    return fm.horizontalAdvance(text.mid(i, 1));
}

// Number of characters summed from the start until the sum reaches limit.
int SumFromStart(const QFontMetrics& fm, const QString& text, int limit, int& sum)
{
    sum = 0;
    int i = 0;
    if (limit <= 0)
        return 0;
    while (i < text.size()) {
        sum += CharWidth(fm, text, i);
        ++i;
        if (sum >= limit)
            break;
    }
    return i;
}
} // namespace

bool QCommon::ReadFileToString(const QString& path, QString& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LogMissingOnce(QStringLiteral("file"), path);
        return false;
    }
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    out = QString::fromLatin1(bytes);
    if (path.endsWith(QLatin1String(".qss"), Qt::CaseInsensitive))
        LogMissingPictures(out);
    return true;
}

bool QCommon::LoadSkin(QWidget* widget, const QString& folder)
{
    QString sheet;
    if (!widget || !ReadFileToString(QStringLiteral("skin/theme/%1/%2.qss").arg(folder, widget->objectName()), sheet))
        return false;
    // A widget not yet polished takes a new sheet without polishing its children again:
    // those polished under the form's own sheet would keep it.
    widget->ensurePolished();
    widget->setStyleSheet(sheet);
    return true;
}

void QCommon::ElideTextRight(const QFontMetrics& fm, int width, const QString& text, QString& out)
{
    if (fm.horizontalAdvance(text) <= width) {
        out = text;
        return;
    }
    const int limit = width - fm.horizontalAdvance(QStringLiteral("...")) - 1;
    int sum = 0;
    const int i = SumFromStart(fm, text, limit, sum);
    out = (i > 1 ? text.left(i - 1) : QString()) + QStringLiteral("...");
}

void QCommon::ElideTextMiddle(const QFontMetrics& fm, int width, const QString& text, QString& out)
{
    if (fm.horizontalAdvance(text) <= width) {
        out = text;
        return;
    }
    const int dots = fm.horizontalAdvance(QStringLiteral("..."));
    const int headLimit = (width - dots) / 2 - 1;
    int sum = 0;
    const int i = SumFromStart(fm, text, headLimit, sum);
    QString head;
    int headWidth = sum;
    if (i >= 2) {
        head = text.left(i - 1);
        headWidth = sum - CharWidth(fm, text, i - 1);
    }
    const int tailLimit = width - headWidth - dots - 1;
    QString tail;
    if (tailLimit > 0) {
        int tailSum = 0;
        int j = text.size() - 1;
        for (int k = text.size() - 1; k >= 1; --k) {
            tailSum += CharWidth(fm, text, k);
            j = k - 1;
            if (tailSum >= tailLimit)
                break;
        }
        if (j + 2 < text.size())
            tail = text.mid(j + 2);
    }
    out = head + QStringLiteral("...") + tail;
}

bool QCommon::IsDstEnabled()
{
    if (g_dstEnabled < 0) {
        QLocalIni ini(QLocalIni::DefaultPath());
        g_dstEnabled = ini.ReadBool(QStringLiteral("DST"), QStringLiteral("enable"), false) ? 1 : 0;
    }
    return g_dstEnabled == 1;
}

bool QCommon::IsDstTime(qint64 seconds)
{
    if (IsDstEnabled())
        return false;
    const time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (!localtime_r(&t, &local))
        return false;
    return local.tm_isdst == 1;
}

bool QCommon::IsShowOneIpc()
{
    if (g_showOneIpc < 0) {
        QLocalIni ini(QLocalIni::DefaultPath());
        g_showOneIpc = ini.ReadBool(QStringLiteral("IPC"), QStringLiteral("ShowOne"), true) ? 1 : 0;
    }
    return g_showOneIpc == 1;
}

int QCommon::IsDigits(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    for (char c : latin)
        if (c < '0' || c > '9')
            return -1;
    return 0;
}

bool QCommon::IsIntelligentDevice(int deviceType)
{
    return (deviceType >= 401 && deviceType <= 410) || deviceType == 12 || deviceType == 14;
}

bool QCommon::GetDollarFieldFromEnd(const char* text, int n, char* buffer, unsigned& length)
{
    if (!text || !buffer)
        return false;
    std::string copy(text);
    for (int step = 1; step <= n; ++step) {
        const std::string::size_type pos = copy.rfind('$');
        if (pos == std::string::npos) {
            if (step < n)
                return false;
        } else {
            copy.erase(pos);
        }
    }
    if (copy.size() >= length) {
        length = static_cast<unsigned>(copy.size());
        return false;
    }
    std::memcpy(buffer, copy.c_str(), copy.size() + 1);
    return true;
}

int QCommon::GetDeviceIdFromChannelId(const std::string& channelId, std::string& deviceId)
{
    char buffer[48] = {};
    unsigned length = sizeof(buffer);
    if (GetDollarFieldFromEnd(channelId.c_str(), 3, buffer, length)) {
        deviceId = buffer;
        return 0;
    }
    deviceId = channelId;
    return -1;
}

namespace {
// The decimal number at the start of text, like atoi but saturating.
int LeadingInt(const char* text)
{
    const long long v = std::strtoll(text, nullptr, 10);
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int(v));
}

// Dotted numbers compared field by field, at most four fields.
int CompareDotted(const char* a, const char* b)
{
    char bufA[64] = {};
    char bufB[64] = {};
    std::strncpy(bufA, a ? a : "", sizeof(bufA) - 1);
    std::strncpy(bufB, b ? b : "", sizeof(bufB) - 1);
    const char* ra = bufA;
    const char* rb = bufB;
    int na = 0;
    int nb = 0;
    for (int step = 0; step < 4; ++step) {
        na = LeadingInt(ra);
        nb = LeadingInt(rb);
        if (const char* dot = std::strchr(ra, '.'))
            ra = dot + 1;
        if (const char* dot = std::strchr(rb, '.'))
            rb = dot + 1;
        if (na != nb)
            break;
    }
    return na < nb ? -1 : 1;
}
} // namespace

int QCommon::CompareVersion(const char* a, const char* b)
{
    return CompareDotted(a, b);
}

int QCommon::CompareIpAddress(const char* a, const char* b)
{
    return CompareDotted(a, b);
}

int QCommon::GetLogarithm(int base, int n)
{
    if (base <= 0 || n < 0)
        return 0;
    if (base == 1)
        return 0; // dividing by 1 never ends
    int count = 0;
    while (n >= base) {
        n /= base;
        ++count;
    }
    return count;
}

void QCommon::ShowToolTip(const QPoint& globalPos, const QString& text, const QColor& colour)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::ToolTipText, QBrush(colour));
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(11);
    QToolTip::setFont(font);
    QToolTip::showText(globalPos, text);
}

void QCommon::AnsiToQString(const char* text, QString& out)
{
    if (!text) {
        out.clear();
        return;
    }
    out = QString::fromLocal8Bit(text).left(1023);
}

int QCommon::IpToString(quint32 address, char* buffer)
{
    if (!buffer)
        return 0;
    return std::sprintf(buffer, "%d.%d.%d.%d", int(address & 0xff), int((address >> 8) & 0xff),
                        int((address >> 16) & 0xff), int((address >> 24) & 0xff));
}

QString QCommon::JoinPath(const QString& folder, const QString& name)
{
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return QStringLiteral("%1%2").arg(f, name);
}

QString QCommon::TruncateUtf8(const QString& text, int n)
{
    QString r = text.left(qMax(n, 0));
    while (!r.isEmpty() && r.toUtf8().size() > n)
        r.chop(1);
    return r;
}

QRect QCommon::StringToRect(const QString& text)
{
    QRect r;
    if (text.isEmpty())
        return r;
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 4) {
        const int p0 = parts[0].toInt(), p1 = parts[1].toInt(), p2 = parts[2].toInt(), p3 = parts[3].toInt();
        r = QRect(p0, p1, p2 - p0, p3 - p1);
    }
    return r;
}

QPoint QCommon::StringToPoint(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 2)
        return QPoint(parts[0].toInt(), parts[1].toInt());
    return QPoint(0, 0);
}

QColor QCommon::StringToColor(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 3)
        return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    return QColor();
}

QString QCommon::CleanFileName(const QString& text)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c))
            r += QLatin1Char('_');
        else
            r += c;
    }
    while (r.contains(QLatin1String("..")))
        r.replace(QLatin1String(".."), QLatin1String("."));
    r = r.trimmed();
    while (r.startsWith(QLatin1Char('.')))
        r.remove(0, 1);
    if (r.isEmpty())
        r = QStringLiteral("_");
    return r;
}

int QCommon::ShowMessageBox(QWidget* parent, const QString& text, int buttons)
{
    QMessageBoxEx box(parent);
    return box.ShowMessage(text, buttons) == 1 ? 1 : 2;
}

} // namespace Wyn
