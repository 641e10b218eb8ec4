#include "ui/query/QQueryRecordCondWnd.h"

#include <QRadioButton>

#include "ui/common/QLocalIni.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

QQueryRecordCondWnd::QQueryRecordCondWnd(QWidget* parent)
    : QQueryCondBaseWnd(parent), m_radioDev(new QRadioButton(this)), m_radioCenter(new QRadioButton(this)),
      m_settings(new QLocalIni(QLocalIni::DefaultPath()))
{
    m_radioDev->setText(tr("DeviceRec"));
    m_radioDev->setGeometry(20, 2, 72, 24);
    m_radioCenter->setText(tr("CenterRec"));
    m_radioCenter->setGeometry(105, 2, 157, 24);
    if (m_settings->ReadString("playback", "recordtype", "2") == QLatin1String("2")) {
        m_radioCenter->setChecked(true);
        m_nRecSource = 3;
    } else {
        m_radioDev->setChecked(true);
        m_nRecSource = 2;
    }
    m_nLanguage = m_settings->ReadString("Language", "type", "1").toInt();
    connect(m_radioDev, SIGNAL(clicked()), this, SLOT(OnBnClickedRadioDev()));
    connect(m_radioCenter, SIGNAL(clicked()), this, SLOT(OnBnClickedRadioCenter()));
}

QQueryRecordCondWnd::~QQueryRecordCondWnd() = default;

int QQueryRecordCondWnd::GetQueryCondition(QueryCondBase* cond)
{
    auto* record = dynamic_cast<QueryRecordCond*>(cond);
    if (!record)
        return -1;
    record->nRecordSource = m_nRecSource;
    record->nRecordType = m_nRecordType;
    record->nKind = QUERY_COND_RECORD;
    return 0;
}

void QQueryRecordCondWnd::OnBnClickedRadioDev()
{
    m_nRecSource = 2;
    emit SgnClickRecSource(2);
    m_settings->WriteString("playback", "recordtype", "1");
}

void QQueryRecordCondWnd::OnBnClickedRadioCenter()
{
    m_nRecSource = 3;
    emit SgnClickRecSource(3);
    m_settings->WriteString("playback", "recordtype", "2");
}

void QQueryRecordCondWnd::showEvent(QShowEvent* event)
{
    QQueryCondBaseWnd::showEvent(event);
    if (m_nLanguage == 0 || m_nLanguage == 1) {
        m_radioDev->setStyleSheet("spacing:8px;");
        m_radioCenter->setStyleSheet("spacing:8px;");
    }
    // The form's widths hold neither text in every language: each button takes
    // the width its text needs, the first one growing into the left margin
    // (down to 4) and the second one moving left to stay inside the window.
    const int devWidth = qMax(72, m_radioDev->sizeHint().width());
    m_radioDev->setGeometry(qMax(4, 20 - (devWidth - 72)), m_radioDev->y(), devWidth, m_radioDev->height());
    const int centerNeed = m_radioCenter->sizeHint().width();
    int centerX = m_radioDev->x() + qMax(85, devWidth + 4);
    if (centerX + centerNeed > width())
        centerX = qMax(m_radioDev->x() + devWidth, width() - centerNeed);
    m_radioCenter->setGeometry(centerX, m_radioCenter->y(), qMax(157, centerNeed), m_radioCenter->height());
}

} // namespace Wyn
