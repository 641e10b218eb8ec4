#include "ui/task/QThumbProjCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QCommon.h"
#include "ui/task/CardBar.h"

namespace Wyn {

QThumbProjCtrl::QThumbProjCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QThumbProjCtrl"));
    setFixedSize(180, 120);
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    outer->addWidget(m_stackedWidget);

    auto* page1 = new QWidget(m_stackedWidget);
    page1->setObjectName(QStringLiteral("page1"));
    auto* l1 = new QHBoxLayout(page1);
    m_btnAbsolute = new QPushButton(tr("Absolute"), page1);
    m_btnAbsolute->setObjectName(QStringLiteral("m_btnAbsolute"));
    m_btnAbsolute->setToolTip(QObject::tr("Absolute Time Proj"));
    m_btnAbsolute->setMinimumHeight(42);
    m_btnRelative = new QPushButton(tr("Relative"), page1);
    m_btnRelative->setObjectName(QStringLiteral("m_btnRelative"));
    m_btnRelative->setToolTip(QObject::tr("Relative Time Proj"));
    m_btnRelative->setMinimumHeight(42);
    l1->addWidget(m_btnAbsolute);
    l1->addWidget(m_btnRelative);
    m_stackedWidget->addWidget(page1);

    auto* page2 = new QWidget(m_stackedWidget);
    page2->setObjectName(QStringLiteral("page2"));
    auto* l2 = new QVBoxLayout(page2);
    l2->setContentsMargins(2, 2, 2, 2);
    auto* title = new QHBoxLayout;
    m_labelProjType = new QLabel(page2);
    m_labelProjType->setObjectName(QStringLiteral("m_labelProjType"));
    m_labelProjType->setFixedSize(24, 24);
    m_labelProjName = new QLabel(page2);
    m_labelProjName->setObjectName(QStringLiteral("m_labelProjName"));
    QFont bold = m_labelProjName->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_labelProjName->setFont(bold);
    title->addWidget(m_labelProjType);
    title->addWidget(m_labelProjName, 1);
    l2->addLayout(title);
    m_labelInfo = new QLabel(page2);
    m_labelInfo->setObjectName(QStringLiteral("m_labelInfo"));
    m_labelInfo->setAlignment(Qt::AlignCenter);
    l2->addWidget(m_labelInfo, 1);
    auto* bar = new QHBoxLayout;
    const CardBar cardBar = AddCardBar(page2, bar);
    m_checkBoxSwitch = cardBar.switchBox;
    m_btnSetting = cardBar.setting;
    m_btnDelete = cardBar.remove;
    l2->addLayout(bar);
    m_stackedWidget->addWidget(page2);

    connect(m_btnAbsolute, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnAbsolute);
    connect(m_btnRelative, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnRelative);
    connect(m_checkBoxSwitch, &QCheckBox::clicked, this, &QThumbProjCtrl::onBtnSwitch);
    connect(m_btnSetting, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnSetting);
    connect(m_btnDelete, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnDelete);
    SetMode(0);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

void QThumbProjCtrl::SetMode(int mode)
{
    m_mode = mode;
    m_stackedWidget->setCurrentIndex(mode == 0 ? 0 : 1);
}

void QThumbProjCtrl::SetProjName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_name = name;
    m_labelProjName->setText(name);
}

void QThumbProjCtrl::SetProjState(bool running, const std::string& taskName)
{
    if (m_name.isEmpty())
        return;
    m_checkBoxSwitch->setToolTip(running ? QObject::tr("Opened") : QObject::tr("Closed"));
    if (running && !taskName.empty())
        m_labelInfo->setText(QObject::tr("Running: %1").arg(QString::fromStdString(taskName)));
    else
        m_labelInfo->clear();
    m_checkBoxSwitch->setChecked(running);
    m_running = running;
}

void QThumbProjCtrl::SetProjType(int type)
{
    if (m_name.isEmpty() || (type != 0 && type != 1))
        return;
    m_type = type;
    const QPixmap icon(type == 0 ? QStringLiteral("skin/theme/QTVMatrixTaskCtrl/iconFixed_s.png")
                                 : QStringLiteral("skin/theme/QTVMatrixTaskCtrl/iconRelative_s.png"));
    // Without the skin's picture the kind still shows, as a letter.
    if (icon.isNull())
        m_labelProjType->setText(type == 0 ? QStringLiteral("A") : QStringLiteral("R"));
    else
        m_labelProjType->setPixmap(icon);
    m_labelProjType->setToolTip(type == 0 ? QObject::tr("Absolute Time Proj") : QObject::tr("Relative Time Proj"));
}

QString QThumbProjCtrl::InfoText() const
{
    return m_labelInfo->text();
}

void QThumbProjCtrl::onBtnAbsolute()
{
    if (m_mode == 0)
        emit sgnThumbEvent(this, THUMBPROJ_NEW_ABSOLUTE);
}

void QThumbProjCtrl::onBtnRelative()
{
    if (m_mode == 0)
        emit sgnThumbEvent(this, THUMBPROJ_NEW_RELATIVE);
}

void QThumbProjCtrl::onBtnSwitch()
{
    if (m_name.isEmpty())
        return;
    m_checkBoxSwitch->setToolTip(m_checkBoxSwitch->isChecked() ? QObject::tr("Opened") : QObject::tr("Closeed"));
    emit sgnThumbEvent(this, m_checkBoxSwitch->isChecked() ? THUMBPROJ_OPEN : THUMBPROJ_CLOSE);
}

void QThumbProjCtrl::onBtnSetting()
{
    if (!m_name.isEmpty())
        emit sgnThumbEvent(this, THUMBPROJ_EDIT);
}

void QThumbProjCtrl::onBtnDelete()
{
    if (!m_name.isEmpty())
        emit sgnThumbEvent(this, THUMBPROJ_DELETE);
}

void QThumbProjCtrl::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
}

void QThumbProjCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mode == 1 && (event->buttons() & Qt::LeftButton) && (event->pos() - m_pressPos).manhattanLength() >= 10)
        emit sgnThumbDragEvent(this);
}

void QThumbProjCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_name.isEmpty() && m_mode == 1)
        emit sgnThumbEvent(this, THUMBPROJ_EDIT);
}

} // namespace Wyn
