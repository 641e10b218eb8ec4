#include "ui/DeviceTree/QDeviceTreeModule.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/DeviceTree/TreeHistoryFile.h"

namespace Wyn {

namespace {

// Departments, devices, channels and every device and channel kind but those
// of decoders and door controllers, which are no video sources.
NodeTypeMask OrgKinds()
{
    NodeTypeMask kinds = NodeTypeMask::Bits({KIND_DEPARTMENT, KIND_DEVICE, KIND_CHANNEL});
    for (int b = 4; b < 96; ++b)
        if (b != KIND_FOLDER)
            kinds.Set(b);
    for (int type : {201, 202, 205, 701}) {
        const NodeTypeMask own = GetDeviceKindMask(type);
        for (int b = 4; b < 96; ++b)
            if (own.Test(b))
                kinds.Set(b, false);
    }
    kinds.Set(13, false); // door channels
    return kinds;
}

} // namespace

QDeviceTreeModule::QDeviceTreeModule(QWidget* parent, CTreeMsgTransfer* worker, IClientInfoSource* client)
    : QWidget(parent), m_pWorker(worker), m_pClient(client), m_pSplitter(new QSplitter(Qt::Horizontal, this)),
      m_pOrg(new QDeviceTreeWndOrg(new QSplitter(Qt::Vertical, m_pSplitter))),
      m_pOrg2(new QDeviceTreeWndOrg(m_pOrg->parentWidget())), m_pFav(new QDeviceTreeWndFav(new QWidget(m_pSplitter))),
      m_pHistory(new QDeviceTreeWndHistory(m_pSplitter)), m_pAction(new QDevTreeRClickAction(this, nullptr))
{
    setObjectName(QStringLiteral("QDeviceTreeModule"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSplitter);
    m_pSplitter->setChildrenCollapsible(false);
    // The second organisation tree below the first, hidden until the worker reports one.
    auto* orgColumn = static_cast<QSplitter*>(m_pOrg->parentWidget());
    orgColumn->setChildrenCollapsible(false);
    m_pOrg2->setObjectName(QStringLiteral("SecondOrgTree"));
    m_pOrg2->SetSecondTreeAllowed(true);
    m_pOrg2->hide();
    connect(m_pOrg2, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] {
        // Without a second tree the window would repeat the first: it stays empty.
        if (!m_pOrg2->IsSecondTreeShown())
            m_pOrg2->ClearTree();
        m_pOrg2->setVisible(m_pOrg2->IsSecondTreeShown());
        if (m_pOrg2->IsSecondTreeShown())
            m_pOrg2->TreeCtrl()->expandToDepth(1);
    });
    // The favourites window with its file buttons below it.
    QWidget* favColumn = m_pFav->parentWidget();
    auto* favLayout = new QVBoxLayout(favColumn);
    favLayout->setContentsMargins(0, 0, 0, 0);
    favLayout->setSpacing(2);
    favLayout->addWidget(m_pFav);
    auto* fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(2, 0, 2, 2);
    m_pImport = new QPushButton(tr("Import..."), favColumn);
    m_pExport = new QPushButton(tr("Export..."), favColumn);
    m_pImport->setObjectName(QStringLiteral("ImportFavourites"));
    m_pExport->setObjectName(QStringLiteral("ExportFavourites"));
    fileRow->addWidget(m_pImport);
    fileRow->addWidget(m_pExport);
    favLayout->addLayout(fileRow);
    connect(m_pImport, &QPushButton::clicked, m_pFav, &QDeviceTreeWnd::ChooseAndImportFavourites);
    connect(m_pExport, &QPushButton::clicked, m_pFav, &QDeviceTreeWnd::ChooseAndExportFavourites);
    // The organisation takes half the width, favourites and history a quarter each.
    m_pSplitter->setStretchFactor(0, 2);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setStretchFactor(2, 1);
    m_pOrg->SetShowCount(true);
    m_pOrg2->SetShowCount(true);
    connect(m_pOrg, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] {
        // Departments and devices open; channels show under their device.
        m_pOrg->TreeCtrl()->expandToDepth(2);
    });
    for (QDeviceTreeWnd* w : {m_pFav, m_pHistory})
        connect(w, &QDeviceTreeWnd::sgnTreeLoaded, w, [w] { w->TreeCtrl()->expandAll(); });
    // Right-clicks open the menu of the window and item; without a video grid
    // only the display and favourites entries are offered.
    m_pAction->SetTreeWnd(m_pOrg, m_pFav, m_pHistory);
    for (QDeviceTreeWnd* w : {m_pOrg, m_pOrg2, m_pFav, m_pHistory})
        connect(w, &QDeviceTreeWnd::sgnItemRClicked, m_pAction, &QDevTreeRClickAction::OnDevTreeItemRc);
    // "Add to Favourite" offers the channel selected in the organisation or history tree.
    connect(m_pFav, &QDeviceTreeWnd::sgnBtnClicked, this, [this](int button, TreeItem*, QWidget*) {
        if (button != 0)
            return;
        std::vector<TreeItem*> items;
        for (QDeviceTreeWnd* w : {m_pOrg, m_pOrg2, m_pHistory})
            if (TreeItem* i = w->GetCurrentItem())
                if (i->IsVideoChannel())
                    items.push_back(i);
        if (items.empty())
            return;
        m_pAction->SetFavouriteItems(items);
        m_pAction->RunCommand(TMC_ADD_FAVOURITE);
    });
}

int QDeviceTreeModule::LoadTree()
{
    if (!m_pWorker)
        return -1;
    for (QDeviceTreeWnd* w : {m_pOrg, m_pOrg2, m_pFav, m_pHistory})
        w->SetTreeMsgTransfer(m_pWorker);
    m_pOrg->InitDeviceTreeCtrl(OrgKinds(), false, true, 0xF, 0, false, std::string(), 0x7fff);
    m_pOrg2->InitDeviceTreeCtrl(OrgKinds(), false, true, 0xF, 0, true, std::string(), 0x7fff);
    const NodeTypeMask entries = NodeTypeMask::Bits({KIND_CHANNEL, KIND_FAV_ROOT});
    m_pFav->InitDeviceTreeCtrl(entries, false, false, 0xF, 0, false, std::string(), 0x7fff);
    m_pHistory->InitDeviceTreeCtrl(entries, false, false, 0xF, 0, false, TreeHistoryFileName(m_pClient, ""), 0x7fff);
    return 0;
}

void QDeviceTreeModule::SetShowEmptyDepartments(bool on)
{
    m_pOrg->SetShowEmptyDepartments(on);
    m_pOrg2->SetShowEmptyDepartments(on);
}

int QDeviceTreeModule::UnInitModule()
{
    for (QDeviceTreeWnd* w : {m_pOrg, m_pOrg2, m_pFav, m_pHistory})
        w->UnregisterTreeListener();
    return 0;
}

} // namespace Wyn
