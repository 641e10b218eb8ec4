#include "ui/RealMonitor/face/QPixmapWidget.h"

#include <QFile>
#include <QPainter>

#include "ui/common/PictureFile.h"

namespace Wyn {

namespace {
QPixmap* g_invalidFace = nullptr;
}

QPixmapWidget::QPixmapWidget(QWidget* parent, int mode) : QWidget(parent), m_mode(mode)
{
    if (!g_invalidFace)
        g_invalidFace = new QPixmap(QStringLiteral("./skin/theme1/IvsFace/InvalidFace.bmp"));
}

QPixmapWidget::~QPixmapWidget()
{
    RemovePictureFile();
}

const QPixmap& QPixmapWidget::InvalidFace()
{
    static const QPixmap none;
    return g_invalidFace ? *g_invalidFace : none;
}

void QPixmapWidget::SetPicture(const QString& path)
{
    m_path = path;
    if (path.isEmpty() || !PictureFile::Load(path, &m_picture))
        m_picture = QPixmap();
    update();
}

void QPixmapWidget::SetPixmap(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void QPixmapWidget::RemovePictureFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void QPixmapWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.drawPixmap(rect(), m_picture);
        return;
    }
    const QColor fill(22, 27, 34);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
    if (m_mode == 1 && !InvalidFace().isNull())
        painter.drawPixmap(rect(), InvalidFace());
}

void QPixmapWidget::enterEvent(QEvent*)
{
    if (m_mode != 0)
        return;
    const QPoint p = geometry().topLeft();
    setGeometry(p.x() - 3, p.y() - 3, 116, 136);
    emit sgnOnMouseEnter();
}

void QPixmapWidget::leaveEvent(QEvent*)
{
    if (m_mode != 0)
        return;
    const QPoint p = geometry().topLeft();
    setGeometry(p.x() + 3, p.y() + 3, 110, 130);
    emit sgnOnMouseLeave();
}

} // namespace Wyn
