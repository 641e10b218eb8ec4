#include "ui/tvwall/QTVMatrixTaskCtrl.h"

#include <QResizeEvent>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/QTVMatrixTaskDlg.h"

namespace Wyn {

QTVMatrixTaskCtrl::QTVMatrixTaskCtrl(QWidget* parent, int mode) : QWidget(parent), m_nMode(mode)
{
    setObjectName(QStringLiteral("QTVMatrixTaskCtrl"));
}

QTVMatrixTaskCtrl::~QTVMatrixTaskCtrl()
{
    UnInitModule();
}

int QTVMatrixTaskCtrl::Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent*, IDeviceInfoComponent* deviceInfo,
                            Pavo::IPavoEntity*, IRealStreamComponent*, IRenderComponent*, IOprLogHandleComponent*,
                            ITreeDataMgrComponent*, IPtzComponent*, int)
{
    if (!m_pListener) {
        m_pListener = new QMatrixTaskListener(this);
        m_pTaskDlg = new QTVMatrixTaskDlg(this);
        m_pTaskDlg->setGeometry(rect());
        m_pTaskDlg->show();
        connect(m_pListener, &QMatrixTaskListener::SgnTaskNotify, m_pTaskDlg, &QTVMatrixTaskDlg::OnTaskNotify);
        connect(m_pListener, &QMatrixTaskListener::SgnNotifyTVWallInfo, this, [this](int kind, uint32_t wall) {
            emit SgnTVWallNotifyMsg(kind, wall);
            m_pTaskDlg->RefreshWalls();
        });
        connect(m_pTaskDlg, &QTVMatrixTaskDlg::sgnShowNotify, this, &QTVMatrixTaskCtrl::sgnShowNotify);
        connect(m_pTaskDlg, &QTVMatrixTaskDlg::sgnChannelPanelShow, this, &QTVMatrixTaskCtrl::sgnChannelPanelShow);
    }
    // A new component (first call or after UnInitModule) gets the bridge and the first requests.
    if (tvWall && tvWall != m_pTvWall) {
        if (m_pTvWall)
            m_pTvWall->DelListener(m_pListener);
        m_pTvWall = tvWall;
        m_pTvWall->AddListener(m_pListener);
        m_pTvWall->GetSchemeFile();
        m_pTvWall->GetTVWallList();
        m_pTvWall->GetCurrentTask();
    }
    if (m_pTaskDlg)
        m_pTaskDlg->Init(m_pTvWall, deviceInfo);
    return 0;
}

void QTVMatrixTaskCtrl::SetChannels(std::vector<std::string>& channels)
{
    if (m_pTaskDlg)
        m_pTaskDlg->SetChannels(channels);
}

int QTVMatrixTaskCtrl::BoundChnlToWnd(std::string channelId)
{
    return m_pTaskDlg ? m_pTaskDlg->BoundChnlToWnd(channelId) : -1;
}

void QTVMatrixTaskCtrl::SetTreeLoaded(bool loaded)
{
    if (m_pTaskDlg)
        m_pTaskDlg->SetTreeLoaded(loaded);
}

void QTVMatrixTaskCtrl::ClosePreview() {}

int QTVMatrixTaskCtrl::UnInitModule()
{
    if (m_pTvWall && m_pListener)
        m_pTvWall->DelListener(m_pListener);
    if (m_pTaskDlg)
        m_pTaskDlg->Init(nullptr, nullptr);
    m_pTvWall = nullptr;
    return 0;
}

int QTVMatrixTaskCtrl::OnLoginComplete()
{
    if (m_pTaskDlg)
        m_pTaskDlg->RefreshWalls();
    return 0;
}

int QTVMatrixTaskCtrl::OnGrantChange()
{
    if (m_pTaskDlg)
        m_pTaskDlg->RefreshWalls();
    return 0;
}

int QTVMatrixTaskCtrl::OnGroupChange(int, QString)
{
    if (m_pTaskDlg)
        m_pTaskDlg->RefreshWalls();
    return 0;
}

void QTVMatrixTaskCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pTaskDlg)
        m_pTaskDlg->setGeometry(rect());
}

} // namespace Wyn
