#include "ui/AlarmScheme/QAlarmMultiSetAlarmTemDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"

namespace Wyn {

QAlarmMultiSetAlarmTemDlg::QAlarmMultiSetAlarmTemDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmMultiSetAlarmTemDlg"));
    setWindowTitle(tr("QAlarmMultiSetAlarmTemDlg"));
    BuildMultiSetForm(this, widgetStreamTpye, comboBox, m_btnMultiDealOk, m_btnMultiDealCancel);
    m_btnMultiDealOk->setText(tr("Sure"));
    m_btnMultiDealCancel->setText(tr("Cancel"));
    comboBox->addItem(tr(" "), QVariant::fromValue<quintptr>(0));
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QAlarmMultiSetAlarmTemDlg::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QAlarmMultiSetAlarmTemDlg::OnBtnClickedCancel);
}

void QAlarmMultiSetAlarmTemDlg::SetTimeTemplates(TimeTemplatePtrMap templates)
{
    m_templates = std::move(templates);
    comboBox->clear();
    for (const auto& t : m_templates)
        comboBox->addItem(QString::fromUtf8(t.second->szName), QVariant::fromValue(quintptr(t.second)));
    if (m_templates.empty())
        comboBox->addItem(tr(" "), QVariant::fromValue<quintptr>(0));
    comboBox->setCurrentIndex(0);
}

void QAlarmMultiSetAlarmTemDlg::ResetSelection()
{
    comboBox->setCurrentIndex(0);
}

int QAlarmMultiSetAlarmTemDlg::GetSelectedTemplateId() const
{
    const auto* t = reinterpret_cast<const Pavo::TimeTemplateInfo*>(comboBox->currentData().value<quintptr>());
    return t ? t->nId : 0;
}

void QAlarmMultiSetAlarmTemDlg::OnBtnClickedOk()
{
    emit SetAlarmTempFinished();
}

void QAlarmMultiSetAlarmTemDlg::OnBtnClickedCancel()
{
    ResetSelection();
    hide();
}

} // namespace Wyn
