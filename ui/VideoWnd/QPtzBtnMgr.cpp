#include "ui/VideoWnd/QPtzBtnMgr.h"

#include <QPushButton>

namespace Wyn {

QPtzBtnMgr::QPtzBtnMgr(QWidget* parent) : QWidget(parent), m_pBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("QPtzBtnMgr"));
    m_pBtn->setObjectName(QStringLiteral("btnPtz"));
    m_pBtn->setText(tr("PTZ"));
    m_pBtn->setToolTip(tr("Mouse PTZ"));
    m_pBtn->setCheckable(true);
    m_pBtn->setGeometry(0, 0, 2 * kSize, kSize);
    resize(m_pBtn->size());
    connect(m_pBtn, &QPushButton::clicked, this, [this](bool on) {
        if (m_nWnd >= 0)
            emit sgnPtzBtnClicked(m_nWnd, on);
    });
    hide();
}

void QPtzBtnMgr::ShowAt(int wnd, const QRect& rect, bool checked)
{
    if (wnd < 0 || rect.width() < 3 * width() || rect.height() < 3 * height()) {
        m_nWnd = -1;
        hide();
        return;
    }
    m_nWnd = wnd;
    m_pBtn->setChecked(checked);
    move(rect.right() - width() - 3, rect.bottom() - height() - 3);
    show();
    raise();
}

} // namespace Wyn
