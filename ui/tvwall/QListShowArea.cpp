#include "ui/tvwall/QListShowArea.h"

#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"

namespace Wyn {

QListShowArea::QListShowArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QListShowArea"));
    setWindowTitle(QStringLiteral("QListShowArea"));
    resize(540, 99);
    // No margins: the strip's tiles take the area's whole height.
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("wgtTopEx"));
    outer->addWidget(top);
    auto* inner = new QVBoxLayout(top);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pThumbContainer = new QThumbContainer(top, 1);
    inner->addWidget(m_pThumbContainer);
    m_pThumbContainer->SetOrientation(1);
    m_pThumbContainer->SetFirstFixed(false);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

QThumbWidget* QListShowArea::GetThumbWidget() const
{
    return m_pThumbContainer->GetThumbWidget();
}

void QListShowArea::AddThumb(QWidget* thumb)
{
    if (thumb)
        m_pThumbContainer->AddThumb(thumb);
}

void QListShowArea::ClearThumbs()
{
    m_pThumbContainer->ClearThumbs(false);
}

void QListShowArea::RemoveThumb(QWidget* thumb)
{
    if (thumb)
        m_pThumbContainer->RemoveThumb(thumb);
}

} // namespace Wyn
