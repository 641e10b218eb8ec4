#include "ui/common/QThumbContainer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbWidget.h"

namespace Wyn {

QThumbContainer::QThumbContainer(QWidget* parent, int orientation) : QWidget(parent), m_nOrientation(orientation)
{
    resize(574, 339);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The area is fixed to the panel less 15 pixels, so the layout keeps no margins of its own.
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("m_pScrollArea"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    horizontalLayout->addWidget(m_pScrollArea);
    retranslateUi();
    m_pScrollArea->setWidgetResizable(false);

    m_pThumbWidget = new QThumbWidget(m_pScrollArea, orientation);
    m_pScrollArea->setWidget(m_pThumbWidget);
    m_pThumbWidget->show();
    m_pThumbWidget->SetScrollArea(m_pScrollArea);
    connect(m_pThumbWidget, &QThumbWidget::sgnRollVertical, this, &QThumbContainer::onRollVertical);
    connect(m_pThumbWidget, &QThumbWidget::sgnRollHorizontal, this, &QThumbContainer::onRollHorizontal);
    connect(m_pThumbWidget, &QThumbWidget::sgnDragFinish, this, &QThumbContainer::sgnDragFinish);
    SetOrientation(orientation);
    setObjectName(QStringLiteral("QThumbContainer"));
    setAttribute(Qt::WA_StyledBackground, true);
    QCommon::LoadSkin(this, QStringLiteral("QTaskCtrl"));
}

QThumbContainer::~QThumbContainer()
{
    // The scroll area owns the strip; take it back so it goes before the area.
    if (m_pScrollArea)
        m_pScrollArea->takeWidget();
    delete m_pThumbWidget;
}

void QThumbContainer::retranslateUi()
{
    setWindowTitle(tr("QThumbContainer"));
}

void QThumbContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

int QThumbContainer::GetThumbCount() const
{
    return m_pThumbWidget ? m_pThumbWidget->Count() : -1;
}

int QThumbContainer::GetThumbIndex(QWidget* w) const
{
    return m_pThumbWidget ? m_pThumbWidget->IndexOf(w) : -1;
}

QWidget* QThumbContainer::GetThumb(int index) const
{
    return m_pThumbWidget ? m_pThumbWidget->At(index) : nullptr;
}

void QThumbContainer::SetOrientation(int orientation)
{
    if (orientation != Qt::Horizontal && orientation != Qt::Vertical)
        return;
    m_nOrientation = orientation;
    if (orientation == Qt::Vertical) {
        m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (m_pThumbWidget)
        m_pThumbWidget->SetOrientation(orientation);
}

void QThumbContainer::SetFirstThumbFixed(bool fixed)
{
    if (m_pThumbWidget)
        m_pThumbWidget->SetFirstThumbFixed(fixed);
}

void QThumbContainer::AddThumb(QWidget* w)
{
    if (m_pThumbWidget)
        m_pThumbWidget->AddThumb(w);
}

void QThumbContainer::RemoveThumb(QWidget* w)
{
    if (m_pThumbWidget)
        m_pThumbWidget->RemoveThumb(w);
}

void QThumbContainer::ClearThumbs(bool bDelete)
{
    if (m_pThumbWidget)
        m_pThumbWidget->ClearThumbs(bDelete);
}

void QThumbContainer::SetThumbsEnabled(bool on)
{
    if (!m_pScrollArea || !m_pThumbWidget)
        return;
    for (QWidget* w : m_pThumbWidget->Thumbs()) {
        if (w)
            w->setEnabled(on);
    }
    m_pScrollArea->setEnabled(on);
}

void QThumbContainer::SetBackgroundColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(colour));
    for (QWidget* w :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pScrollArea), static_cast<QWidget*>(m_pThumbWidget)}) {
        if (!w)
            continue;
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

void QThumbContainer::onHandleDrag(QWidget* pSrc)
{
    if (m_pThumbWidget && pSrc)
        m_pThumbWidget->StartDrag(pSrc);
}

void QThumbContainer::onRollVertical(int step)
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    bar->setSliderPosition(bar->sliderPosition() + step);
}

void QThumbContainer::onRollHorizontal(int step)
{
    QScrollBar* bar = m_pScrollArea->horizontalScrollBar();
    bar->setSliderPosition(bar->sliderPosition() + step);
}

void QThumbContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = qMax(0, width() - 15);
    const int h = qMax(0, height() - 15);
    m_pScrollArea->setFixedSize(w, h);
    if (m_pThumbWidget) {
        m_pThumbWidget->setFixedSize(w, h);
        m_pThumbWidget->LayoutThumbs();
    }
}

void QThumbContainer::wheelEvent(QWheelEvent* event)
{
    const bool horizontal = qAbs(event->angleDelta().x()) > qAbs(event->angleDelta().y());
    const int delta = horizontal ? event->angleDelta().x() : event->angleDelta().y();
    const int step = (delta / 8) * 2;
    QScrollBar* bar = horizontal ? m_pScrollArea->verticalScrollBar() : m_pScrollArea->horizontalScrollBar();
    bar->setSliderPosition(bar->sliderPosition() - step);
    event->accept();
}

} // namespace Wyn
