#pragma once
// The "Remind" list of shares other users sent: newest first, at most 100
// rows; "play" opens the checked rows, "wait" keeps them for later.
#include <QStringList>

#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class QCheckBoxHeader;

class CFLSendAlarmListDlg : public QBmpDialog {
    Q_OBJECT
public:
    static const int kMaxRows = 100;
    enum Column { ColSerial, ColMonitorId, ColPlayType, ColTime, ColChannelName, ColSendUser, ColDescribe, ColCount };

    explicit CFLSendAlarmListDlg(QWidget* parent = nullptr);

    QStandardItemModel* Model() const { return m_pModel; }
    QCheckBoxHeader* Header() const { return m_pHeader; }

    QLabel* Titlelabel = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* ImageLabel = nullptr;
    QLabel* SendALarmInfoLabel = nullptr;
    QTableView* AlarmSendTabView = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    void sgnOpenVideoByChannelID(QStringList);
    // Src 2 device recording, 3 central recording.
    void sgnOpenPlayBackByChannelID(QString ChannelID, int Src, QString strTime);
    void sgnOpenANPRByChannelID(QStringList);

public slots:
    // 1 when a row was added; 0 without camera id or sender.
    int OnInsertSendAlarm(QString strMonitorPointID, QString strAlarmSendUser, QString strAlarmDiscribe,
                          QString strChnelName, int nPlayType, int SrcType);
    void OnOkBtnClick();
    void OnCancelSendAlarmDlg();
    void OnCheckAll(int nColoum, bool bCheck);
    void OnModelItemChanged(QStandardItem* item);

private:
    void setupUi();
    void UpdateHeaderCheck();

    QStringList m_lstLive;
    QStringList m_lstRecorded;
    QStringList m_lstPlate;
    QStandardItemModel* m_pModel = nullptr;
    int m_nSerial = 0;
    QCheckBoxHeader* m_pHeader = nullptr;
};

} // namespace Wyn
