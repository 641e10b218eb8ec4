#include "ui/RealMonitor/face/CFaceListDlg.h"

#include <QPainter>
#include <QTimer>

#include "ui/RealMonitor/face/QPixmapWidget.h"

namespace Wyn {

CFaceListDlg::CFaceListDlg(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FaceListDlg"));
    resize(750, 410);
    setWindowTitle(QStringLiteral("FaceListDlg"));
    for (int i = 0; i < kThumbs; ++i) {
        auto* tile = new QPixmapWidget(this, 0);
        tile->show();
        m_ring.append(tile);
        connect(tile, &QPixmapWidget::sgnOnMouseEnter, this, &CFaceListDlg::OnMouseEnterPixmapWidget);
        connect(tile, &QPixmapWidget::sgnOnMouseLeave, this, &CFaceListDlg::OnMouseLeavePixmapWidget);
    }
    PlaceThumbs();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CFaceListDlg::OnUpdateTimerOut);
    m_timer->start(1000);
}

CFaceListDlg::~CFaceListDlg()
{
    delete m_timer;
    qDeleteAll(m_ring);
}

QRect CFaceListDlg::SlotRect(int i)
{
    return QRect(QPoint(6 + 116 * i, 6), QPoint(116 + 116 * i, 136));
}

void CFaceListDlg::PlaceThumbs()
{
    for (int k = 0; k < m_ring.size(); ++k)
        m_ring[k]->setGeometry(SlotRect(k));
}

void CFaceListDlg::AddFace(const char*, const char* szImgPath)
{
    if (m_hover || !szImgPath)
        return;
    qWarning("%s\r\n", szImgPath);
    m_waiting.append(FaceListItem{QString::fromLocal8Bit(szImgPath)});
    if (m_waiting.size() > kMaxWaiting)
        m_waiting.removeFirst();
}

void CFaceListDlg::OnUpdateTimerOut()
{
    if (m_hover || m_waiting.isEmpty())
        return;
    QPixmapWidget* tile = m_ring.takeFirst();
    tile->RemovePictureFile();
    tile->SetPicture(m_waiting.takeFirst().strImgPath);
    m_ring.append(tile);
    PlaceThumbs();
}

void CFaceListDlg::OnMouseEnterPixmapWidget()
{
    m_hover = true;
}

void CFaceListDlg::OnMouseLeavePixmapWidget()
{
    m_hover = false;
}

void CFaceListDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill(45, 54, 67);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
}

void CFaceListDlg::mousePressEvent(QMouseEvent*) {}

void CFaceListDlg::mouseReleaseEvent(QMouseEvent*) {}

void CFaceListDlg::mouseMoveEvent(QMouseEvent*) {}

} // namespace Wyn
