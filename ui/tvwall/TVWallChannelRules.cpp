#include "ui/tvwall/TVWallChannelRules.h"

#include <algorithm>
#include <cstdlib>

#include <QtGlobal>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/tvwall/DeviceAbility.h"

namespace Wyn {

namespace {
const int kUnitEncoder = 1;
const int kCameraPtz = 1;
// Decoder device types with rules of their own.
const int kDecoder101 = 101;
const int kDecoder301 = 301;

int g_nStreamType = kStreamMain;
int g_nSpinTimes = 10;
} // namespace

void TVWallChannelRules::SetComponents(IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz)
{
    m_pDeviceInfo = deviceInfo;
    m_pPtz = ptz;
}

int TVWallChannelRules::DefaultStreamType()
{
    return g_nStreamType;
}

int TVWallChannelRules::DefaultStayTime()
{
    return g_nSpinTimes;
}

void TVWallChannelRules::SetDefaultStreamType(int type)
{
    g_nStreamType = type;
}

void TVWallChannelRules::SetDefaultStayTime(int seconds)
{
    g_nSpinTimes = seconds;
}

int TVWallChannelRules::StreamForBinding(const std::string& channelId, int deviceType, const std::string* screenDecoder,
                                         bool* refused) const
{
    *refused = false;
    if (!m_pDeviceInfo)
        return kStreamMain;
    const int d = DefaultStreamType();
    DeviceInfo dev;
    m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &dev);
    const bool same = screenDecoder && dev.strDeviceId == *screenDecoder;
    if (m_pDeviceInfo->GetUnitTypeOfChnl(channelId) == kUnitEncoder) {
        EncChannelInfo enc;
        m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &enc);
        const int r = std::atoi(enc.strChannelRemoteType.c_str());
        int n = 0;
        m_pDeviceInfo->GetUnitStreamCount(dev.strDeviceId.c_str(), enc.nUnitIndex, &n);
        if (!DeviceAbility::CanUseOtherDeviceChannels(deviceType, r) && !same) {
            *refused = true;
            return 0;
        }
        if (DeviceAbility::HasRemoteStream(deviceType, r)) {
            if (d == kStreamAssist)
                return n == 1 ? kStreamMain : kStreamAssist;
            if (d == kStreamThird)
                return n == 3 ? kStreamThird : kStreamMain;
            if (d == kStreamLocalSignal)
                return DeviceAbility::HasLocalSignal(deviceType, r) && same ? kStreamLocalSignal : kStreamMain;
            return d;
        }
        if (DeviceAbility::HasLocalSignal(deviceType, r))
            return same ? kStreamLocalSignal : kStreamMain;
        return kStreamMain;
    }
    if (deviceType != kDecoder101)
        return kStreamMain;
    TvWallInChannelInfo in;
    m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &in);
    const int r = std::atoi(in.strChannelRemoteType.c_str());
    if (d != kStreamLocalSignal)
        return DeviceAbility::HasRemoteStream(kDecoder101, r) ? d : kStreamMain;
    return DeviceAbility::HasLocalSignal(kDecoder101, r) ? kStreamLocalSignal : kStreamMain;
}

int TVWallChannelRules::StreamForPageBinding(const std::string& channelId) const
{
    if (!m_pDeviceInfo || m_pDeviceInfo->GetUnitTypeOfChnl(channelId) != kUnitEncoder)
        return kStreamMain;
    DeviceInfo dev;
    m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &dev);
    EncChannelInfo enc;
    m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &enc);
    int n = 0;
    m_pDeviceInfo->GetUnitStreamCount(dev.strDeviceId.c_str(), enc.nUnitIndex, &n);
    const int d = DefaultStreamType();
    if (d == kStreamAssist)
        return n == 1 ? kStreamMain : kStreamAssist;
    if (d == kStreamThird)
        return n == 3 ? kStreamThird : kStreamMain;
    if (d == kStreamLocalSignal)
        return dev.nType == kDecoder301 ? kStreamLocalSignal : kStreamMain;
    return d;
}

