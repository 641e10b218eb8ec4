#include "ui/RealMonitor/face/CMatchListDlg.h"

#include <QPainter>
#include <QScrollArea>

#include "ui/RealMonitor/face/QMatchView.h"

namespace Wyn {

CMatchListDlg::CMatchListDlg(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MatchListDlg"));
    resize(750, 400);
    setWindowTitle(QStringLiteral("MatchListDlg"));
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(false);
    m_view = new QMatchView(this);
    m_view->setFocusPolicy(Qt::ClickFocus);
    m_view->setFocusPolicy(Qt::WheelFocus);
    m_scroll->setWidget(m_view);
    QPalette palette = m_scroll->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, Qt::transparent);
    m_scroll->setPalette(palette);
}

void CMatchListDlg::AddMatch(MatchPicInfo info)
{
    m_view->AddMatch(std::move(info));
    m_view->FitHeight(width() - 10);
    m_view->LayoutSlots();
}

void CMatchListDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_scroll->setGeometry(rect());
    m_view->FitHeight(width() - 10);
    m_view->LayoutSlots();
}

void CMatchListDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill(31, 37, 46);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
}

void CMatchListDlg::mousePressEvent(QMouseEvent*) {}

void CMatchListDlg::mouseReleaseEvent(QMouseEvent*) {}

void CMatchListDlg::mouseMoveEvent(QMouseEvent*) {}

void CMatchListDlg::wheelEvent(QWheelEvent*) {}

} // namespace Wyn
