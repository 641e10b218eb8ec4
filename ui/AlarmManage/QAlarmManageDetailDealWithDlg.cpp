#include "ui/AlarmManage/QAlarmManageDetailDealWithDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAlarmManageDetailDealWithDlg::QAlarmManageDetailDealWithDlg(QWidget* parent)
    : QWidget(parent), m_editIdea(new QPlainTextEdit(this)), m_btnOK(new QPushButton(this)),
      m_btnReset(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageDetailDealWithDlg"));
    resize(690, 165);
    auto* outer = new QHBoxLayout(this);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("m_AalrmDealWithGroupBox"));
    outer->addWidget(box);
    // The states on one line, the note and its buttons on the next: one line cannot hold them all
    // in the detail dialog's width.
    auto* lines = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    auto* noteRow = new QHBoxLayout;
    lines->addLayout(row);
    lines->addLayout(noteRow);
    auto* label = new QLabel(tr("AlarmDealwith"), box);
    label->setObjectName(QStringLiteral("m_labelDealWith"));
    label->setMinimumWidth(80);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(label);
    struct Radio {
        int state;
        const char* name;
        const char* text;
    } const radios[] = {{ALARM_DEALWITH_RESOLVED, "m_radioResolve", QT_TR_NOOP("resolve")},
                        {ALARM_DEALWITH_UNPROCESSED, "m_radioUnProcess", QT_TR_NOOP("unprocessed")},
                        {ALARM_DEALWITH_PENDING, "m_radioPending", QT_TR_NOOP("pending")},
                        {ALARM_DEALWITH_SUGGESTED, "m_radioSuggest", QT_TR_NOOP("suggestted")},
                        {ALARM_DEALWITH_IGNORED, "m_radioIngored", QT_TR_NOOP("ingored")}};
    for (const Radio& r : radios) {
        auto* radio = new QRadioButton(tr(r.text), box);
        radio->setObjectName(QLatin1String(r.name));
        radio->setFixedHeight(30);
        radio->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        radio->setProperty("dealState", r.state);
        connect(radio, &QRadioButton::clicked, this, &QAlarmManageDetailDealWithDlg::OnRadioClicked);
        m_radios[r.state] = radio;
        row->addWidget(radio);
    }
    auto* ideaLabel = new QLabel(tr("dealwith idea\xef\xbc\x9a"), box);
    ideaLabel->setObjectName(QStringLiteral("m_labelIdea"));
    ideaLabel->setFixedHeight(30);
    ideaLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    row->addStretch(1);
    noteRow->addWidget(ideaLabel);
    m_editIdea->setParent(box);
    m_editIdea->setObjectName(QStringLiteral("m_editIdea"));
    noteRow->addWidget(m_editIdea);
    m_btnOK->setParent(box);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setText(tr("OK"));
    m_btnOK->setFixedSize(60, 23);
    m_btnReset->setParent(box);
    m_btnReset->setObjectName(QStringLiteral("m_btnReset"));
    m_btnReset->setText(tr("reset"));
    m_btnReset->setFixedSize(60, 23);
    noteRow->addWidget(m_btnOK);
    noteRow->addWidget(m_btnReset);
    m_radios[ALARM_DEALWITH_UNPROCESSED]->setChecked(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QAlarmManageDetailDealWithDlg::OnBtnOk);
    connect(m_btnReset, &QPushButton::clicked, this, &QAlarmManageDetailDealWithDlg::OnBtnReset);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QRadioButton* QAlarmManageDetailDealWithDlg::Radio(int state) const
{
    return state >= 0 && state < 5 ? m_radios[state] : nullptr;
}

void QAlarmManageDetailDealWithDlg::SetAlarmInfo(const Alarm_Info* alarm)
{
    if (!alarm)
        return;
    const int state = alarm->nDealState;
    const bool known = state >= ALARM_DEALWITH_PENDING && state <= ALARM_DEALWITH_UNPROCESSED;
    m_radios[known ? state : ALARM_DEALWITH_UNPROCESSED]->setChecked(true);
    m_nState = Alarm_DealWith_e(state);
    m_editIdea->setPlainText(alarm->strDealIdea);
}

void QAlarmManageDetailDealWithDlg::OnRadioClicked()
{
    if (auto* radio = qobject_cast<QRadioButton*>(sender()))
        m_nState = Alarm_DealWith_e(radio->property("dealState").toInt());
}

void QAlarmManageDetailDealWithDlg::OnBtnReset()
{
    m_editIdea->clear();
    m_radios[ALARM_DEALWITH_UNPROCESSED]->setChecked(true);
    m_nState = ALARM_DEALWITH_UNPROCESSED;
}

void QAlarmManageDetailDealWithDlg::OnBtnOk()
{
    const QString idea = m_editIdea->toPlainText();
    static const QRegularExpression refused(QStringLiteral("[\\\\%\"&<>']"));
    if (idea.contains(refused)) {
        QCommon::ShowMessageBox(this, tr("Be true that the DealIdea is not include \\%\"&<>'"), QCommon::MsgOk);
        return;
    }
    if (idea.size() > 60) {
        QCommon::ShowMessageBox(this, tr("Be true that the length of deal Idea is not more than 60!"), QCommon::MsgOk);
        return;
    }
    emit sgnBtnOkClicked(m_nSender, m_nState, idea);
}

} // namespace Wyn
