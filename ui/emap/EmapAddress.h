#pragma once
// Address of the map page: login form with a digest for newer servers, user-id
// form for older ones.
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

namespace Wyn {

struct ClientInfo;

struct EmapPageAddress {
    QString address; // what the page is loaded with
    QString logText; // the address with the digest masked
    bool loginForm = false;
    std::string loginName;
    std::string digest;
};

namespace EmapAddress {

// Realm word of the login digest, shared with the map server.
constexpr const char* kRealm = "gmhfd";

// True unless the platform version carries "_V<major>.<minor>.<build>.R." of an older server.
bool IsNewServer(const QString& platformVersion);
// MD5 of "user:realm:password", 32 lower-case hexadecimal digits.
std::string LoginDigest(const std::string& user, const std::string& password);
// The page address for the map server; time in milliseconds since 1970.
EmapPageAddress Build(const ClientInfo& client, const QString& server, int port, qint64 timeMs);

// Top-left corner of the n-th pop-up (from 1) of the given size in the area:
// rows from the bottom left; a pop-up that would pass the area's top starts a
// new round at the bottom, moved right. The pop-up always lies in the area.
QPoint PopupPos(const QRect& area, int n, const QRect& popup);
// Top-left corner of the n-th of total pop-ups: as PopupPos while the area holds
// them side by side; more of them spread over the area in rows from the top,
// overlapping as little as the area allows, so that the later ones leave as much
// of those under them in sight as they can (half at least where the area holds
// that much), title and close button always.
QPoint SpreadPopupPos(const QRect& area, int n, int total, const QRect& popup);
// The point nearest to at where a pop-up of that size lies wholly in the area
// (its top left corner in the area when it is larger).
QPoint FitInArea(const QRect& area, QPoint at, QSize size);

} // namespace EmapAddress
} // namespace Wyn
