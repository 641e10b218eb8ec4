#include "ui/localres/QLocalResMgrCtrl.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "components/picaccess/IPicAccessComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QPicPreviewCtrl.h"
#include "ui/localres/QResMgrRClickAction.h"
#include "ui/localres/QResViewCtrl.h"
#include "ui/playback/QLocalPlayBackCtrl.h"
#include "ui/query/QQueryLocalResCtrl.h"

namespace Wyn {

namespace {

QByteArray Bounded(const char* field, size_t capacity, int limit)
{
    return QByteArray(field, int(qstrnlen(field, capacity))).left(limit);
}

// Folder and separator of a stored folder text: a trailing "/" or "\" is
// dropped and used as the separator, otherwise "/".
void SplitFolder(QByteArray folder, QByteArray& out, char& separator)
{
    separator = '/';
    if (folder.endsWith('/') || folder.endsWith('\\')) {
        separator = folder.back();
        folder.chop(1);
    }
    out = folder;
}

// A row that climbs out of its folder, or a name holding a folder, is never followed.
bool Unsafe(const QByteArray& folder, const QByteArray& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\'))
        return true;
    for (const QByteArray& part : QByteArray(folder).replace('\\', '/').split('/'))
        if (part == "..")
            return true;
    return false;
}

ResRowCheck Row(int id, int kind, const char* folder, size_t folderSize, const char* name, size_t nameSize,
                int nameLimit)
{
    ResRowCheck row;
    row.nId = id;
    row.nResType = kind;
    QByteArray dir;
    char separator;
    SplitFolder(Bounded(folder, folderSize, 511), dir, separator);
    const QByteArray file = Bounded(name, nameSize, nameLimit);
    row.unsafe = Unsafe(dir, file);
    row.name = QString::fromUtf8(file);
    row.fullPath = QString::fromUtf8((dir + separator + file).left(1023));
    return row;
}

} // namespace

void QLocalResMgrCtrl::setupUi()
{
    setObjectName(QStringLiteral("QLocalResMgrCtrl"));
    setWindowTitle(tr("QLocalResMgrCtrl"));
    resize(537, 416);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(2, 0, 2, 2);
    m_wgtRoot = new QWidget(this);
    m_wgtRoot->setObjectName(QStringLiteral("wgtRoot"));
    outer->addWidget(m_wgtRoot);
    auto* row = new QHBoxLayout(m_wgtRoot);
    row->setSpacing(6);
    row->setContentsMargins(5, 5, 5, 5);
    m_wgtLeft = new QWidget(m_wgtRoot);
    m_wgtLeft->setObjectName(QStringLiteral("wgtLeft"));
    m_wgtLeft->setAttribute(Qt::WA_StyledBackground);
    m_wgtLeft->setStyleSheet(QStringLiteral(
        "QWidget#wgtLeft\n{\n\tbackground:#232a35;\n\tborder: 1px solid #3c4656;\n\tborder-radius:15px;\n}"));
    auto* left = new QVBoxLayout(m_wgtLeft);
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    m_pResViewCtrl = new QResViewCtrl(m_wgtLeft);
    m_pResViewCtrl->setObjectName(QStringLiteral("m_pResViewCtrl"));
    left->addWidget(m_pResViewCtrl);
    row->addWidget(m_wgtLeft);
    m_widget2 = new QWidget(m_wgtRoot);
    m_widget2->setObjectName(QStringLiteral("widget_2"));
    m_widget2->setFixedWidth(190);
    auto* right = new QVBoxLayout(m_widget2);
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    m_pLocalResQueryCtrl = new QQueryLocalResCtrl(m_widget2);
    m_pLocalResQueryCtrl->setFixedWidth(190);
    right->addWidget(m_pLocalResQueryCtrl);
    row->addWidget(m_widget2);
}

QLocalResMgrCtrl::QLocalResMgrCtrl(QWidget* parent, int) : QWidget(parent)
{
    qRegisterMetaType<ResFile_List>("ResFile_List");
    setupUi();
    QResViewCtrl* v = m_pResViewCtrl;
    connect(v, &QResViewCtrl::sgnWidgetClick, this, &QLocalResMgrCtrl::OnWidgetClick);
    connect(v, &QResViewCtrl::sgnWidgetRClick, this, &QLocalResMgrCtrl::OnWidgetRClick);
    connect(v, &QResViewCtrl::sgnWidgetDBClick, this, &QLocalResMgrCtrl::OnWidgetDBClick);
    connect(v, &QResViewCtrl::sgnUpdateViewOk, this, &QLocalResMgrCtrl::OnUpdateViewOk);
    connect(v, &QResViewCtrl::sgnPrePageClicked, this, &QLocalResMgrCtrl::OnPrePageClicked);
    connect(v, &QResViewCtrl::sgnNextPageClicked, this, &QLocalResMgrCtrl::OnNextPgeClicked);
    connect(v, &QResViewCtrl::sgnResNumChanged, this, &QLocalResMgrCtrl::OnResNumChanged);
    connect(v, &QResViewCtrl::sgnDeleteRecordFile, this, &QLocalResMgrCtrl::OnDeleteRecordFile);
    connect(v, &QResViewCtrl::sgnResFileDel, this, &QLocalResMgrCtrl::OnResFileDel);
    connect(v, &QResViewCtrl::sgnResFileCut, this, &QLocalResMgrCtrl::OnResFileCut);
    connect(v, &QResViewCtrl::sgnSubCurrentPage, this, &QLocalResMgrCtrl::OnSubCurrentPage);
    connect(v, &QResViewCtrl::sgnOpenLocalVideo, this, &QLocalResMgrCtrl::HandleOpenLocalVideo);
    connect(v, &QResViewCtrl::sgnOpenLocalImage, this, &QLocalResMgrCtrl::HandleOpenLocalImage);
    connect(m_pLocalResQueryCtrl, &QQueryLocalResCtrl::SgnLocalResQuery, this, &QLocalResMgrCtrl::OnQueryResultNotify);
    connect(m_pLocalResQueryCtrl, &QQueryBaseCtrl::sgnBtnSearchClickedWithoutRes, this,
            &QLocalResMgrCtrl::OnBtnSearchClicked);
    connect(&m_check, &QFutureWatcher<QVector<ResRowCheck>>::finished, this, [this] { ShowChecked(m_check.result()); });

    m_pPreview = new QPicPreviewCtrl(this);
    m_pPreview->move(PreviewPosition());
    m_pPreview->hide();
    m_pPlayback = new QLocalPlayBackCtrl(this);
    m_pPlayback->hide();
    m_pNotify = new QNotifyDlg(this);
}

QLocalResMgrCtrl::~QLocalResMgrCtrl()
{
    UnInitModule();
    m_check.cancel();
    m_check.waitForFinished();
    m_items.clear();
}

int QLocalResMgrCtrl::Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IRenderComponent* render,
                           IPicAccessComponent* pictures, IRecordAccessComponent* records,
                           IOprLogHandleComponent* oprLog, CTreeMsgTransfer* treeTransfer, IIvsDrawComponent* ivsDraw)
{
    if (!entity || !deviceInfo || !render || !pictures || !records || !ivsDraw)
        return -1;
    m_pPictures = pictures;
    m_pRecords = records;
    m_pRender = render;
    m_pDeviceInfo = deviceInfo;
    m_pLocalResQueryCtrl->SetSdkEntity(entity);
    m_pLocalResQueryCtrl->SetTreeMsgTransfer(treeTransfer);
    if (m_pLocalResQueryCtrl->SetComponents(deviceInfo, pictures, records, oprLog) == 0)
        m_pLocalResQueryCtrl->BuildDeviceTree();
    m_pPreview->SetPicAccess(pictures);
    m_pPlayback->SetComponents(render, ivsDraw);
    m_pPlayback->InitCtrl();
    m_pResViewCtrl->SetComponents(pictures, records);
    return 0;
}

