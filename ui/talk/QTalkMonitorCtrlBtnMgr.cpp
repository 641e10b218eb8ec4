#include "ui/talk/QTalkMonitorCtrlBtnMgr.h"

#include <QPushButton>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QTalkMonitorCtrlBtnMgr::QTalkMonitorCtrlBtnMgr(QWidget* parent) : QBtnMgr(parent)
{
    setObjectName(QStringLiteral("QTalkMonitorCtrlBtnMgr"));
    QCommon::LoadSkin(this, QStringLiteral("QTalkMonitorCtrl"));
}

int QTalkMonitorCtrlBtnMgr::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("BTN_CLOSE"));
    connect(b, &QPushButton::clicked, this, &QTalkMonitorCtrlBtnMgr::OnBtnCloseVideo);
    b->setGeometry(0, 0, 20, 18);
    m_vecBtns.append(b);
    LayoutButtons();
    return 0;
}

void QTalkMonitorCtrlBtnMgr::OnBtnCloseVideo()
{
    if (auto* wnd = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        wnd->CloseVideoByWnd(-1);
}

} // namespace Wyn
