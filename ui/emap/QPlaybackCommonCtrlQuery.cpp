// The map's playback pop-up's record query and the answers that start, chain and fail playback.
#include "ui/emap/QPlaybackCommonCtrl.h"

#include "ui/query/QQuerySubsscriber.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QGuiApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/EmapCommands.h"

namespace Wyn {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

int64_t Seconds(const std::string& text)
{
    if (text.empty())
        return 0;
    const QNoDstDateTime t =
        QNoDstDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? int64_t(t.toTime_t()) : 0;
}
} // namespace

bool QPlaybackCommonCtrl::ClipRange(int64_t qb, int64_t qe, int64_t fb, int64_t fe, int64_t* b, int64_t* e)
{
    if (fe < qb || fb > qe || fe < fb)
        return false;
    *b = qMax(qb, fb);
    *e = qMin(qe, fe);
    return true;
}

QString QPlaybackCommonCtrl::QueryErrorText(int code)
{
    switch (code) {
    case -7308: return QCoreApplication::translate("QObject", "Query busy");
    case -7307: return QCoreApplication::translate("QObject", "Query time out");
    case -7306: return QCoreApplication::translate("QObject", "Fail to send command");
    case -7305: return QCoreApplication::translate("QObject", "Offline");
    case -7303: return QCoreApplication::translate("QObject", "No Record");
    case -7302: return QCoreApplication::translate("QObject", "Fail to query");
    case -7001: return QCoreApplication::translate("QObject", "Query with invalid parameter");
    default:
        return QStringLiteral("%1%2").arg(QCoreApplication::translate("QObject", "Query Error Reasson:"),
                                          QCommon::CovertErrorNameByType(code));
    }
}

QString QPlaybackCommonCtrl::PlaybackErrorText(int code)
{
    static const struct {
        int code;
        const char* text;
    } texts[] = {{1, QT_TRANSLATE_NOOP("QObject", "Fail to parse protocol")},
                 {2, QT_TRANSLATE_NOOP("QObject", "Fail to send data")},
                 {3, QT_TRANSLATE_NOOP("QObject", "Net connect fails")},
                 {4, QT_TRANSLATE_NOOP("QObject", "Already login")},
                 {5, QT_TRANSLATE_NOOP("QObject", "Already logout")},
                 {6, QT_TRANSLATE_NOOP("QObject", "Fail to parse XML")},
                 {7, QT_TRANSLATE_NOOP("QObject", "No right to playback")},
                 {8, QT_TRANSLATE_NOOP("QObject", "Unknow Device")},
                 {9, QT_TRANSLATE_NOOP("QObject", "Unknow Channel")},
                 {10, QT_TRANSLATE_NOOP("QObject", "Device is offline")},
                 {11, QT_TRANSLATE_NOOP("QObject", "RTSP connect fails")},
                 {12, QT_TRANSLATE_NOOP("QObject", "RTP listening fails")},
                 {13, QT_TRANSLATE_NOOP("QObject", "RTP connect fails")},
                 {14, QT_TRANSLATE_NOOP("QObject", "RTSP transport fails")},
                 {15, QT_TRANSLATE_NOOP("QObject", "Command has been canceled")},
                 {16, QT_TRANSLATE_NOOP("QObject", "Unknow Session")},
                 {316, QT_TRANSLATE_NOOP("QObject", "SS service unavaliable")},
                 {1000430, QT_TRANSLATE_NOOP("QObject", "service no register")},
                 {1000527, QT_TRANSLATE_NOOP("QObject", "SS service reconnect")}};
    for (const auto& t : texts)
        if (t.code == code)
            return Tr(t.text);
    return QStringLiteral("%1%2").arg(QCoreApplication::translate("QObject", "Playback Error Reason:"),
                                      QCommon::CovertErrorNameByType(code));
}

void QPlaybackCommonCtrl::FillQueryRequest(const EMapOpenRecord& entry, RecordQueryItem* condition)
{
    if (!condition)
        return;
    m_strChannelId = QString::fromStdString(entry.channelId);
    m_nQueryBegin = Seconds(entry.beginTime);
    m_nQueryEnd = Seconds(entry.endTime);
    m_nQuerySource = entry.source;
    qstrncpy(condition->szChannelId, entry.channelId.c_str(), sizeof condition->szChannelId);
    condition->nRecordSource = entry.source;
    condition->nRecordType = 0;
    condition->nBeginTime = m_nQueryBegin;
    condition->nEndTime = m_nQueryEnd;
    condition->nStreamType = entry.streamType;
    condition->pSubscriber = m_pSubscriber.get();
}

void QPlaybackCommonCtrl::ShowQuerying(int result, const std::string& channelId)
{
    if (result != 0 || !m_pPlayback)
        return;
    ChannelInfo channel;
    QString name = QString::fromStdString(channelId);
    std::string chName, devName;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlAndDevName(channelId.c_str(), &chName, &devName) == 0)
        name = QString::fromStdString(chName);
    QString shown;
    QCommon::ElideTextRight(m_pTitle->fontMetrics(), m_pTitle->width(), name, shown);
    m_pTitle->setText(shown);
    m_pTitle->setToolTip(shown != name ? name : QString());
    const int focus = FocusWnd();
    m_pPlayWnd->ResetWnd(focus, false);
    ShowWndText(focus, QCoreApplication::translate("QObject", "Querying record,please wait!"));
}

