#include "ui/DeviceTree/QDeviceTreeWnd.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/common/QCommon.h"

namespace Wyn {

QDeviceTreeWnd::QDeviceTreeWnd(QWidget* parent, int windowType)
    : QWidget(parent), m_nWindowType(windowType), m_pSearch(new QLineEdit(this)),
      m_pTree(new QDeviceTreeCtrl(this, windowType))
{
    setObjectName(QStringLiteral("QDeviceTreeWnd"));
    m_pSearch->setObjectName(QStringLiteral("QTreeSearchEdit"));
    m_pSearch->setPlaceholderText(tr("Search"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pSearch);
    layout->addWidget(m_pTree);
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
    m_pTree->SetOwnerWnd(this);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { Search(m_pSearch->text()); });
    connect(m_pTree, &QTreeCtrlEx::itemClicked, this, [this](TreeItem* i, int) { emit sgnItemClicked(i, this); });
    connect(m_pTree, &QTreeCtrlEx::itemDoubleClicked, this,
            [this](TreeItem* i, int) { emit sgnItemDbClicked(i, this); });
    connect(m_pTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (TreeItem* i = m_pTree->ItemAt(pos))
            emit sgnItemRClicked(i, this);
    });
    connect(m_pTree, &QDeviceTreeCtrl::sgnItemDrag, this,
            [this](TreeItem* i, int x, int y) { emit sgnItemDrag(i, x, y, this); });
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, this, [this] { emit sgnTreeDevStatusChanged(this); });
    connect(m_pTree, &QDeviceTreeCtrl::sgnTreeLoaded, this, [this] {
        if (!m_strFilter.isEmpty()) {
            m_pTree->FilterTreeByText(m_strFilter);
            m_pTree->expandAll();
        }
        emit sgnTreeLoaded(this);
    });
}

QDeviceTreeWnd::~QDeviceTreeWnd() { UnregisterTreeListener(); }

void QDeviceTreeWnd::InitDeviceTreeCtrl(int mask1, int mask2, int treeKind)
{
    m_nMask1 = mask1;
    m_nMask2 = mask2;
    m_nTreeKind = treeKind;
    m_pTree->InitDeviceTreeCtrl(m_pManager, mask1, mask2, treeKind);
}

void QDeviceTreeWnd::UnregisterTreeListener() { m_pTree->UnregisterTreeListener(); }

void QDeviceTreeWnd::Search(const QString& text)
{
    const bool filtered = !m_strFilter.isEmpty();
    m_strFilter = text;
    if (filtered || text.isEmpty()) {
        // From the whole tree again; the filter runs once it is read.
        m_pTree->RequestTree();
        return;
    }
    m_pTree->FilterTreeByText(text);
    m_pTree->expandAll();
}

void QDeviceTreeWnd::ReloadTree(bool showDevices)
{
    m_bTypeFilter = showDevices;
    const int mask1 = showDevices ? (m_nMask1 | 0x2) : (m_nMask1 & ~0x2);
    InitDeviceTreeCtrl(mask1, m_nMask2, m_nTreeKind);
}

bool QDeviceTreeWnd::HasEncoderUnit(const QString& deviceId) const
{
    // A device with an encoder unit shows video channels.
    for (TreeItem* d : m_pTree->ItemsOfId(deviceId)) {
        if (!d->IsDevice())
            continue;
        for (TreeItem* c : d->children())
            if (c->IsVideoChannel())
                return true;
    }
    return false;
}

void QDeviceTreeWnd::OnAcceptDropEvent(void* source, void* item)
{
    if (source != this || !item)
        return;
    emit sgnItemDrag(static_cast<TreeItem*>(item), 0, 0, this);
}

} // namespace Wyn
