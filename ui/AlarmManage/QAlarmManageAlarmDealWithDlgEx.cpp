#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
struct RadioForm {
    int state;
    const char* name;
    const char* text;
};
// The column of radios, top to bottom.
const RadioForm kRadios[] = {
    {ALARM_DEALWITH_UNPROCESSED, "m_radioUnProcess",
     QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmDealWithDlgEx", "unprocessed")},
    {ALARM_DEALWITH_RESOLVED, "m_radioResolve", QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmDealWithDlgEx", "resolve")},
    {ALARM_DEALWITH_PENDING, "m_radioPending", QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmDealWithDlgEx", "pending")},
    {ALARM_DEALWITH_SUGGESTED, "m_radioSuggest",
     QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmDealWithDlgEx", "suggestted")},
    {ALARM_DEALWITH_IGNORED, "m_radioIngored", QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmDealWithDlgEx", "ingored")}};

bool IsKnownState(int state)
{
    return state >= ALARM_DEALWITH_PENDING && state <= ALARM_DEALWITH_UNPROCESSED;
}
} // namespace

QAlarmManageAlarmDealWithDlgEx::QAlarmManageAlarmDealWithDlgEx(QWidget* parent)
    : QBmpDialog(parent), m_labelTitle(new QLabel(this)), m_btnClose(new QPushButton(this)),
      m_labelIdea(new QLabel(this)), m_editIdea(new QTextEdit(this)), m_btnOK(new QPushButton(this)),
      m_btnReset(new QPushButton(this))
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageAlarmDealWithDlgEx"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(500, 300);

    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("m_wgtTitle"));
    titleBar->setFixedHeight(23);
    auto* title = new QHBoxLayout(titleBar);
    title->setObjectName(QStringLiteral("horizontalLayout"));
    title->setContentsMargins(8, 0, 0, 0);
    title->setSpacing(0);
    m_labelTitle->setParent(titleBar);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setText(QObject::tr("AlarmDealwith"));
    m_btnClose->setParent(titleBar);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(36, 23);
    title->addWidget(m_labelTitle);
    title->addStretch();
    title->addWidget(m_btnClose);
    root->addWidget(titleBar);

    auto* body = new QHBoxLayout;
    body->setObjectName(QStringLiteral("horizontalLayout_2"));
    body->setContentsMargins(20, 10, 20, 12);
    body->setSpacing(16);
    auto* states = new QVBoxLayout;
    states->setObjectName(QStringLiteral("verticalLayout_2"));
    states->setSpacing(4);
    for (const RadioForm& r : kRadios) {
        auto* radio = new QRadioButton(tr(r.text), this);
        radio->setObjectName(QLatin1String(r.name));
        radio->setFixedHeight(30);
        radio->setProperty("dealState", r.state);
        connect(radio, &QRadioButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnRadioClicked);
        m_radios[r.state] = radio;
        states->addWidget(radio);
    }
    states->addStretch();
    body->addLayout(states);
    auto* idea = new QVBoxLayout;
    idea->setObjectName(QStringLiteral("verticalLayout_3"));
    idea->setSpacing(6);
    m_labelIdea->setObjectName(QStringLiteral("m_labelIdea"));
    m_labelIdea->setText(tr("dealwith idea\xef\xbc\x9a"));
    m_labelIdea->setFixedHeight(30);
    m_editIdea->setObjectName(QStringLiteral("m_editIdea"));
    m_editIdea->setAcceptRichText(false);
    idea->addWidget(m_labelIdea);
    idea->addWidget(m_editIdea);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->addStretch();
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setText(tr("OK"));
    m_btnOK->setFixedWidth(57);
    m_btnOK->setMinimumHeight(23);
    m_btnOK->setMaximumHeight(53);
    m_btnReset->setObjectName(QStringLiteral("m_btnReset"));
    m_btnReset->setText(tr("reset"));
    m_btnReset->setFixedSize(57, 23);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnReset);
    idea->addLayout(buttons);
    body->addLayout(idea, 1);
    root->addLayout(body);

    m_radios[ALARM_DEALWITH_UNPROCESSED]->setChecked(true);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnOK, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnBtnOk);
    connect(m_btnReset, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnBtnReset);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QRadioButton* QAlarmManageAlarmDealWithDlgEx::Radio(int state) const
{
    return IsKnownState(state) ? m_radios[state] : nullptr;
}

void QAlarmManageAlarmDealWithDlgEx::SetAlarmInfo(const AlarmInfoPtr& alarm)
{
    if (!alarm)
        return;
    m_alarm = alarm;
    // A state the platform should not send shows as unprocessed, and OK sends what is shown.
    const int state = IsKnownState(alarm->nDealState) ? alarm->nDealState : ALARM_DEALWITH_UNPROCESSED;
    m_radios[state]->setChecked(true);
    m_nState = Alarm_DealWith_e(state);
    m_editIdea->setPlainText(alarm->strDealIdea);
}

int QAlarmManageAlarmDealWithDlgEx::GetAlarmInfo(Alarm_Info* out) const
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
    out->nDealState = m_nState;
    return 0;
}

void QAlarmManageAlarmDealWithDlgEx::SetEnabled(bool on)
{
    for (QRadioButton* radio : m_radios)
        radio->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelIdea, m_editIdea, m_btnOK, m_btnReset})
        w->setEnabled(on);
}

void QAlarmManageAlarmDealWithDlgEx::SetChoice(Alarm_DealWith_e state, const QString& idea)
{
    if (QRadioButton* radio = Radio(state))
        radio->click();
    m_editIdea->setPlainText(idea);
}

void QAlarmManageAlarmDealWithDlgEx::OnRadioClicked()
{
    if (auto* radio = qobject_cast<QRadioButton*>(sender()))
        m_nState = Alarm_DealWith_e(radio->property("dealState").toInt());
}

void QAlarmManageAlarmDealWithDlgEx::OnBtnReset()
{
    m_editIdea->clear();
    m_radios[ALARM_DEALWITH_UNPROCESSED]->setChecked(true);
    m_nState = ALARM_DEALWITH_UNPROCESSED;
}

void QAlarmManageAlarmDealWithDlgEx::OnBtnOk()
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
    hide();
}

} // namespace Wyn