void QPlaybackCommonCtrl::OnQueryInfoNotify(const QueryRecFileSet_t* set)
{
    m_bQuerying = false;
    if (!set)
        return;
    if (m_pPlayback)
        m_pPlayback->SetCenterSeriesPlayFiles(set);
    auto copy = std::make_shared<QueryRecFileSet_t>();
    copy->nListCount = set->nListCount;
    copy->nBeginTime = set->nBeginTime;
    copy->nEndTime = set->nEndTime;
    copy->nSeries = set->nSeries;
    copy->lists.resize(set->lists.size());
    for (size_t i = 0; i < set->lists.size(); ++i)
        copy->lists[i].CopyFrom(set->lists[i]);
    m_pending.append(copy);
    emit sgnQueryInfo();
}

int QPlaybackCommonCtrl::OnQueryInfo()
{
    if (m_pending.isEmpty())
        return -1;
    const std::shared_ptr<QueryRecFileSet_t> set = m_pending.takeFirst();
    for (int i = 0; i < int(set->lists.size()) && i < kWnds; ++i) {
        const RecordFileList& list = set->lists[size_t(i)];
        if (list.nResult != 0 || list.items.empty() || list.byKind != 0) {
            m_pPlayWnd->ResetWnd(i, false);
            ShowWndText(i, QueryErrorText(list.nResult));
            UpdateCtrlState(i);
            continue;
        }
        BaseWndInfo info;
        m_pPlayWnd->GetWndInfo(i, &info);
        info.strChannelId =
            QString::fromLatin1(list.szChannelId, int(qstrnlen(list.szChannelId, sizeof list.szChannelId)));
        info.nRecordCount = list.nCount;
        info.nListIndex = list.nIndex;
        info.nListValue = list.nValue;
        info.nSeriesValue = set->nSeries;
        info.nQueryBegin = set->nBeginTime;
        info.nQueryEnd = set->nEndTime;
        info.nRecordSource = list.items.front().byCode;
        info.bOpened = true;
        info.bAnswered = true;
        m_pProgress->SetCenterTime(
            QNoDstDateTime(QNoDstDateTime::fromTime_t(uint(set->nBeginTime)).date(), QTime(12, 0)));
        info.mapRecordFiles.clear();
        const std::string channel = list.szChannelId;
        bool added = false;
        for (const RecordFileItem& item : list.items) {
            const int64_t fileId = m_nFileCounter++;
            qbx::DRef<RecordfileInfo> file(
                new RecordfileInfo(channel, uint32_t(fileId & 0xFFFFFFFF), uint32_t(fileId >> 32), &item));
            info.mapRecordFiles[fileId] = file;
            if (set->nBeginTime == 0)
                continue;
            int64_t b = 0, e = 0;
            const int type = item.nValue2 >= 10 ? 2 : item.nValue2;
            if (ClipRange(set->nBeginTime, set->nEndTime, item.nBeginTime, item.nEndTime, &b, &e) &&
                m_pProgress->AddRecordRange(type, b, e) == 0)
                added = true;
        }
        if (set->nBeginTime != 0) {
            info.nFirstBegin = list.items.front().nBeginTime;
            info.nLastEnd = list.items.back().nEndTime;
        }
        if (added) {
            m_pProgress->Redraw();
            m_pProgress->update();
        }
        m_pPlayWnd->SetWndInfo(i, info);
        m_pPlayWnd->ResetWnd(i, false);
        ShowWndText(i, QString());
        const int64_t start = info.nLastPlayTime > 0 ? info.nLastPlayTime : qMax(m_nQueryBegin, info.nFirstBegin);
        StartWndPlayback(start, m_nQueryEnd, i);
    }
    return 0;
}

long QPlaybackCommonCtrl::OnStreamRunState(int result, int cmd, uint32_t playbackId)
{
    if (cmd == kPlaybackCmdServiceUnavailable)
        result = kPlaybackCmdServiceUnavailable;
    if (m_nTimerId == 0) {
        m_pTimer->start();
        m_nTimerId = m_pTimer->timerId();
    }
    for (int i = 0; i < kWnds; ++i) {
        BaseWndInfo info;
        if (m_pPlayWnd->GetWndInfo(i, &info) != 0 || info.nSessionId != int(playbackId))
            continue;
        if (cmd == Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA) {
            if (info.nSpeed != kNormalSpeed)
                m_pPlayWnd->SetPlaySpeed(i, info.nSpeed);
            // The sound that was on before the stop comes back with the picture.
            if (info.bPendingSound) {
                m_pPlayWnd->GetWndInfo(i, &info);
                info.bPendingSound = false;
                info.nPendingVolume = -1;
                info.bSoundOn = true;
                m_pPlayWnd->SetWndInfo(i, info);
                if (m_pRender && info.nPort > 0)
                    m_pRender->EnablePortAudio(info.nPort, 1);
            }
            UpdateCtrlState(i);
        }
        if (result == 0) {
            ShowWndText(i, QString());
        } else {
            StopWnd(i);
            m_pPlayWnd->ResetWnd(i, false);
            ShowWndText(i, PlaybackErrorText(result));
        }
    }
    return 0;
}

long QPlaybackCommonCtrl::OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t begin)
{
    BaseWndInfo info;
    if (!m_pPlayWnd || m_pPlayWnd->GetWndInfo(0, &info) != 0)
        return -1;
    // A report that comes after the window's stream was stopped or replaced.
    if (info.nPlayState == PLAY_IDLE || info.nSessionId != int(playbackId))
        return -1;
    if (m_pRender && info.nPort > 0) {
        m_pRender->ClearPlaybackOver(info.nPort);
        if (info.nSessionId != int(session) && m_pRender->RebindPort(info.nPort, int(session)) != 0)
            return -1;
    }
    info.nLastPlayTime = int64_t(begin & 0xFFFFFFFFu);
    info.nPlayState = PLAY_PLAYING;
    info.bSeriesMark = true;
    m_pPlayWnd->SetWndInfo(0, info);
    return 0;
}

} // namespace Wyn