void QLocalResMgrCtrl::SetDefaultThumbPath(QString folder)
{
    m_pResViewCtrl->SetDefaultThumbPath(folder);
    m_pPreview->SetDefaultThumbPath(folder);
}

int QLocalResMgrCtrl::PageCount(int items)
{
    return qMax(1, (items + kPageItems - 1) / kPageItems);
}

QPoint QLocalResMgrCtrl::PreviewPosition() const
{
    return geometry().topLeft() + QPoint(m_pPreview->width() / 4, m_pPreview->height() / 4);
}

int QLocalResMgrCtrl::UnInitModule()
{
    m_pPictures = nullptr;
    m_pRecords = nullptr;
    m_pRender = nullptr;
    m_pDeviceInfo = nullptr;
    // The hub deletes the components before the module: nothing below keeps them.
    if (m_pResViewCtrl)
        m_pResViewCtrl->Action()->ForgetComponents();
    if (m_pPreview)
        m_pPreview->SetPicAccess(nullptr);
    if (m_pPlayback)
        m_pPlayback->StopAllPlay();
    if (m_pLocalResQueryCtrl)
        m_pLocalResQueryCtrl->Reset();
    return 0;
}

int QLocalResMgrCtrl::OnCmsDisconnected()
{
    m_pLocalResQueryCtrl->SetQueryEnabled(false);
    return 0;
}

int QLocalResMgrCtrl::OnLoginComplete()
{
    m_pLocalResQueryCtrl->SetQueryEnabled(true);
    return 0;
}

void QLocalResMgrCtrl::OnWidgetClick(int, const ResFileItem_Info_t*) {}

