#pragma once
// The left column of the alarm detail window: the alarm's base information,
// the record files found for it and the cameras linked to it, one table shown
// at a time. Each record-file row owns a copy of its entry.
#include <QModelIndex>
#include <QWidget>
#include <string>
#include <vector>

#include "components/Query/QueryRecords.h"
#include "ui/AlarmManage/Alarm_Info.h"

class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class IDeviceInfoComponent;

class QAlarmManageDetailListDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageDetailListDlg(QWidget* parent = nullptr);
    ~QAlarmManageDetailListDlg() override;

    void SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    void ClearDeviceInfoComponent() { m_pDeviceInfo = nullptr; }
    void SetAlarmInfo(const Alarm_Info* alarm);
    // The number of ids given.
    int SetLinkCameras(const std::vector<std::string>& cameraIds);
    void AddRecordFile(const RecordFile_t* entry);
    void ClearLists();

    static QString RecordTypeText(int recordType);

    QTableView* BaseTable() const { return m_listBaseInfo; }
    QTableView* RealTable() const { return m_listRealInfo; }
    QTableView* RecordTable() const { return m_listRecordInfo; }
    QStandardItemModel* BaseModel() const { return m_pBaseModel; }
    QStandardItemModel* RealModel() const { return m_pRealModel; }
    QStandardItemModel* RecordModel() const { return m_pRecordModel; }
    QRadioButton* BaseRadio() const { return m_radioBaseInfo; }
    QRadioButton* RecordRadio() const { return m_radioRecordInfo; }
    QRadioButton* RealRadio() const { return m_radioRealInfo; }

signals:
    void sgnOpenRealVideo(const char* szCameraID, int nStreamType);
    void sgnOpenRecordFile(RecordFile_t* pFileInfo);
    void sgnResetPlayBtn();

public slots:
    void OnRadioClicked();
    void OnShowTypeChanged(int nType);
    void OnTableViewDbClicked(QModelIndex index);
    void OnStartPlay();

private:
    void ShowTable(QTableView* shown);
    RecordFile_t* EntryOfRow(int row) const;

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QRadioButton* m_radioBaseInfo;
    QRadioButton* m_radioRecordInfo;
    QRadioButton* m_radioRealInfo;
    QTableView* m_listBaseInfo;
    QTableView* m_listRealInfo;
    QTableView* m_listRecordInfo;
    QStandardItemModel* m_pBaseModel;
    QStandardItemModel* m_pRealModel;
    QStandardItemModel* m_pRecordModel;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::RecordFile_t*)
