#include "sdk/Module/ADSAlarmTypes.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "sdk/Src/PavoRet.h"
#include <memory>

namespace Pavo {
namespace AdsTypes {

namespace {

bool In(int v, int first, int last)
{
    return v >= first && v <= last;
}

bool DynamicRequestType(int t)
{
    return In(t, 20, 25) || In(t, 1800, 1905) || In(t, 2000, 2400);
}

bool AlarmInFit(Column column, int t)
{
    bool base = t == 0 || t == 2 || In(t, 17, 19);
    switch (column) {
    case QUERY: return base || In(t, 81, 89) || In(t, 109, 113) || In(t, 2602, 2699);
    case QUERY_EX: return base || In(t, 81, 84);
    case COUNT: return base || In(t, 81, 89);
    case TRANSFER: return t == 0 || t == 2 || In(t, 81, 89) || In(t, 109, 113);
    }
    return false;
}

} // namespace

int SourceUnitOf(int t, bool transfer)
{
    if (t == 2 || In(t, 81, 89) || In(t, 109, 112) || t == 220 || t == 229)
        return UNIT_ALARM_IN;
    if (In(t, 40, 70))
        return UNIT_DOOR;
    if (transfer)
        return UNIT_ENCODER;
    if (In(t, 17, 19) || In(t, 2602, 2699))
        return UNIT_ALARM_IN;
    if (t == 5 || t == 6 || t == 16 || In(t, 1201, 1299))
        return UNIT_DEVICE;
    if (In(t, 20, 25) || In(t, 1800, 1868) || In(t, 1880, 1905) || In(t, 2000, 2400))
        return UNIT_DYNAMIC;
    return UNIT_ENCODER;
}

int ConfirmUnitOf(int t)
{
    if (t == 2 || In(t, 17, 19) || In(t, 81, 89) || In(t, 109, 113) || t == 220 || t == 229 || In(t, 2602, 2699))
        return UNIT_ALARM_IN;
    if (DynamicRequestType(t))
        return UNIT_DYNAMIC;
    if (In(t, 40, 70))
        return UNIT_DOOR;
    return UNIT_ENCODER;
}

int Fit(Column column, int unitType, int t)
{
    bool fits = false;
    switch (unitType) {
    case UNIT_ENCODER: fits = t != 2; break;
    case UNIT_ALARM_IN: fits = AlarmInFit(column, t); break;
    case UNIT_DOOR: fits = In(t, 40, 70); break;
    case UNIT_VOICE:
        if (column != QUERY)
            return PAVO_RET_UNKNOW_CHANNEL;
        fits = t == 1907;
        break;
    case UNIT_DYNAMIC:
        if (column == TRANSFER)
            return PAVO_RET_UNKNOW_CHANNEL;
        fits = DynamicRequestType(t);
        break;
    default: return PAVO_RET_UNKNOW_CHANNEL;
    }
    return fits ? 0 : PAVO_RET_ALARMTYPE_NOT_MATCH;
}

bool ResolveSource(Zqo::DGroupParser* org, const std::string& device, int channel, int alarmType, bool transfer,
                   std::string& out)
{
    int unit = SourceUnitOf(alarmType, transfer);
    if (unit == UNIT_DEVICE) {
        out = device;
        return true;
    }
    if (!org)
        return false;
    const char* dev = device.c_str();
    if (unit == UNIT_DYNAMIC) {
        int units = 0;
        if (org->GetUnitCount(dev, UNIT_DYNAMIC, units) != 0)
            return false;
        for (int i = 0; i < units; ++i) {
            Zqo::DynChannelInfo info;
            if (org->GetChnlInfoByIndex(dev, UNIT_DYNAMIC, i, channel, &info) == 0) {
                out = info.strChannelId.c_str();
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<Zqo::ChannelInfo> info(Zqo::NewChannelInfo(unit));
    if (!info || org->GetChnlInfoByIndex(dev, unit, 0, channel, info.get()) != 0)
        return false;
    out = info->strChannelId.c_str();
    return true;
}

} // namespace AdsTypes
} // namespace Pavo
