#pragma once
// Face pop-up of the face-detection live view: the face strip above the match
// list. It owns the face picture writer and is its listener; the writer's
// notices reach the strip and the list on the user-interface thread while the
// writer waits, so the texts it points to stay valid.
#include <QPixmap>
#include <condition_variable>
#include <mutex>

#include "qbx/DRefObj.h"
#include "ui/RealMonitor/face/CIvsAlarmListen.h"
#include "ui/RealMonitor/face/MatchPicInfo.h"
#include "ui/common/QBmpDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Wyn {

class CFaceListDlg;
class CIVSAlarmPicThread;
class CMatchListDlg;

class CIvsFDlg : public QBmpDialog, public CIvsAlarmListen {
    Q_OBJECT
public:
    // rootFolder: where the writer's pictures go (empty: its default).
    explicit CIvsFDlg(QWidget* parent = nullptr, const QString& rootFolder = QString());
    ~CIvsFDlg() override;

    int AddFacePic(QString strCameraId, int nAlarmType, int nEvenType, QString strChannelName, QString strDeviceName,
                   long long nTime, QString strMessage, char* pAlarmData, int nAlarmDataLen, char* pPicData,
                   int nPicDataLen);

    // CIvsAlarmListen, on the writer's thread.
    void OnFaceNotify(const char* cameraId, const char* picturePath) override;
    void OnMatchNotify(MatchPicInfo* info) override;

    CFaceListDlg* FaceList() const { return m_faceList; }
    CMatchListDlg* MatchList() const { return m_matchList; }
    CIVSAlarmPicThread* Writer() const { return m_writer.get(); }
    bool IsExpanded() const { return m_expanded; }
    QCheckBox* ExpandButton() const { return m_btnExpand; }
    QPushButton* CloseButton() const { return m_btnClose; }

signals:
    void sgnIvsFaceNotify(const char* szChannelId, const char* szImgPath);
    void sgnIvsMatchNotify(Wyn::MatchPicInfo* pInfo);

public slots:
    void OnBnClickedBtnExpand();
    void OnBnClickedBtnClose();
    void OnIvsFace(const char* szChannelId, const char* szImgPath);
    void OnIvsMatch(Wyn::MatchPicInfo* pInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildForm();
    void LoadSkin();
    // Writer side: waits until the user-interface thread handled the notice
    // or the pop-up is closing; false when closing.
    bool BeginNotice();
    void WaitNotice();
    void EndNotice();

    QLabel* m_labTitle = nullptr;
    QLabel* m_labBK = nullptr;
    QPushButton* m_btnClose = nullptr;
    QCheckBox* m_btnExpand = nullptr;
    QLabel* m_lbDive = nullptr;
    CFaceListDlg* m_faceList = nullptr;
    CMatchListDlg* m_matchList = nullptr;
    bool m_expanded = true;
    qbx::DRef<CIVSAlarmPicThread> m_writer;
    QPixmap m_divider;

    std::mutex m_noticeLock;
    std::condition_variable m_noticeDone;
    bool m_noticePending = false;
    bool m_closing = false;
};

} // namespace Wyn