void QLocalResMgrCtrl::OnWidgetRClick(int, const ResFileItem_Info_t*) {}

void QLocalResMgrCtrl::OpenPreview(int position, const ResFileItem_Info_t& item, const ResFile_List& list,
                                   bool fromFile)
{
    setCursor(Qt::WaitCursor);
    if (m_pPreview->SetPicList(position, &item, list, fromFile) == 0) {
        m_pPreview->move(PreviewPosition());
        m_pPreview->show();
    }
    setCursor(Qt::ArrowCursor);
}

void QLocalResMgrCtrl::OnWidgetDBClick(int nWidget, const ResFileItem_Info_t* pInfo)
{
    if (!pInfo)
        return;
    const ResFileItem_Info_t item = *pInfo;
    if (item.nResType == LOCALRES_PICTURE && m_pPreview && m_pPictures) {
        ResFile_List pictures;
        m_pResViewCtrl->CollectItems(LOCALRES_PICTURE, pictures);
        if (!pictures.isEmpty())
            OpenPreview(nWidget, item, pictures, false);
    } else if (item.nResType == LOCALRES_RECORD && m_pPlayback && m_pRecords) {
        HandleRecordPlay(nWidget, &item);
    }
}

int QLocalResMgrCtrl::HandleRecordPlay(int, const ResFileItem_Info_t* item)
{
    if (!item)
        return -1;
    LocalRecInfo record;
    if (m_pRecords)
        m_pRecords->GetRecordInfo(item->nId, &record);
    QByteArray dir;
    char separator;
    SplitFolder(Bounded(record.szFilePath, sizeof record.szFilePath, 511), dir, separator);
    const QByteArray name = Bounded(record.szFileName, sizeof record.szFileName, 511);
    const QByteArray full = dir + separator + name;
    if (!Unsafe(dir, name) && QFileInfo::exists(QString::fromUtf8(full))) {
        CopyField(record.szFilePath, (dir + separator).constData());
        m_pPlayback->PlayRecord(&record);
        m_pPlayback->show();
        m_pPlayback->OnPlayBtnClicked();
        return 0;
    }
    QBX_INFO("QLocalResMgrCtrl", "FilePath=%s", full.constData());
    QCommon::ShowMessageBox(this, tr("the file is not existed!"), QCommon::MsgOk);
    return -1;
}

void QLocalResMgrCtrl::OnQueryResultNotify(PicCaptureInfoSet picSet, RecordInfoSet recSet, int nSearchType)
{
    m_pLocalResQueryCtrl->ClearChannelTicks();
    m_items.clear();
    QVector<ResRowCheck> rows;
    for (const auto& entry : picSet) {
        const PicCaptureInfo& p = entry.second;
        rows << Row(p.nID, LOCALRES_PICTURE, p.szFilePath, sizeof p.szFilePath, p.szFileName, sizeof p.szFileName,
                    1023);
    }
    for (const auto& entry : recSet) {
        const LocalRecInfo& r = entry.second;
        rows << Row(r.nID, LOCALRES_RECORD, r.szFilePath, sizeof r.szFilePath, r.szFileName, sizeof r.szFileName, 1023);
    }
    // A large result is checked off the user-interface thread.
    m_nPendingType = nSearchType;
    m_check.setFuture(QtConcurrent::run([rows]() mutable {
        for (ResRowCheck& row : rows)
            row.exists = !row.unsafe && QFileInfo::exists(row.fullPath);
        return rows;
    }));
}

void QLocalResMgrCtrl::ShowChecked(const QVector<ResRowCheck>& rows)
{
    const int type = m_nPendingType;
    int pictures = 0, records = 0, pictureRows = 0, recordRows = 0;
    for (const ResRowCheck& row : rows) {
        (row.nResType == LOCALRES_PICTURE ? pictureRows : recordRows)++;
        if (row.unsafe) {
            QBX_INFO("QLocalResMgrCtrl", "row %d names a path outside its folder: not shown", row.nId);
            continue;
        }
        if (!row.exists) {
            if (row.nResType == LOCALRES_PICTURE && m_pPictures)
                m_pPictures->DeletePicInfo(row.nId);
            else if (row.nResType == LOCALRES_RECORD && m_pRecords)
                m_pRecords->DeleteRecordInfo(row.nId);
            continue;
        }
        ResFileItem_Info_t item;
        item.nId = row.nId;
        item.SetName(row.name);
        item.SetFullPath(row.fullPath);
        item.nResType = row.nResType;
        item.bReplace = 0;
        m_items << item;
        (row.nResType == LOCALRES_PICTURE ? pictures : records)++;
    }
    if (pictureRows == 0 && (type == 0 || type == 2))
        Notify(tr("No Local picture"));
    if (recordRows == 0 && (type == 1 || type == 2))
        Notify(tr("No Local record"));
    m_nPictures = pictures;
    m_nRecords = records;
    m_nPage = 1;
    m_nPages = PageCount(m_items.size());
    m_pResViewCtrl->SetResInfo(m_nPictures, m_nRecords, 1, m_nPages);
    m_pResViewCtrl->SetItems(PageItems());
    emit sgnResultShown();
}

