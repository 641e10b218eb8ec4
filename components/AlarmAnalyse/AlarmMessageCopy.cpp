// Engine-owned copies of the alarm module's messages: the SDK's message and
// its buffers are valid only during the callback.
#include <algorithm>
#include <cstring>
#include <new>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsTraffic.h"

namespace Wyn {

namespace {

using Pavo::PavoCBMessage;

template <class T>
T* NewLike(const PavoCBMessage* from)
{
    T* c = new T();
    c->nKind = from->nKind;
    c->nSequence = from->nSequence;
    c->nResult = from->nResult;
    return c;
}

template <size_t N>
void Text(char (&to)[N], const char (&from)[N])
{
    std::memcpy(to, from, N);
    to[N - 1] = '\0';
}

void Block(Pavo::PavoBlock& to, const Pavo::PavoBlock& from)
{
    if (from.Length() > 0)
        to.Set(from.Data(), from.Length());
}

PavoCBMessage* CopySchemeList(const Pavo::GetSchemeListMsg& m)
{
    if (m.nCount > 0 && size_t(m.nCount) > m.pSchemes.size()) {
        QBX_ERROR("AlarmAnalyse", "scheme list of %d entries carries %d, refused", m.nCount, int(m.pSchemes.size()));
        return nullptr;
    }
    auto* c = NewLike<Pavo::GetSchemeListMsg>(&m);
    c->nCount = m.nCount;
    c->nParam = m.nParam;
    if (m.nCount > 0)
        c->pSchemes.assign(m.pSchemes.begin(), m.pSchemes.begin() + std::min(size_t(m.nCount), m.pSchemes.size()));
    return c;
}

// A scheme text whose length runs past its end (a zero byte inside, other
// than one terminator counted in the length) is refused.
bool TextFits(const Pavo::PavoBlock& b, int cmd)
{
    const size_t length = b.Length() > 0 ? size_t(b.Length()) : 0;
    const size_t text = length ? strnlen(b.Data(), length) : 0;
    if (text == length || text + 1 == length)
        return true;
    QBX_ERROR("AlarmAnalyse", "scheme file text of %d bytes ends at %d (command %d), refused", int(length), int(text),
              cmd);
    return false;
}

template <class T>
void CopySchemeFields(T& c, const T& m)
{
    c.nDBId = m.nDBId;
    Text(c.szSchemeName, m.szSchemeName);
    c.nTemplateId = m.nTemplateId;
    Text(c.szDesc, m.szDesc);
    Block(c.data, m.data);
}

PavoCBMessage* CopySchemeFile(const Pavo::GetSchemeFileMsg& m)
{
    if (!TextFits(m.data, m.nCmd))
        return nullptr;
    auto* c = NewLike<Pavo::GetSchemeFileMsg>(&m);
    c->nSchemeId = m.nSchemeId;
    CopySchemeFields(*c, m);
    return c;
}

PavoCBMessage* CopySaveScheme(const Pavo::SaveSchemeFileMsg& m)
{
    if (!TextFits(m.data, m.nCmd))
        return nullptr;
    auto* c = NewLike<Pavo::SaveSchemeFileMsg>(&m);
    c->nStatus = m.nStatus;
    c->nParam = m.nParam;
    CopySchemeFields(*c, m);
    return c;
}

PavoCBMessage* CopyDelScheme(const Pavo::DelSchemeFileMsg& m)
{
    auto* c = NewLike<Pavo::DelSchemeFileMsg>(&m);
    c->nSchemeId = m.nSchemeId;
    c->nParam = m.nParam;
    return c;
}

PavoCBMessage* CopyTemplates(const Pavo::TimeTemplateMsg& m)
{
    if (m.nCount > 0 && size_t(m.nCount) > m.pTemplates.size()) {
        QBX_ERROR("AlarmAnalyse", "template answer of %d entries carries %d, refused", m.nCount,
                  int(m.pTemplates.size()));
        return nullptr;
    }
    auto* c = NewLike<Pavo::TimeTemplateMsg>(&m);
    c->nTemplateId = m.nTemplateId;
    c->nCount = m.nCount;
    if (m.nCount > 0)
        c->pTemplates.assign(m.pTemplates.begin(),
                             m.pTemplates.begin() + std::min(size_t(m.nCount), m.pTemplates.size()));
    return c;
}

PavoCBMessage* CopyCommStatus(const Pavo::ADSCommStatusMsg& m)
{
    auto* c = NewLike<Pavo::ADSCommStatusMsg>(&m);
    Text(c->szServerId, m.szServerId);
    Text(c->szIp, m.szIp);
    c->nStatus = m.nStatus;
    return c;
}

PavoCBMessage* CopyReport(const Pavo::ADSReportAlarmMsg& m)
{
    auto* c = NewLike<Pavo::ADSReportAlarmMsg>(&m);
    Text(c->szSourceId, m.szSourceId);
    Text(c->szDeviceName, m.szDeviceName);
    Text(c->szChannelName, m.szChannelName);
    c->nAlarmType = m.nAlarmType;
    c->nChannelAlarmType = m.nChannelAlarmType;
    c->nStatus = m.nStatus;
    c->nAlarmTime = m.nAlarmTime;
    c->nDeviceType = m.nDeviceType;
    Text(c->szCoding, m.szCoding);
    c->nLevel = m.nLevel;
    Text(c->szMessage, m.szMessage);
    Text(c->szMsgExtra, m.szMsgExtra);
    Text(c->szAlarmId, m.szAlarmId);
    c->nExtraSecond = m.nExtraSecond;
    c->nExtraFirst = m.nExtraFirst;
    Text(c->szLineName, m.szLineName);
    c->nWatchDate = m.nWatchDate;
    Text(c->szWatchTurn, m.szWatchTurn);
    c->nPlanBeginTime = m.nPlanBeginTime;
    c->nTurnTime = m.nTurnTime;
    c->nRealTurnTime = m.nRealTurnTime;
    Text(c->szChargePerson, m.szChargePerson);
    qbx::DRef<PavoCBMessage> hold = qbx::DRef<PavoCBMessage>::adopt(c);
    Block(c->data, m.data);
    Block(c->picData, m.picData);
    return hold.detach();
}

PavoCBMessage* CopyEnable(const Pavo::SetAlarmEnableMsg& m)
{
    auto* c = NewLike<Pavo::SetAlarmEnableMsg>(&m);
    Block(c->data, m.data);
    return c;
}

PavoCBMessage* CopyQuery(const Pavo::QueryAlarmMsg& m)
{
    auto* c = NewLike<Pavo::QueryAlarmMsg>(&m);
    c->stCondition = m.stCondition;
    c->nFirstNo = m.nFirstNo;
    c->nCount = m.nCount;
    Text(c->szPlanName, m.szPlanName);
    c->nRecordCount = m.nRecordCount;
    c->pRecords = m.pRecords;
    c->pTypeRecords = m.pTypeRecords;
    c->pExRecords = m.pExRecords;
    return c;
}

PavoCBMessage* CopyConfirm(const Pavo::ConfirmAlarmMsg& m)
{
    auto* c = NewLike<Pavo::ConfirmAlarmMsg>(&m);
    c->stParam = m.stParam;
    return c;
}

PavoCBMessage* CopyNotice(const Pavo::CMSAlarmNotifyMsg& m)
{
    auto* c = NewLike<Pavo::CMSAlarmNotifyMsg>(&m);
    c->nNotifyType = m.nNotifyType;
    c->nSchemeId = m.nSchemeId;
    c->nParam1 = m.nParam1;
    c->nParam2 = m.nParam2;
    c->nValue = m.nValue;
    Text(c->szText, m.szText);
    return c;
}

PavoCBMessage* CopyPicQuery(const Pavo::QueryIvsbAlarmPicMsg& m)
{
    auto* c = NewLike<Pavo::QueryIvsbAlarmPicMsg>(&m);
    c->nOperType = m.nOperType;
    Text(c->szId, m.szId);
    Text(c->szRemoteName, m.szRemoteName);
    Text(c->szLocalPath, m.szLocalPath);
    return c;
}

PavoCBMessage* CopyPeccancy(const Pavo::ADSPeccancyAlarmMsg& m)
{
    auto* c = NewLike<Pavo::ADSPeccancyAlarmMsg>(&m);
    c->nAreaId = m.nAreaId;
    c->nAreaType = m.nAreaType;
    c->nCurrentSpeed = m.nCurrentSpeed;
    c->nLimitSpeed = m.nLimitSpeed;
    Text(c->szDriverId, m.szDriverId);
    Text(c->szId, m.szId);
    c->nAlarmType = m.nAlarmType;
    c->nAlarmTime = m.nAlarmTime;
    Text(c->szMessage, m.szMessage);
    c->nDiffSpeed = m.nDiffSpeed;
    c->nDiffAlarmTime = m.nDiffAlarmTime;
    Text(c->szCode, m.szCode);
    Text(c->szLongitude, m.szLongitude);
    Text(c->szLatitude, m.szLatitude);
    c->nState = m.nState;
    c->nChnId = m.nChnId;
    Text(c->szDevName, m.szDevName);
    Text(c->szAlarmId, m.szAlarmId);
    return c;
}

PavoCBMessage* CopyPicAlarm(const Pavo::PicDpAlarmMsg& m)
{
    auto* c = NewLike<Pavo::PicDpAlarmMsg>(&m);
    if (m.alarm) {
        qbx::DRef<PavoCBMessage> hold = qbx::DRef<PavoCBMessage>::adopt(c);
        c->alarm.reset(new Pavo::PicDpAlarmInfo(*m.alarm));
        return hold.detach();
    }
    return c;
}

template <class T>
PavoCBMessage* As(const PavoCBMessage* msg, PavoCBMessage* (*copy)(const T&))
{
    const T* m = dynamic_cast<const T*>(msg);
    return m ? copy(*m) : nullptr;
}

} // namespace

qbx::DRef<PavoCBMessage> CopyAlarmMessage(const PavoCBMessage* msg)
{
    PavoCBMessage* c = nullptr;
    try {
        switch (msg->nCmd) {
        case Pavo::PAVO_CMD_GET_SCHEME_LIST: c = As(msg, &CopySchemeList); break;
        case Pavo::PAVO_CMD_GET_SCHEME_FILE: c = As(msg, &CopySchemeFile); break;
        case Pavo::PAVO_CMD_SAVE_SCHEME_FILE: c = As(msg, &CopySaveScheme); break;
        case Pavo::PAVO_CMD_DEL_SCHEME_FILE: c = As(msg, &CopyDelScheme); break;
        case Pavo::PAVO_CMD_TIME_TEMPLATE: c = As(msg, &CopyTemplates); break;
        case Pavo::PAVO_CMD_ADS_COMM_STATUS: c = As(msg, &CopyCommStatus); break;
        case Pavo::PAVO_CMD_ADS_REPORT_ALARM: c = As(msg, &CopyReport); break;
        case Pavo::PAVO_CMD_SET_ALARM_ENABLE: c = As(msg, &CopyEnable); break;
        case Pavo::PAVO_CMD_QUERY_ALARM: c = As(msg, &CopyQuery); break;
        case Pavo::PAVO_CMD_NOTIFY_SCHEME_INVALIDATE: {
            c = new PavoCBMessage(msg->nCmd, msg->nKind);
            c->nSequence = msg->nSequence;
            c->nResult = msg->nResult;
            break;
        }
        case Pavo::PAVO_CMD_CONFIRM_ALARM: c = As(msg, &CopyConfirm); break;
        case Pavo::PAVO_CMD_CMS_ALARM_NOTIFY: c = As(msg, &CopyNotice); break;
        case Pavo::PAVO_CMD_QUERY_IVSB_ALARM_PIC: c = As(msg, &CopyPicQuery); break;
        case Pavo::PAVO_CMD_ADS_PECCANCY_ALARM: c = As(msg, &CopyPeccancy); break;
        case Pavo::PAVO_CMD_PIC_DP_ALARM: c = As(msg, &CopyPicAlarm); break;
        default: break;
        }
    } catch (const std::bad_alloc&) {
        c = nullptr;
    }
    return qbx::DRef<PavoCBMessage>::adopt(c);
}

} // namespace Wyn
