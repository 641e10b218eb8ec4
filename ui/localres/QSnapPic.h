#pragma once
// The snapshot service: single snapshots through the dialog (or at once in
// silent mode), continuous captures, saving with a catalogue row, FTP upload.
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include "components/Common/Subscription.h"
#include "components/DownUploadPic/IDownUploadPicComponent.h"
#include "components/picaccess/PicRecords.h"
#include "components/recordaccess/SnapPicInfo.h"
#include "ui/localres/CapPicInfo.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/localres/QSnapPicListener.h"

class QTimer;
class QWidget;

namespace Wyn {

class IPicAccessComponent;
class IClientInitComponent;
class IRenderComponent;
class QNotifyDlg;
class QSnapPicCtrl;

// The upload event as the page receives it.
struct UploadEventRecord {
    std::string eventSource, screenTime, address, eventDesc, eventType, fileName, path;
};

class QSnapPic : public QObject, public ISnapPic, public IDownUploadPicListener {
    Q_OBJECT
public:
    explicit QSnapPic(QObject* parent = nullptr);
    ~QSnapPic() override;

    int SetPicAccessComponent(IPicAccessComponent* component);
    int SetRenderComponent(IRenderComponent* render);
    int InitPicAccess(IClientInitComponent* login);
    // Uploads go through transfer, whose results it reports; -1 without one.
    int SetPicTransferComponent(IDownUploadPicComponent* transfer);
    void SetUploadVisible(bool on);
    void SetShowSnapDialog(bool on) override { m_bShowDialog = on; }
    void SetPicPath(QString path) override;
    void SetPicFormat(int format) override { m_nFormat = format; }
    int SetFtpPath(QString text) override;
    int SetFtpUser(QString text) override { return SetFtpUserName(text); }
    int SetFtpUserName(QString text);
    int SetFtpPassword(QString text) override;
    void SetMultiCaptureParam(int interval, int count) override;
    int SingleCapPic(SnapPicInfo info, int port) override;
    int MultiCapPic(SnapPicInfo info, int port) override;
    void SetDirectUploadTypes(const QList<int>& types);
    void UnInit();
    void Release() override { UnInit(); }
    QMetaObject::Connection ConnectUploadPicInfo(QObject* receiver, std::function<void(QString)> slot,
                                                 Qt::ConnectionType type) override;

    QSnapPicCtrl* Dialog() const { return m_pDialog; }
    QNotifyDlg* Notices() const { return m_pNotify; }
    QString PicPath() const { return m_strPicPath; }
    bool IsMultiSnapping() const { return m_bBusy; }

    static int MakeEventJson(const UploadEventRecord* record, QByteArray* out);
    static int MakePicRowJson(const PicCaptureInfo* row, QByteArray* out);
    // From the transfer component's thread: the result goes to the user-interface thread.
    int OnPicTransferResult(int sequence, int operation, int result) override;

signals:
    // kind: a QNotifyDlg::NoticeKind, a warning unless told otherwise.
    void sgnShowNotifyText(QString text, int kind = 0);
    void sgnUploadPicInfo(QString info);
    void sgnMUploadPicInfo(QString info);
    void sgnPavoNotify(int cmd, int sequence, int result);

public slots:
    void OnCaptureResult(int seq, Wyn::PicCapRetTempInfoPtr result);
    void OnMultiCaptureResult(int index, Wyn::PicAccess_Ret_e result);
    void OnSavePicResult() {}
    void OnShowSaveResult(QString text, int kind = 0);
    int OnSavePicInfo(CapPicInfo_t* picture, QString reason, QString remark);
    void OnUpLoadPavoNotify(int cmd, int sequence, int result);
    int DealWithPicHandleResult(int sequence);
    void SetMultiSnapingValue();

private:
    QPointer<QSnapPicListener> m_pListener;
    IPicAccessComponent* m_pPicAccess = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDownUploadPicComponent* m_pTransfer = nullptr;
    SnapPicInfo m_current;
    QString m_strPicPath;
    QString m_strFtpPath, m_strFtpUser, m_strFtpPassword;
    int m_nFormat = 0;
    bool m_bShowDialog = true;
    QNotifyDlg* m_pNotify = nullptr;
    QWidget* m_pParentWidget = nullptr;
    QSnapPicCtrl* m_pDialog = nullptr;
    bool m_bBusy = false;
    UploadEventRecord m_event;
    QMap<int, PicCaptureInfo> m_uploads;
    QMap<int, SnapPicInfo> m_captures;
    QTimer* m_pGuard = nullptr;
    Subscription m_transferListening; // this snapshot's, with m_pTransfer
};

} // namespace Wyn