bool TVWallChannelRules::LocalSignalOffered(const std::string& channelId, const std::string* screenDecoder) const
{
    // A decoder's own input is offered only for a channel on the screen's decoder.
    if (!m_pDeviceInfo || channelId.empty())
        return false;
    DeviceInfo dev;
    m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &dev);
    const bool same = screenDecoder && dev.strDeviceId == *screenDecoder;
    if (m_pDeviceInfo->GetUnitTypeOfChnl(channelId) == kUnitEncoder) {
        EncChannelInfo enc;
        if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &enc) != 0)
            return false;
        return DeviceAbility::HasLocalSignal(dev.nType, std::atoi(enc.strChannelRemoteType.c_str())) && same;
    }
    if (dev.nType != kDecoder101)
        return false;
    TvWallInChannelInfo in;
    if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &in) != 0)
        return false;
    return DeviceAbility::HasLocalSignal(kDecoder101, std::atoi(in.strChannelRemoteType.c_str())) && same;
}

bool TVWallChannelRules::ChannelPresets(const std::string& channelId, std::vector<int>* numbers) const
{
    numbers->clear();
    if (!m_pPtz || !m_pDeviceInfo || channelId.empty() || m_pDeviceInfo->GetUnitTypeOfChnl(channelId) != kUnitEncoder)
        return false;
    EncChannelInfo enc;
    if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &enc) != 0 || enc.nCameraType != kCameraPtz)
        return false;
    std::vector<PtzPrePoint> list;
    m_pPtz->GetPrePointList(channelId.c_str(), &list);
    for (const PtzPrePoint& p : list)
        if (std::find(numbers->begin(), numbers->end(), int(p.number)) == numbers->end())
            numbers->push_back(int(p.number));
    return true;
}

const char* TVWallChannelRules::BindRefusalText(int code, bool showNoWnd)
{
    switch (code) {
    case kBindNoDecoder: return QT_TRANSLATE_NOOP("Wyn::QSetMatrixTaskDlg", "Please select one screen with decoder");
    case kBindNoWindow:
        return QT_TRANSLATE_NOOP("Wyn::QSetMatrixTaskDlg", "Open window first to bind videos to Big Screen");
    case kBindOtherDecoder: return QT_TRANSLATE_NOOP("Wyn::QSetMatrixTaskDlg", "please bind to k35 decode channel");
    case kBindNoSelection:
        return showNoWnd ? QT_TRANSLATE_NOOP("Wyn::QSetMatrixTaskDlg", "please selsct a Screen") : nullptr;
    default: return nullptr;
    }
}

int TVWallChannelRules::PreviewStream(const std::string& channelId, int streamType, int* manufacturer,
                                      const char** refusal) const
{
    *refusal = nullptr;
    if (!m_pDeviceInfo || channelId.empty())
        return -1;
    if (streamType != 1) {
        EncChannelInfo enc;
        if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &enc) != 0)
            return -1;
        int n = 0;
        if (m_pDeviceInfo->GetUnitStreamCount(enc.strDeviceId.c_str(), enc.nUnitIndex, &n) != 0)
            return -1;
        if (streamType == 2 && n <= 1) {
            *refusal = QT_TRANSLATE_NOOP("QObject", "This device has no AssisStream!");
            return -1;
        }
        if (streamType == 3 && n != 3) {
            *refusal = QT_TRANSLATE_NOOP("QObject", "This device has no ThirdStream!");
            return -1;
        }
    }
    DeviceInfo dev;
    if (m_pDeviceInfo->GetChnlDeviceInfoEx(channelId, &dev) != 0)
        return -1;
    *manufacturer = std::atoi(dev.strManufacturer.c_str());
    return 0;
}

} // namespace Wyn
