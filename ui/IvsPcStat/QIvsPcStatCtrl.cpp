#include "ui/IvsPcStat/QIvsPcStatCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommon.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

QIvsPcStatCtrl::QIvsPcStatCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QIvsPcStatCtrl"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_pChnlTree"));
    m_pTree->setFixedWidth(240);
    layout->addWidget(m_pTree);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("wgtStat"));
    auto* pageLayout = new QVBoxLayout(page);
    m_pClock = new QLabel(page);
    m_pClock->setObjectName(QStringLiteral("labelClock"));
    m_pClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pageLayout->addWidget(m_pClock);
    pageLayout->addStretch();
    layout->addWidget(page, 1);
    m_pClockTimer = new QTimer(this);
    connect(m_pClockTimer, &QTimer::timeout, this, &QIvsPcStatCtrl::ShowTime);
    m_pClockTimer->start(1000);
    ShowTime();
    QCommon::LoadSkin(this, QStringLiteral("QIvsPcStatCtrl"));
}

QIvsPcStatCtrl::~QIvsPcStatCtrl()
{
    UnInitModule();
}

void QIvsPcStatCtrl::ShowTime()
{
    m_pClock->setText(QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool QIvsPcStatCtrl::ClockRunning() const
{
    return m_pClockTimer && m_pClockTimer->isActive();
}

int QIvsPcStatCtrl::SetComponents(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity,
                                  ITreeDataMgrComponent* transfer)
{
    Pavo::IPavoFuncBase* ivs = entity ? entity->GetFuncModule(Pavo::PAVO_FUNC_INTELLIGENT) : nullptr;
    if (!ivs || !m_pTree)
        return -1;
    if (m_pIvs)
        m_pIvs->DelCallbackInfo(&QIvsPcStatCtrl::PavoMsgCallBack, this);
    m_pIvs = ivs;
    m_pIvs->AddCallbackInfo(&QIvsPcStatCtrl::PavoMsgCallBack, this);
    m_pTree->SetTreeDataManager(transfer);
    m_pDeviceInfo = deviceInfo;
    return 0;
}

void QIvsPcStatCtrl::InitTree()
{
    if (m_pTree)
        m_pTree->InitDeviceTreeCtrl(kTreeMask1, 0, 1);
}

int QIvsPcStatCtrl::PavoMsgCallBack(int, Pavo::PavoCBMessage*, void* user)
{
    // Counts are shown by the statistics queries of this page, not by notices.
    return user ? 0 : -1;
}

int QIvsPcStatCtrl::UnInitModule()
{
    delete m_pClockTimer;
    m_pClockTimer = nullptr;
    if (m_pTree)
        m_pTree->UnregisterTreeListener();
    if (m_pIvs)
        m_pIvs->DelCallbackInfo(&QIvsPcStatCtrl::PavoMsgCallBack, this);
    m_pIvs = nullptr;
    m_pDeviceInfo = nullptr;
    return 0;
}

} // namespace Wyn
