#include "ui/localres/QResWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "ui/common/PictureFile.h"
#include "ui/common/QIvsPicRuleDrawer.h"

namespace Wyn {

QResWnd::QResWnd(int index, QWidget* parent) : QWidget(parent), m_nIndex(index)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QResWnd"));
    resize(400, 300);
    setWindowTitle(tr("QResWnd"));
    QFont f(tr("CharacterFont"), 10, 50);
    setFont(f);
    QPixmapCache::setCacheLimit(1);
    m_pDrawer = new QIvsPicRuleDrawer;
    connect(this, &QResWnd::sgnSetPixmap, this, &QResWnd::OnSetPixmap, Qt::QueuedConnection);
}

QResWnd::~QResWnd()
{
    QPixmapCache::clear();
    delete m_pDrawer;
}

void QResWnd::SetText(QString text)
{
    QPixmapCache::clear();
    if (text == m_strText)
        return;
    m_strText = text;
    m_bTextPending = true;
    update();
}

void QResWnd::OnSetPixmap(QString path, bool scale)
{
    if (path.isEmpty())
        return;
    m_strPath = path;
    QPixmapCache::setCacheLimit(1);
    QPixmap picture;
    if (PictureFile::Load(path, &picture)) {
        m_pixmap = scale ? picture.scaled(252, 171, Qt::KeepAspectRatio, Qt::FastTransformation) : picture;
        QPixmapCache::clear();
        m_pDrawer->LoadPicInfo(path.toLocal8Bit().constData());
    } else {
        m_pixmap = QPixmap();
        QPixmapCache::clear();
    }
    update();
}

void QResWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    if (event->button() == Qt::LeftButton) {
        if (event->modifiers() & Qt::ControlModifier)
            emit sgnClick(m_nIndex, at.x(), at.y(), true);
        else if (event->modifiers() & Qt::ShiftModifier)
            emit sgnShiftClick(m_nIndex);
        else
            emit sgnClick(m_nIndex, at.x(), at.y(), false);
    } else if (event->button() == Qt::RightButton) {
        emit sgnRClick(m_nIndex, at.x(), at.y());
    }
}

void QResWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit sgnDBClick(m_nIndex, event->pos().x(), event->pos().y());
}

void QResWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(3, 3, -3, -3);
    if (m_pixmap.isNull()) {
        painter.setPen(m_outline);
        painter.setBrush(m_fill);
        painter.drawRect(inner);
        if (m_bTextPending) {
            QFont f = font();
            f.setPointSize(qMax(1, height() / 12));
            painter.setFont(f);
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWrapAnywhere, m_strText);
            if (m_strText.isEmpty())
                m_bTextPending = false;
        }
    } else {
        painter.drawPixmap(inner, m_pixmap);
        m_pDrawer->DrawRules(&painter, inner.left(), inner.top(), inner.right(), inner.bottom(), nullptr);
    }
    QPixmapCache::clear();
}

} // namespace Wyn
