#include "ui/query/qqueryalarmcondwnd.h"

#include <QLabel>

#include "components/AlarmAnalyse/AlarmTypeInfo.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QZVComboBox.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

bool qqueryalarmcondwnd::IsSkippedType(int type)
{
    return type == 8 || (type >= 321 && type <= 325) || (type >= 327 && type <= 571) || type == 573 ||
           (type >= 580 && type <= 583) || type == 1001;
}

qqueryalarmcondwnd::qqueryalarmcondwnd(QWidget* parent)
    : QQueryCondBaseWnd(parent), m_labelType(new QLabel(tr("AlarmType"), this)), m_comAlarmType(new QZVComboBox(this)),
      m_labelDeal(new QLabel(tr("DealWith"), this)), m_comDealWith(new QZVComboBox(this))
{
    m_labelType->setFixedSize(60, 24);
    m_comAlarmType->setFixedSize(102, 22);
    m_labelDeal->setFixedSize(60, 24);
    m_comDealWith->setFixedSize(102, 22);
    const int language = QLocalIni(QLocalIni::DefaultPath()).ReadString("Language", "type", "1").toInt();
    AlarmTypeInfoMap types;
    GetAlarmTypeInfoMap(types, language);
    for (const auto& entry : types) {
        if (IsSkippedType(entry.first))
            continue;
        const QString text = QCommon::CovertAlarmNameByType(entry.first);
        if (!text.isEmpty())
            m_comAlarmType->addItem(text, entry.first);
    }
    m_comAlarmType->setCurrentIndex(0);
    m_comAlarmType->setToolTip(m_comAlarmType->currentText());
    connect(m_comAlarmType, SIGNAL(currentIndexChanged(int)), this, SLOT(OnAlarmTypeCmbxIndexChanged(int)));
    const std::pair<const char*, int> states[] = {{QT_TR_NOOP("All"), -1},       {QT_TR_NOOP("unprocessed"), 16},
                                                  {QT_TR_NOOP("resolve"), 2},    {QT_TR_NOOP("pending"), 1},
                                                  {QT_TR_NOOP("suggestted"), 4}, {QT_TR_NOOP("ingored"), 8}};
    for (const auto& state : states)
        m_comDealWith->addItem(tr(state.first), state.second);
}

void qqueryalarmcondwnd::OnAlarmTypeCmbxIndexChanged(int)
{
    m_comAlarmType->setToolTip(m_comAlarmType->currentText());
}

void qqueryalarmcondwnd::resizeEvent(QResizeEvent* event)
{
    QQueryCondBaseWnd::resizeEvent(event);
    // The captions are as wide as the wider of their texts needs, at least the form's 60.
    const int captionWidth = qMax(60, qMax(m_labelType->sizeHint().width(), m_labelDeal->sizeHint().width()));
    m_labelType->setFixedWidth(captionWidth);
    m_labelDeal->setFixedWidth(captionWidth);
    m_labelType->move(0, 2);
    m_comAlarmType->move(m_labelType->width() + 3, 0);
    m_labelDeal->move(0, m_labelType->height() + 2);
    m_comDealWith->move(m_labelType->width() + 3, m_labelType->height() + 2);
}

int qqueryalarmcondwnd::GetQueryCondition(QueryCondBase* cond)
{
    auto* alarm = dynamic_cast<QueryAlarmCond*>(cond);
    if (!alarm)
        return -1;
    alarm->nAlarmType = m_comAlarmType->currentData(Qt::UserRole).toInt();
    alarm->nDealState = int64_t(int32_t(m_comDealWith->currentData(Qt::UserRole).toUInt()));
    alarm->nFixed = 1;
    alarm->nKind = QUERY_COND_ALARM;
    return 0;
}

} // namespace Wyn