void QLocalResMgrCtrl::Notify(const QString& text)
{
    m_pNotify->ShowNotify(text);
    m_pNotify->show();
}

ResFile_List QLocalResMgrCtrl::PageItems() const
{
    return m_items.mid((m_nPage - 1) * kPageItems, kPageItems);
}

void QLocalResMgrCtrl::OnBtnSearchClicked()
{
    m_pLocalResQueryCtrl->SetSearchCursor(false);
}

void QLocalResMgrCtrl::OnUpdateViewOk()
{
    m_pLocalResQueryCtrl->SetSearchCursor(true);
}

void QLocalResMgrCtrl::ShrinkPages()
{
    while (m_nPages > 1 && (m_nPages - 1) * kPageItems >= m_items.size())
        --m_nPages;
}

void QLocalResMgrCtrl::ShowPage()
{
    m_pResViewCtrl->SetItems(PageItems());
    m_pResViewCtrl->SetResInfo(m_nPictures, m_nRecords, m_nPage, m_nPages);
}

void QLocalResMgrCtrl::OnNextPgeClicked()
{
    ++m_nPage;
    ShrinkPages();
    if (m_nPage >= m_nPages)
        m_nPage = m_nPages;
    ShowPage();
}

void QLocalResMgrCtrl::OnPrePageClicked()
{
    --m_nPage;
    ShrinkPages();
    if (m_nPage <= 1)
        m_nPage = 1;
    ShowPage();
}

void QLocalResMgrCtrl::OnResNumChanged(int nPic, int nRec)
{
    m_nPictures = nPic;
    m_nRecords = nRec;
}

void QLocalResMgrCtrl::OnDeleteRecordFile(QVector<QString>& vecPath)
{
    for (const QString& path : vecPath)
        m_pPlayback->CloseDeletedFile(path);
}

void QLocalResMgrCtrl::OnSubCurrentPage(int DelNum)
{
    const int onPage = PageItems().size();
    if ((DelNum == onPage && m_nPage == m_nPages) || DelNum == kPageItems) {
        m_nPage = qMax(1, m_nPage - 1);
        m_nPages = qMax(1, m_nPages - 1);
        m_nDelCountdown = DelNum;
    }
}

void QLocalResMgrCtrl::OnResFileDel(ResFile_List list)
{
    for (const ResFileItem_Info_t& gone : list) {
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items[i].SameItem(gone)) {
                m_items.removeAt(i);
                break;
            }
        }
    }
    m_nPictures = m_nRecords = 0;
    for (const ResFileItem_Info_t& item : m_items)
        (item.nResType == LOCALRES_PICTURE ? m_nPictures : m_nRecords)++;
    m_pResViewCtrl->SetResInfo(m_nPictures, m_nRecords, m_nPage, m_nPages);
    if (m_nDelCountdown > 0 && --m_nDelCountdown == 0) {
        m_pResViewCtrl->SetItems(PageItems());
        m_nDelCountdown = -1;
    }
}

void QLocalResMgrCtrl::OnResFileCut(ResFile_List list)
{
    for (const ResFileItem_Info_t& moved : list) {
        for (ResFileItem_Info_t& item : m_items) {
            if (item.SameItem(moved)) {
                std::memcpy(item.szName, moved.szName, sizeof item.szName);
                std::memcpy(item.szFullPath, moved.szFullPath, sizeof item.szFullPath);
                break;
            }
        }
    }
}

void QLocalResMgrCtrl::HandleOpenLocalVideo(QString filePath)
{
    LocalRecInfo record;
    CopyField(record.szFilePath, filePath.toUtf8().constData());
    record.nProvider = filePath.endsWith(QLatin1String(".hav"), Qt::CaseInsensitive)   ? 2
                       : filePath.endsWith(QLatin1String(".zav"), Qt::CaseInsensitive) ? 1
                                                                                       : 0;
    m_pPlayback->PlayRecord(&record);
    m_pPlayback->show();
    m_pPlayback->OnPlayBtnClicked();
}

void QLocalResMgrCtrl::HandleOpenLocalImage(QString filePath)
{
    ResFileItem_Info_t item;
    item.nId = 0;
    item.SetFullPath(filePath);
    item.SetName(QFileInfo(filePath).fileName());
    item.nResType = LOCALRES_PICTURE;
    item.bReplace = 0;
    OpenPreview(0, item, ResFile_List{item}, true);
}

} // namespace Wyn
