#pragma once
// The alarm detail window: the list page on the left, the play page in the
// centre and the handling page below; it wires the pages to each other and
// reports the handling page's OK as its own deal-with request.
#include <string>
#include <vector>

#include "components/Query/QueryRecords.h"
#include "ui/AlarmManage/AlarmDetailComponents.h"
#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;

namespace Pavo {
class QueryIvsbAlarmPicMsg;
}

namespace Wyn {

class QAlarmManageDetailDealWithDlg;
class QAlarmManageDetailListDlg;
class QAlarmManageDetailPlayDlg;

class QAlarmManageDetailInfoDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QAlarmManageDetailInfoDlg(QWidget* parent = nullptr);

    // Nothing unless every component but the snapshots and the IVS overlay is set.
    void SetComponents(const AlarmDetailComponents& components);
    // The multicast setting reaches the live page's video window; -1 without it.
    int SetMultiCast(int multicast);
    void UnInit();
    // Keeps a copy of the alarm (less its description and picture fields) and
    // hands the copy to the play, list and handling panels.
    void SetAlarmInfo(const Alarm_Info* alarm);
    // -1 for null.
    int GetAlarmInfo(Alarm_Info* out) const;
    const Alarm_Info& ShownAlarm() const { return m_alarm; }
    int SetLinkChannels(const std::vector<std::string>& cameraIds);
    void AddRecordFile(const RecordFile_t* entry);
    // Empties the left panel's lists and stops the play panel.
    void Clear();
    void StopAll();
    void QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg);
    // The server's answer to a handling: a success for the alarm shown sets
    // the handling panel from it; anything else changes nothing.
    void OnConfirmResult(const QString& alarmId, const Alarm_Info& confirmed, int result);
    void SetEnabled(bool on);
    // Kind 1 (device removed) closes the live page's video of the device.
    // Invokable: the centre's module calls arrive by name in the page tests.
    Q_INVOKABLE void DeviceChange(const char* devId, int kind);
    Q_INVOKABLE void DeviceStatusChange(const char* devId, int nodeType);

    QAlarmManageDetailListDlg* ListPage() const { return m_pAlarmManageDetailListDlg; }
    QAlarmManageDetailPlayDlg* PlayPage() const { return m_pAlarmManageDetailPlayDlg; }
    QAlarmManageDetailDealWithDlg* DealWithPage() const { return m_pAlarmManageAlarmDealWithDlg; }

signals:
    void sgnAlarmDealWith(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);
    void sgnDeviceChangeGrant();

public slots:
    // Stops the play panel and hides the window.
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_labelTitle;
    QPushButton* m_btnClose;
    QAlarmManageDetailListDlg* m_pAlarmManageDetailListDlg;
    QAlarmManageDetailPlayDlg* m_pAlarmManageDetailPlayDlg;
    QAlarmManageDetailDealWithDlg* m_pAlarmManageAlarmDealWithDlg;
    Alarm_Info m_alarm;
};

} // namespace Wyn
