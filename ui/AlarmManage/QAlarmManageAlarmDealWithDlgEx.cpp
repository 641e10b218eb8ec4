#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAlarmManageAlarmDealWithDlgEx::QAlarmManageAlarmDealWithDlgEx(QWidget* parent)
    : QDialog(parent), m_pState(new QComboBox(this)), m_pIdea(new QLineEdit(this)), m_pOk(new QPushButton(this))
{
    setObjectName(QStringLiteral("QAlarmManageAlarmDealWithDlgEx"));
    setWindowTitle(tr("Alarm Process"));
    for (int state = ALARM_DEALWITH_PENDING; state <= ALARM_DEALWITH_UNPROCESSED; ++state)
        m_pState->addItem(AlarmDealWithStateText(state), state);
    m_pState->setObjectName(QStringLiteral("m_cmbState"));
    m_pIdea->setObjectName(QStringLiteral("m_editIdea"));
    m_pOk->setObjectName(QStringLiteral("m_btnOk"));
    m_pOk->setText(tr("OK"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("State"), m_pState);
    layout->addRow(tr("Idea"), m_pIdea);
    layout->addRow(m_pOk);
    connect(m_pOk, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnOk);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

void QAlarmManageAlarmDealWithDlgEx::SetAlarm(const AlarmInfoPtr& alarm)
{
    if (!alarm)
        return;
    m_alarm = alarm;
    const int at = m_pState->findData(alarm->nDealState);
    if (at >= 0)
        m_pState->setCurrentIndex(at);
    m_pIdea->setText(alarm->strDealIdea);
}

int QAlarmManageAlarmDealWithDlgEx::FillRecord(Alarm_Info* out) const
{
    if (!out)
        return -1;
    if (m_alarm) {
        out->strAlarmId = m_alarm->strAlarmId;
        out->strSourceId = m_alarm->strSourceId;
        out->tmAlarmTime = m_alarm->tmAlarmTime;
        out->nAlarmType = m_alarm->nAlarmType;
        out->nEventKind = m_alarm->nEventKind;
    }
    out->strDealIdea = m_pIdea->text();
    out->nDealState = m_pState->currentData().toInt();
    return 0;
}

void QAlarmManageAlarmDealWithDlgEx::EnableControls(bool on)
{
    m_pState->setEnabled(on);
    m_pIdea->setEnabled(on);
    m_pOk->setEnabled(on);
}

void QAlarmManageAlarmDealWithDlgEx::SetChoice(Alarm_DealWith_e state, const QString& idea)
{
    const int at = m_pState->findData(int(state));
    if (at >= 0)
        m_pState->setCurrentIndex(at);
    m_pIdea->setText(idea);
}

void QAlarmManageAlarmDealWithDlgEx::OnOk()
{
    const QString idea = m_pIdea->text();
    static const QRegularExpression refused(QStringLiteral("[\\\\%\"&<>']"));
    if (idea.contains(refused)) {
        QCommon::ShowMessageBox(this, tr("Be true that the DealIdea is not include \\%\"&<>'"), QCommon::MsgOk);
        return;
    }
    if (idea.size() > 60) {
        QCommon::ShowMessageBox(this, tr("Be true that the length of deal Idea is not more than 60!"), QCommon::MsgOk);
        return;
    }
    emit sgnBtnOkClicked(m_nSender, Alarm_DealWith_e(m_pState->currentData().toInt()), m_pIdea->text());
    hide();
}

} // namespace Wyn
