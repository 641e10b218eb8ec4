#include "ui/tvwall/QTVPlanThumbnail.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {

// A 81 x 81 choice area: its button above its caption.
QWidget* MakeChoice(QWidget* parent, const char* name, QPushButton** button, const char* buttonName,
                    const char* labelName, const QString& caption)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->resize(81, 81);
    area->setFixedHeight(81);
    // The form's 81 unless the caption needs more.
    TextWidth::AtLeast(area, 81);
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 6, 0, 6);
    v->setSpacing(4);
    *button = new QPushButton(area);
    (*button)->setObjectName(QString::fromLatin1(buttonName));
    (*button)->setFixedSize(42, 42);
    v->addWidget(*button, 0, Qt::AlignHCenter);
    auto* label = new QLabel(caption, area);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label);
    return area;
}

} // namespace

QTVPlanThumbnail::QTVPlanThumbnail(QWidget* parent, int type) : QWidget(parent), m_nType(type)
{
    setObjectName(QStringLiteral("QTVTaskThumbnail"));
    setWindowTitle(QStringLiteral("QTVTaskThumbnail"));
    setFixedSize(180, 120);
    setAttribute(Qt::WA_StyledBackground);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
    m_stacked = new QStackedWidget(this);
    m_stacked->setObjectName(QStringLiteral("stackedWidget"));
    m_stacked->setGeometry(0, 0, 180, 120);

    auto* pgDefault = new QWidget(m_stacked);
    pgDefault->setObjectName(QStringLiteral("pgDefault"));
    labAdd = new QLabel(pgDefault);
    labAdd->setObjectName(QStringLiteral("labAdd"));
    labAdd->setGeometry(56, 26, 68, 67);
    wgtFixed = MakeChoice(pgDefault, "wgtFixed", &m_btnFixedTime, "m_btnFixedTime", "label", tr("FixedTime"));
    wgtFixed->move(6, 20);
    wgtRelative =
        MakeChoice(pgDefault, "wgtRelative", &m_btnRelativeTime, "m_btnRelativeTime", "label_2", tr("RelativeTime"));
    wgtRelative->move(93, 20);
    m_stacked->addWidget(pgDefault);

    auto* pgInfo = new QWidget(m_stacked);
    pgInfo->setObjectName(QStringLiteral("pgInfo"));
    labIcon_Fixed = new QLabel(pgInfo);
    labIcon_Fixed->setObjectName(QStringLiteral("labIcon_Fixed"));
    labIcon_Fixed->setGeometry(4, 4, 24, 24);
    labIcon_Relative = new QLabel(pgInfo);
    labIcon_Relative->setObjectName(QStringLiteral("labIcon_Relative"));
    labIcon_Relative->setGeometry(4, 4, 24, 24);
    labTitle = new QLabel(pgInfo);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setGeometry(32, 4, 144, 24);
    labInfo = new QLabel(pgInfo);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setGeometry(8, 36, 164, 40);
    m_btnSwitchEx = new QPushButton(pgInfo);
    m_btnSwitchEx->setObjectName(QStringLiteral("m_btnSwitchEx"));
    m_btnSwitchEx->setGeometry(6, 92, 59, 22);
    m_btnSet = new QPushButton(pgInfo);
    m_btnSet->setObjectName(QStringLiteral("m_btnSet"));
    m_btnSet->setGeometry(122, 90, 24, 24);
    m_btnDel = new QPushButton(pgInfo);
    m_btnDel->setObjectName(QStringLiteral("m_btnDel"));
    m_btnDel->setGeometry(150, 90, 24, 24);
    m_stacked->addWidget(pgInfo);

    m_btnSwitchEx->setCheckable(true);
    m_btnSwitchEx->setToolTip(tr("Close"));
    m_btnSet->setToolTip(tr("Modify"));
    m_btnDel->setToolTip(tr("Delete"));
    if (m_nType == 0) {
        m_stacked->setCurrentIndex(0);
        m_btnFixedTime->setToolTip(tr("add fixed time task"));
        m_btnRelativeTime->setToolTip(tr("add relative time task"));
        ShowChoices(false);
    } else {
        m_stacked->setCurrentIndex(1);
        labIcon_Fixed->setVisible(m_nType == 1);
        labIcon_Relative->setVisible(m_nType != 1);
        labTitle->setText(m_nType == 1 ? tr("fixed time task") : tr("relative time task"));
    }

    connect(m_btnFixedTime, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnFixedTimeClick);
    connect(m_btnRelativeTime, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnRelativeTimeClick);
    connect(m_btnSet, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnSetClick);
    connect(m_btnDel, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnDelClick);
    connect(m_btnSwitchEx, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnSwitchClick);
}

void QTVPlanThumbnail::SetPlanName(const QString& name)
{
    QString shown;
    QCommon::ElideTextMiddle(labTitle->fontMetrics(), labTitle->width(), name, shown);
    labTitle->setText(shown);
    labTitle->setToolTip(shown == name ? QString() : name);
}

QString QTVPlanThumbnail::GetPlanName() const
{
    return labTitle->toolTip().isEmpty() ? labTitle->text() : labTitle->toolTip();
}

void QTVPlanThumbnail::SetRunning(bool on)
{
    m_btnSwitchEx->setChecked(on);
    m_btnSwitchEx->setToolTip(on ? tr("Open") : tr("Close"));
}

bool QTVPlanThumbnail::IsRunning() const
{
    return m_btnSwitchEx->isChecked();
}

void QTVPlanThumbnail::ShowChoices(bool on)
{
    wgtFixed->setVisible(on);
    wgtRelative->setVisible(on);
    labAdd->setVisible(!on);
}

void QTVPlanThumbnail::enterEvent(QEvent* event)
{
    if (m_nType == 0)
        ShowChoices(true);
    QWidget::enterEvent(event);
}

void QTVPlanThumbnail::leaveEvent(QEvent* event)
{
    if (m_nType == 0)
        ShowChoices(false);
    QWidget::leaveEvent(event);
}

void QTVPlanThumbnail::OnBtnFixedTimeClick()
{
    emit sgnAddTask(1);
}

void QTVPlanThumbnail::OnBtnRelativeTimeClick()
{
    emit sgnAddTask(2);
}

void QTVPlanThumbnail::OnBtnSetClick()
{
    if (m_btnSwitchEx->isChecked()) {
        QCommon::ShowMessageBox(this, tr("TV Plan is running,can not modify!"), QCommon::MsgOk);
        return;
    }
    emit sgnOperator(0, m_nType, this);
}

void QTVPlanThumbnail::OnBtnDelClick()
{
    if (m_btnSwitchEx->isChecked()) {
        QCommon::ShowMessageBox(this, tr("TV Plan is running,can not delete!"), QCommon::MsgOk);
        return;
    }
    if (QCommon::ShowMessageBox(this, tr("Are you sure to delete?"), QCommon::MsgOkCancel) == QCommon::AnswerCancel)
        return;
    emit sgnOperator(1, m_nType, this);
}

void QTVPlanThumbnail::OnBtnSwitchClick()
{
    const bool on = m_btnSwitchEx->isChecked();
    m_btnSwitchEx->setToolTip(on ? tr("Open") : tr("Close"));
    emit sgnOperator(on ? 2 : 3, m_nType, this);
}

} // namespace Wyn
