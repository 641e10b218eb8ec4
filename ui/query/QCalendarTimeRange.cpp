#include "ui/query/QCalendarTimeRange.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "ui/query/QQueryCalWndHideHoriz.h"

namespace Wyn {

QCalendarTimeRange::QCalendarTimeRange(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("QCalendarTimeRange");
    resize(381, 80);
    setWindowTitle(QCoreApplication::translate("QCalendarTimeRange", "QCalendarTimeRange"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCelendarWidget = new QQueryCalWndHideHoriz(this);
    m_pCelendarWidget->setObjectName("m_pCelendarWidget");
    layout->addWidget(m_pCelendarWidget);
}

int QCalendarTimeRange::GetStartTime(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    if (!year || !month || !day || !hour || !minute || !second)
        return -1;
    return m_pCelendarWidget->GetStartDateTime(year, month, day, hour, minute, second);
}

int QCalendarTimeRange::GetEndTime(int* year, int* month, int* day, int* hour, int* minute, int* second)
{
    if (!year || !month || !day || !hour || !minute || !second)
        return -1;
    return m_pCelendarWidget->GetEndDateTime(year, month, day, hour, minute, second);
}

void QCalendarTimeRange::SetStartTime(const QDateTime& t)
{
    m_pCelendarWidget->SetStartDateTime(t);
}

void QCalendarTimeRange::SetEndTime(const QDateTime& t)
{
    m_pCelendarWidget->SetEndDateTime(t);
}

} // namespace Wyn
