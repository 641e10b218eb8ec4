#pragma once
// The local resources module: the query panel on the right searches the local
// catalogue; the result is one list of items, pictures first, shown 32 a page
// as thumbnails in the resource view on the left; a double click opens a
// picture in the preview and a recording in the local-file playback dialog;
// the right-click menu's moves and deletions keep the list and page in step.
#include <QFutureWatcher>
#include <QVector>
#include <QWidget>

#include "components/picaccess/PicRecords.h"
#include "hub/IModuleComponent.h"
#include "ui/localres/ILocalResCtrl.h"
#include "ui/localres/ResFileItem.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPicAccessComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class QLocalPlayBackCtrl;
class QNotifyDlg;
class QPicPreviewCtrl;
class QQueryLocalResCtrl;
class QResViewCtrl;

// One catalogue row as the existence check sees it.
struct ResRowCheck {
    int nId = 0;
    int nResType = LOCALRES_PICTURE;
    QString name;
    QString fullPath;
    bool exists = false;
    bool unsafe = false; // the row's folder or name climbs out with ".."
};

class QLocalResMgrCtrl : public QWidget, public IModuleComponent, public ILocalResCtrl {
    Q_OBJECT
public:
    static constexpr int kPageItems = 32;

    explicit QLocalResMgrCtrl(QWidget* parent = nullptr, int = 0);
    ~QLocalResMgrCtrl() override;

    int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IRenderComponent* render,
             IPicAccessComponent* pictures, IRecordAccessComponent* records, IOprLogHandleComponent* oprLog,
             CTreeMsgTransfer* treeTransfer, IIvsDrawComponent* ivsDraw);
    // Before Init: the tree data the query panel's tree is read from.
    void SetTreeDataManager(ITreeDataMgrComponent* treeData) { m_pTreeData = treeData; }
    void SetDefaultThumbPath(QString folder);
    void SetThumbFolder(QString path) override { SetDefaultThumbPath(path); }
    int HandleRecordPlay(int widget, const ResFileItem_Info_t* item);

    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

    // Page count for n items: n / 32 rounded up, at least 1.
    static int PageCount(int items);
    const ResFile_List& Items() const { return m_items; }
    int CurrentPage() const { return m_nPage; }
    int Pages() const { return m_nPages; }
    int PictureCount() const { return m_nPictures; }
    int RecordCount() const { return m_nRecords; }
    int DeleteCountdown() const { return m_nDelCountdown; }
    bool IsChecking() const { return m_check.isRunning(); }
    QResViewCtrl* View() const { return m_pResViewCtrl; }
    QQueryLocalResCtrl* QueryPanel() const { return m_pLocalResQueryCtrl; }
    QPicPreviewCtrl* Preview() const { return m_pPreview; }
    QLocalPlayBackCtrl* Playback() const { return m_pPlayback; }
    QNotifyDlg* Notice() const { return m_pNotify; }
    QPoint PreviewPosition() const;

signals:
    // The result of a search is on show (after the existence checks).
    void sgnResultShown();

public slots:
    void OnWidgetClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void OnWidgetRClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void OnWidgetDBClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void OnQueryResultNotify(Wyn::PicCaptureInfoSet picSet, Wyn::RecordInfoSet recSet, int nSearchType);
    void OnBtnSearchClicked();
    void OnUpdateViewOk();
    void OnPrePageClicked();
    void OnNextPgeClicked();
    void OnResNumChanged(int nPic, int nRec);
    void OnDeleteRecordFile(QVector<QString>& vecPath);
    void OnResFileDel(Wyn::ResFile_List list);
    void OnResFileCut(Wyn::ResFile_List list);
    void OnSubCurrentPage(int DelNum);
    void HandleOpenLocalVideo(QString filePath);
    void HandleOpenLocalImage(QString filePath);

private:
    void setupUi();
    void ShowChecked(const QVector<ResRowCheck>& rows);
    ResFile_List PageItems() const;
    void ShowPage();
    void ShrinkPages();
    void Notify(const QString& text);
    void OpenPreview(int position, const ResFileItem_Info_t& item, const ResFile_List& list, bool fromFile);

    QWidget* m_wgtRoot = nullptr;
    QWidget* m_wgtLeft = nullptr;
    QWidget* m_widget2 = nullptr;
    QResViewCtrl* m_pResViewCtrl = nullptr;
    QQueryLocalResCtrl* m_pLocalResQueryCtrl = nullptr;
    QPicPreviewCtrl* m_pPreview = nullptr;
    QLocalPlayBackCtrl* m_pPlayback = nullptr;
    QNotifyDlg* m_pNotify = nullptr;

    IPicAccessComponent* m_pPictures = nullptr;
    IRecordAccessComponent* m_pRecords = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITreeDataMgrComponent* m_pTreeData = nullptr;

    ResFile_List m_items;
    int m_nPage = 0;
    int m_nPages = 0;
    int m_nPictures = 0;
    int m_nRecords = 0;
    int m_nDelCountdown = -1;
    QFutureWatcher<QVector<ResRowCheck>> m_check;
    int m_nPendingType = 0;
};

} // namespace Wyn
