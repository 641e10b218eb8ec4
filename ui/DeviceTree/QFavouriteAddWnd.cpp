#include "ui/DeviceTree/QFavouriteAddWnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteAddDirWnd.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSkinCombox.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

QFavouriteAddWnd::QFavouriteAddWnd(QWidget* parent)
    : QBmpDialog(parent), m_pAddDirWnd(new QFavouriteAddDirWnd(this)), m_pFolders(new QSkinCombox(this)),
      m_pOk(new QPushButton(tr("OK"), this)), m_pCancel(new QPushButton(tr("Cancel"), this)),
      m_pClose(new QPushButton(this)), m_pCreateDir(new QPushButton(tr("Create Folder"), this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QFavouriteAddWnd"));
    setWindowTitle(tr("Add To Favourite"));
    setFixedSize(333, 162);
    setWindowFlags(windowFlags() | Qt::Dialog);
    auto* title = new QLabel(tr("Add Favourite"), this);
    title->setObjectName(QStringLiteral("label_2"));
    title->setGeometry(10, 10, 81, 16);
    auto* where = new QLabel(tr("Add Location:"), this);
    where->setObjectName(QStringLiteral("label"));
    where->setGeometry(12, 70, 81, 16);
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setGeometry(283, 2, 36, 23);
    m_pFolders->setObjectName(QStringLiteral("m_cmbFavourite"));
    m_pFolders->setGeometry(102, 70, 120, 22);
    m_pFolders->setEditable(true);
    m_pFolders->lineEdit()->setReadOnly(true);
    m_pCreateDir->setObjectName(QStringLiteral("m_btnCreateDir"));
    m_pCreateDir->setGeometry(230, 70, 93, 23);
    m_pOk->setObjectName(QStringLiteral("m_btnOK"));
    m_pOk->setGeometry(80, 130, 75, 23);
    m_pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_pCancel->setGeometry(200, 130, 75, 23);
    connect(m_pAddDirWnd, &QFavouriteAddDirWnd::sgnReGetDir, this, &QFavouriteAddWnd::OnInsertDir);
    connect(m_pCreateDir, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCreateFolder);
    connect(m_pCancel, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCancel);
    connect(m_pClose, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCancel);
    connect(m_pOk, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickOk);
    connect(m_pFolders, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QFavouriteAddWnd::OnSelectChanged);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTreeWnd/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
    FitTexts();
}

void QFavouriteAddWnd::FitTexts()
{
    // The captions and the create button take their texts' width; the folder list fills the room between.
    ensurePolished();
    for (QLabel* caption : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        TextWidth::GrowToText(caption);
    }
    m_pCreateDir->ensurePolished();
    const int create = qMax(93, m_pCreateDir->sizeHint().width());
    m_pCreateDir->setGeometry(323 - create, m_pCreateDir->y(), create, m_pCreateDir->height());
    int left = 102;
    if (const QLabel* where = findChild<QLabel*>(QStringLiteral("label"), Qt::FindDirectChildrenOnly))
        left = qMax(left, where->x() + where->width() + 6);
    m_pFolders->setGeometry(left, m_pFolders->y(), qMax(60, m_pCreateDir->x() - 8 - left), m_pFolders->height());
}

int QFavouriteAddWnd::SetFavouriteTree(QDeviceTreeWnd* tree)
{
    if (!tree)
        return -1;
    m_pFavTree = tree;
    return 0;
}

int QFavouriteAddWnd::SetChannelItems(std::vector<TreeItem*> items)
{
    if (isVisible())
        return -1;
    for (TreeItem* i : items)
        if (i)
            m_vecItems.push_back(i);
    return 0;
}

int QFavouriteAddWnd::FillFolders()
{
    if (!m_pFavTree)
        return -1;
    FillFavouriteFolders(m_pFavTree, m_pFolders, m_mapFolders);
    return 0;
}

void QFavouriteAddWnd::OnClickOk()
{
    if (m_vecItems.empty() || m_pFolders->currentIndex() < 0)
        return;
    auto it = m_mapFolders.find(m_pFolders->currentIndex());
    if (it == m_mapFolders.end() || !m_pFavTree)
        return;
    TreeItem* folder = it->second;
    int added = 0;
    for (TreeItem* i : m_vecItems) {
        bool present = false;
        for (TreeItem* c : folder->children())
            present = present || c->GetId() == i->GetId();
        if (present)
            continue;
        m_pFavTree->SetCurrentItem(folder);
        m_pFavTree->AddFavourite(i->GetTypeMask(), i->GetName(), i->GetId(), i->GetStatus());
        ++added;
    }
    m_vecItems.clear();
    if (added == 0) {
        if (!m_pNotifyDlg)
            m_pNotifyDlg = new QNotifyDlg(this);
        m_pNotifyDlg->ShowNotify(QObject::tr("this channel already exit in fold,add failed!"));
        m_pNotifyDlg->show();
    }
    accept();
}

void QFavouriteAddWnd::OnClickCancel()
{
    m_vecItems.clear();
    reject();
}

void QFavouriteAddWnd::OnClickCreateFolder()
{
    m_pAddDirWnd->Init(m_pFavTree);
    // Centred on this dialog: frameless, it has no title bar for the placement of a framed dialog to allow for.
    m_pAddDirWnd->move(frameGeometry().center() - m_pAddDirWnd->rect().center());
    m_pAddDirWnd->show();
}

void QFavouriteAddWnd::OnInsertDir()
{
    FillFolders();
    setFocus();
}

void QFavouriteAddWnd::OnSelectChanged()
{
    m_pFolders->lineEdit()->setText(m_pFolders->currentText().trimmed());
}

} // namespace Wyn
