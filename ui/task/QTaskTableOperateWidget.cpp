#include "QTaskTableOperateWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Wyn {

QTaskTableOperateWidget::QTaskTableOperateWidget(QWidget* parent, int row) : QWidget(parent), m_nRow(row) {}

QTaskTableOperateWidget::~QTaskTableOperateWidget() = default;

void QTaskTableOperateWidget::AddButton(QPushButton* button)
{
    if (button)
        m_buttons.push_back(button);
}

void QTaskTableOperateWidget::LayoutButtons()
{
    if (!m_pLayout) {
        m_pLayout = new QHBoxLayout;
        m_pLayout->setContentsMargins(5, 2, 1, 5);
        m_pLayout->setSpacing(5);
        m_pLayout->addStretch();
        for (QPushButton* b : m_buttons)
            m_pLayout->addWidget(b);
        m_pLayout->addStretch();
        setLayout(m_pLayout);
    }
}

void QTaskTableOperateWidget::sltOpenVideoClicked()
{
    emit sgnOpenVideoClicked(m_nRow);
}

} // namespace Wyn
