#include "ui/common/WaitingWidget.h"

#include <QBitmap>
#include <QLabel>
#include <QMovie>

namespace Wyn {

WaitingWidget::WaitingWidget(QWidget* parent) : QDialog(parent)
{
    const QString path = QStringLiteral("./skin/theme/public/loading.gif");
    m_pLabel = new QLabel(this);
    m_pMovie = new QMovie(path);
    const QPixmap picture(path);
    if (!picture.isNull()) {
        setMinimumSize(picture.size());
        setMaximumSize(picture.size());
    }
    const QPixmap shape(path, "gif");
    if (!shape.isNull() && !shape.mask().isNull())
        setMask(shape.mask());
    m_pLabel->setMovie(m_pMovie);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

WaitingWidget::~WaitingWidget()
{
    delete m_pMovie;
}

void WaitingWidget::StartWaiting()
{
    m_pLabel->setGeometry(rect());
    m_pLabel->show();
    m_pMovie->start();
}

void WaitingWidget::StopWaiting()
{
    m_pMovie->stop();
    m_pLabel->hide();
}

} // namespace Wyn
