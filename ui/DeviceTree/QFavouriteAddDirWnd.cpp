#include "ui/DeviceTree/QFavouriteAddDirWnd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSkinCombox.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

void FillFavouriteFolders(QDeviceTreeWnd* tree, QSkinCombox* combo, std::map<int, TreeItem*>& rows)
{
    if (!tree)
        return;
    TreeItem* top = tree->GetRootItem();
    if (!top)
        return;
    combo->clear();
    rows.clear();
    std::function<void(TreeItem*, int)> walk = [&](TreeItem* item, int depth) {
        if (item->GetTypeMask() == NodeTypeMask(-1))
            return;
        const NodeTypeMask m = item->GetTypeMask();
        if (m.Test(KIND_FAV_ROOT) || m.Test(KIND_FOLDER)) {
            QString text;
            for (int i = 0; i < depth; ++i)
                text += QObject::tr("  ");
            // The root's stored name, translated where the tree translates it.
            text += m.Test(KIND_FAV_ROOT)
                        ? QCoreApplication::translate("Wyn::QDeviceTreeCtrl", item->GetName().toUtf8().constData())
                        : item->GetName();
            rows[combo->count()] = item;
            combo->addItem(text);
        }
        for (TreeItem* c : item->children())
            walk(c, depth + 1);
    };
    walk(top, 0);
    combo->setCurrentIndex(0);
}

QFavouriteAddDirWnd::QFavouriteAddDirWnd(QWidget* parent)
    : QBmpDialog(parent), m_pName(new QLineEdit(this)), m_pFolders(new QSkinCombox(this)),
      m_pOk(new QPushButton(tr("OK"), this)), m_pCancel(new QPushButton(tr("Cancel"), this)),
      m_pClose(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QFavouriteAddDirWnd"));
    setWindowTitle(QStringLiteral("QFavouriteAddDirWnd"));
    setFixedSize(333, 162);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    auto label = [this](const QString& name, const QString& text, const QRect& r) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(r);
    };
    label(QStringLiteral("label_3"), tr("Create Folder"), QRect(10, 10, 71, 16));
    label(QStringLiteral("label"), tr("Folder Title"), QRect(26, 46, 71, 21));
    label(QStringLiteral("label_2"), tr("Create Location"), QRect(26, 86, 90, 21));
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setGeometry(283, 2, 36, 23);
    m_pName->setObjectName(QStringLiteral("lineEdit"));
    m_pName->setGeometry(126, 46, 171, 20);
    m_pFolders->setObjectName(QStringLiteral("comboBox"));
    m_pFolders->setGeometry(126, 86, 171, 22);
    m_pFolders->setEditable(true);
    m_pFolders->lineEdit()->setReadOnly(true);
    m_pOk->setObjectName(QStringLiteral("m_btnOK"));
    m_pOk->setGeometry(90, 130, 75, 23);
    m_pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_pCancel->setGeometry(200, 130, 75, 23);
    connect(m_pCancel, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickCancel);
    connect(m_pClose, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickCancel);
    connect(m_pOk, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickOk);
    connect(m_pFolders, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFavouriteAddDirWnd::OnSelectChanged);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTreeWnd/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
    FitTexts();
}

void QFavouriteAddDirWnd::FitTexts()
{
    // The captions take their texts' width; the fields stand right of the widest and end where the form has them.
    ensurePolished();
    int right = 0;
    for (QLabel* caption : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        TextWidth::GrowToText(caption);
        if (caption->objectName() != QLatin1String("label_3"))
            right = qMax(right, caption->x() + caption->width());
    }
    const int left = qMax(126, right + 6), end = qMax(297, left + 120);
    for (QWidget* field : std::initializer_list<QWidget*>{m_pName, m_pFolders})
        field->setGeometry(left, field->y(), end - left, field->height());
}

int QFavouriteAddDirWnd::Init(QDeviceTreeWnd* tree)
{
    if (!tree)
        return -1;
    m_pFavTree = tree;
    m_pName->clear();
    FillFolders();
    return 0;
}

void QFavouriteAddDirWnd::FillFolders()
{
    FillFavouriteFolders(m_pFavTree, m_pFolders, m_mapFolders);
}

void QFavouriteAddDirWnd::OnSelectChanged()
{
    m_pFolders->lineEdit()->setText(m_pFolders->currentText().trimmed());
}

QString QFavouriteAddDirWnd::Refusal(const QString& name, TreeItem* parent, TreeItem* top)
{
    for (QChar c : QStringLiteral("\\%\"&<>'"))
        if (name.contains(c))
            return QObject::tr("\"&<>' is forbidden!");
    if (name.isEmpty())
        return QObject::tr("favorite name can't be null!");
    int n = 1;
    for (TreeItem* p = parent; p && p != top; p = p->parent())
        ++n;
    if (n >= 11)
        return QObject::tr("Favourite level limits 10");
    if (name.size() > 50)
        return QObject::tr("The max length of favourate name is 50!");
    return QString();
}

void QFavouriteAddDirWnd::OnClickOk()
{
    if (!m_pFavTree || m_pFolders->currentIndex() < 0)
        return;
    auto it = m_mapFolders.find(m_pFolders->currentIndex());
    if (it == m_mapFolders.end() || !it->second)
        return;
    TreeItem* parent = it->second;
    const QString name = m_pName->text();
    const QString refusal = Refusal(name, parent, m_pFavTree->GetRootItem());
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return;
    }
    m_pFavTree->SetCurrentItem(parent);
    m_pFavTree->AddFavourite(NodeTypeMask::Bit(KIND_FOLDER), name, QString(), 0);
    emit sgnReGetDir();
    accept();
}

} // namespace Wyn
