#include "PtzFakes.h"

#include <cstring>

#include "ui/VideoWnd/RealWndInfo.h"

namespace ptztest {

int FakePtz::Rec(const char* name, const char* camera, std::initializer_list<int> args, const char* text)
{
    QStringList parts{QString::fromUtf8(camera ? camera : "(null)")};
    for (int a : args)
        parts << QString::number(a);
    if (text)
        parts << QString::fromUtf8(text);
    calls << QStringLiteral("%1(%2)").arg(QLatin1String(name), parts.join(QLatin1Char(',')));
    return 0;
}

int FakePtz::Rec2(const char* name, const char* a, const char* b)
{
    calls << QStringLiteral("%1(%2,%3)").arg(QLatin1String(name), QString::fromUtf8(a), QString::fromUtf8(b));
    return 7;
}

QStringList FakePtz::Commands() const
{
    QStringList out;
    for (const QString& c : calls)
        if (!c.startsWith(QLatin1String("HasPtzRight")) && !c.startsWith(QLatin1String("QueryAll")))
            out << c;
    return out;
}

int FakePtz::AddListener(Wyn::IPtzListener* l, int* id)
{
    listeners.push_back(l);
    *id = ++m_nextId;
    return 0;
}

int FakePtz::DelListener(int id)
{
    calls << QStringLiteral("DelListener(%1)").arg(id);
    return 0;
}

int FakePtz::SetCruise(const char* c, const Wyn::PtzCruise* cruise, bool s)
{
    QStringList points;
    for (const Wyn::PtzCruisePoint& p : cruise->points)
        points << QStringLiteral("%1/%2").arg(p.code).arg(p.stay);
    calls << QStringLiteral("SetCruise(%1,%2,%3,%4,%5)")
                 .arg(QString::fromUtf8(c))
                 .arg(cruise->id)
                 .arg(QString::fromUtf8(cruise->name), points.join(QLatin1Char(' ')))
                 .arg(int(s));
    return setCruiseResult;
}

int FakePtz::GetPrePointList(const char* c, std::vector<Wyn::PtzPrePoint>* out)
{
    const auto it = presets.find(c);
    if (it == presets.end())
        return -1;
    *out = it->second;
    return 0;
}

int FakePtz::GetCruiseList(const char* c, std::vector<Wyn::PtzCruise>* out)
{
    const auto it = cruises.find(c);
    if (it == cruises.end())
        return -1;
    *out = it->second;
    return 0;
}

int FakePtz::FocusControl(const char* c, int mode, float z, float f)
{
    calls << QStringLiteral("FocusControl(%1,%2,%3,%4)")
                 .arg(QString::fromUtf8(c))
                 .arg(mode)
                 .arg(double(z), 0, 'f', 2)
                 .arg(double(f), 0, 'f', 2);
    return 0;
}

int FakeOprLog::UploadOprLog(int type, int64_t, const char* camera, const char* text, int user)
{
    if (!camera || !text)
        return -7001;
    records.push_back({type, QString::fromUtf8(camera), QString::fromUtf8(text), user});
    return int(records.size());
}

QStringList FakeOprLog::Texts() const
{
    QStringList out;
    for (const LogRecord& r : records)
        out << r.text;
    return out;
}

TestPlayWnd::TestPlayWnd()
{
    CreateWnds(4);
}

Wyn::BaseWndInfo* TestPlayWnd::NewWndInfo()
{
    return new Wyn::RealWndInfo;
}

int TestPlayWnd::CopyWndInfo(Wyn::BaseWndInfo* dst, const Wyn::BaseWndInfo* src) const
{
    auto* d = dynamic_cast<Wyn::RealWndInfo*>(dst);
    auto* s = dynamic_cast<const Wyn::RealWndInfo*>(src);
    if (!d || !s)
        return -1;
    *d = *s;
    return 0;
}

void TestPlayWnd::SetWnd(int index, const QString& camera, int videoState, int manufacturer)
{
    auto* info = dynamic_cast<Wyn::RealWndInfo*>(Info(index));
    info->strCameraId = camera;
    info->nVideoState = videoState;
    info->nManufacturer = manufacturer;
}

Wyn::PtzPrePoint Preset(int number, const char* name)
{
    Wyn::PtzPrePoint p;
    p.number = static_cast<unsigned char>(number);
    std::strncpy(p.name, name, sizeof(p.name) - 1);
    return p;
}

Wyn::PtzCruise Cruise(int id, const char* name, std::vector<std::pair<int, int>> codeAndStay)
{
    Wyn::PtzCruise c;
    c.id = id;
    std::strncpy(c.name, name, sizeof(c.name) - 1);
    for (const auto& p : codeAndStay) {
        Wyn::PtzCruisePoint point;
        point.code = p.first;
        point.stay = p.second;
        c.points.push_back(point);
    }
    return c;
}

} // namespace ptztest
