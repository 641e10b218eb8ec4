#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"

#include <QPushButton>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QTaskMonitorBtnMgr::QTaskMonitorBtnMgr(QWidget* parent) : QBtnMgr(parent)
{
    setObjectName(QStringLiteral("QBtnMgr"));
    QCommon::LoadSkin(this, QStringLiteral("QTalkMonitorCtrl"));
}

int QTaskMonitorBtnMgr::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("BTN_CLOSE"));
    close->setGeometry(0, 0, 20, 18);
    connect(close, &QPushButton::clicked, this, &QTaskMonitorBtnMgr::OnBtnCloseVideo);
    m_vecBtns.append(close);
    LayoutButtons();
    return 0;
}

void QTaskMonitorBtnMgr::OnBtnCloseVideo()
{
    if (auto* wnd = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        wnd->CloseVideoByWnd(-1);
}

} // namespace Wyn
