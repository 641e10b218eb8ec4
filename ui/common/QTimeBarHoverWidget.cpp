#include "ui/common/QTimeBarHoverWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"

namespace Wyn {

QTimeBarHoverWidget::QTimeBarHoverWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QTimeBarHoverWidget"));
    resize(243, 201);
    setAttribute(Qt::WA_StyledBackground, true);
    horizontalLayout_2 = new QHBoxLayout(this);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
    wgtHoverTop = new QWidget(this);
    wgtHoverTop->setObjectName(QStringLiteral("wgtHoverTop"));
    horizontalLayout = new QHBoxLayout(wgtHoverTop);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_pThumbContainer = new QThumbContainer(wgtHoverTop, 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    horizontalLayout->addWidget(m_pThumbContainer);
    horizontalLayout_2->addWidget(wgtHoverTop);
    retranslateUi();

    m_pThumbContainer->SetOrientation(2);
    m_pThumbContainer->SetFirstThumbFixed(false);
    QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"));
}

void QTimeBarHoverWidget::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QTimeBarHoverWidget", "QTimeBarHoverWidget"));
}

void QTimeBarHoverWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void QTimeBarHoverWidget::AddThumb(QWidget* thumb)
{
    if (thumb)
        m_pThumbContainer->AddThumb(thumb);
}

void QTimeBarHoverWidget::ClearThumbs()
{
    m_pThumbContainer->ClearThumbs(true);
}

QThumbWidget* QTimeBarHoverWidget::GetThumbView() const
{
    return m_pThumbContainer->GetThumbWidget();
}

QWidget* QTimeBarHoverWidget::GetThumb(int index) const
{
    return m_pThumbContainer->GetThumb(index);
}

} // namespace Wyn
