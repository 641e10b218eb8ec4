#include "ui/DeviceTree/QDeviceTreeModule.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "components/TreeDataManager/ShowMask.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace Wyn {

QDeviceTreeModule::QDeviceTreeModule(QWidget* parent, ITreeDataMgrComponent* manager)
    : QWidget(parent), m_pManager(manager), m_pSplitter(new QSplitter(Qt::Horizontal, this)),
      m_pOrg(new QDeviceTreeWndOrg(m_pSplitter)), m_pFav(new QDeviceTreeWndFav(m_pSplitter)),
      m_pHistory(new QDeviceTreeWndHistory(m_pSplitter))
{
    setObjectName(QStringLiteral("QDeviceTreeModule"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSplitter);
    m_pSplitter->setChildrenCollapsible(false);
    // The organisation takes half the width, favourites and history a quarter each.
    m_pSplitter->setStretchFactor(0, 2);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setStretchFactor(2, 1);
    for (QDeviceTreeWnd* w : {m_pOrg, m_pFav, m_pHistory})
        w->SetTreeDataManager(manager);
    m_pOrg->SetShowCount(true);
    connect(m_pOrg, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] {
        // Departments and devices open; channels show under their device.
        m_pOrg->TreeCtrl()->expandToDepth(2);
    });
    for (QDeviceTreeWnd* w : {m_pFav, m_pHistory})
        connect(w, &QDeviceTreeWnd::sgnTreeLoaded, w, [w] { w->TreeCtrl()->expandAll(); });
}

int QDeviceTreeModule::LoadTree()
{
    if (!m_pManager)
        return -1;
    m_pOrg->InitDeviceTreeCtrl(SHOW_DEP | SHOW_DEV | SHOW_CHNL, 0, 1);
    m_pFav->InitDeviceTreeCtrl(SHOW_FAV_DIR | SHOW_CHNL, 0, 1);
    m_pHistory->InitDeviceTreeCtrl(SHOW_CHNL, 0, 1);
    return 0;
}

void QDeviceTreeModule::SetShowEmptyDepartments(bool on)
{
    m_pOrg->SetShowEmptyDepartments(on);
}

int QDeviceTreeModule::UnInitModule()
{
    for (QDeviceTreeWnd* w : {m_pOrg, m_pFav, m_pHistory})
        w->UnregisterTreeListener();
    return 0;
}

} // namespace Wyn
