#pragma once
// Static helpers every user-interface module uses.
#include <string>

#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace Wyn {

class QCommon {
public:
    // Style sheets and other small files: false (out unchanged) when unreadable. A missing
    // file, and each picture a read ".qss" names that is not on disk, is logged once.
    static bool ReadFileToString(const QString& path, QString& out);
    // Reads "skin/theme/<folder>/<object name>.qss" and applies it when readable.
    static bool LoadSkin(QWidget* widget, const QString& folder);

    static void ElideTextMiddle(const QFontMetrics& fm, int width, const QString& text, QString& out);
    static void ElideTextRight(const QFontMetrics& fm, int width, const QString& text, QString& out);

    static bool IsDstEnabled();
    static bool IsDstTime(qint64 seconds);
    static bool IsShowOneIpc();

    static int IsDigits(const QString& text);
    static bool IsIntelligentDevice(int deviceType);
    static bool GetDollarFieldFromEnd(const char* text, int n, char* buffer, unsigned& length);
    static int GetDeviceIdFromChannelId(const std::string& channelId, std::string& deviceId);
    static int CompareVersion(const char* a, const char* b);
    static int CompareIpAddress(const char* a, const char* b);
    static int GetLogarithm(int base, int n);
    static void ShowToolTip(const QPoint& globalPos, const QString& text, const QColor& colour);
    static void AnsiToQString(const char* text, QString& out);
    static int IpToString(quint32 address, char* buffer);
    static QString JoinPath(const QString& folder, const QString& name);
    static QString TruncateUtf8(const QString& text, int n);
    static QRect StringToRect(const QString& text);
    static QPoint StringToPoint(const QString& text);
    static QColor StringToColor(const QString& text);
    // A text typed by the operator made safe as one file name: no folder
    // separators, no "..", no control or reserved characters; "_" for nothing left.
    static QString CleanFileName(const QString& text);

    // Result codes and alarm types as translated texts.
    static QString CovertErrorNameByType(int code);
    static QString CovertAlarmNameByType(int type);
    static void InitErrorNameMap();
    static void InitAlarmNameMap();
    static bool InitNameMaps();
    static QString GetAlarmStateText(int state);

    // Modal skinned message box: 1 when closed with OK, else 2.
    static int ShowMessageBox(QWidget* parent, const QString& text, int buttons);
};

} // namespace Wyn
