#include "ui/task/QThumbProjCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QZVLabel.h"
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
    l1->setContentsMargins(0, 0, 0, 0);
    m_btnAdd = new QPushButton(page1);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedSize(180, 120);
    l1->addWidget(m_btnAdd);
    auto choice = [&](const char* name, const char* button, const char* tip, const char* caption, QPushButton** out) {
        auto* w = new QWidget(page1);
        w->setObjectName(QLatin1String(name));
        auto* l = new QVBoxLayout(w);
        l->setAlignment(Qt::AlignCenter);
        auto* b = new QPushButton(w);
        b->setObjectName(QLatin1String(button));
        b->setFixedSize(42, 42);
        b->setToolTip(QObject::tr(tip));
        auto* label = new QLabel(QCoreApplication::translate("QThumbProjCtrl", caption), w);
        label->setAlignment(Qt::AlignCenter);
        l->addWidget(b, 0, Qt::AlignHCenter);
        l->addWidget(label);
        w->hide();
        l1->addWidget(w);
        *out = b;
        return w;
    };
    m_wgtAbsolute = choice("wgtAbsolute", "m_btnAbsolute", QT_TRANSLATE_NOOP("QObject", "Absolute Time Proj"),
                           QT_TRANSLATE_NOOP("QThumbProjCtrl", "Absolute"), &m_btnAbsolute);
    m_wgtRelative = choice("wgtRelative", "m_btnRelative", QT_TRANSLATE_NOOP("QObject", "Relative Time Proj"),
                           QT_TRANSLATE_NOOP("QThumbProjCtrl", "Relative"), &m_btnRelative);
    m_stackedWidget->addWidget(page1);

    auto* page2 = new QWidget(m_stackedWidget);
    page2->setObjectName(QStringLiteral("page2"));
    auto* l2 = new QVBoxLayout(page2);
    l2->setContentsMargins(2, 2, 2, 2);
    auto* titleBar = new QWidget(page2);
    titleBar->setObjectName(QStringLiteral("wgtTitle"));
    titleBar->setFixedHeight(30);
    auto* title = new QHBoxLayout(titleBar);
    title->setContentsMargins(0, 0, 0, 0);
    m_labelProjType = new QLabel(titleBar);
    m_labelProjType->setObjectName(QStringLiteral("m_labelProjType"));
    m_labelProjType->setFixedSize(24, 24);
    m_labelProjName = new QZVLabel(titleBar);
    m_labelProjName->setObjectName(QStringLiteral("m_labelProjName"));
    QFont bold = m_labelProjName->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_labelProjName->setFont(bold);
    title->addWidget(m_labelProjType);
    title->addWidget(m_labelProjName, 1);
    l2->addWidget(titleBar);
    m_labelInfo = new QZVLabel(page2);
    m_labelInfo->setObjectName(QStringLiteral("m_labelInfo"));
    m_labelInfo->setAlignment(Qt::AlignCenter);
    l2->addWidget(m_labelInfo, 1);
    auto* ctrl = new QWidget(page2);
    ctrl->setObjectName(QStringLiteral("wgtCtrl_2"));
    ctrl->setFixedHeight(24);
    auto* bar = new QHBoxLayout(ctrl);
    bar->setContentsMargins(0, 0, 0, 0);
    const CardBar cardBar = AddCardBar(ctrl, bar);
    m_checkBoxSwitch = cardBar.switchBox;
    m_btnSetting = cardBar.setting;
    m_btnDelete = cardBar.remove;
    l2->addWidget(ctrl);
    m_stackedWidget->addWidget(page2);

    connect(m_btnAbsolute, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnAbsolute);
    connect(m_btnRelative, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnRelative);
    connect(m_checkBoxSwitch, &QCheckBox::clicked, this, &QThumbProjCtrl::onBtnSwitch);
    connect(m_btnSetting, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnSetting);
    connect(m_btnDelete, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnDelete);
    SetMode(0);
    // The add page's pictures, drawn by the buttons themselves so that no
    // sheet of the console replaces them.
    const struct {
        QPushButton* button;
        const char* picture;
        int size;
    } pictures[] = {
        {m_btnAdd, "add_normal.svg", 56}, {m_btnAbsolute, "absolute.svg", 32}, {m_btnRelative, "relative.svg", 32}};
    for (const auto& p : pictures) {
        p.button->setIcon(QIcon(QStringLiteral("skin/theme/QTaskCtrl/") + QLatin1String(p.picture)));
        p.button->setIconSize(QSize(p.size, p.size));
    }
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
    m_labelProjName->SetElidedText(name);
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
    if (event->buttons() == Qt::LeftButton)
        m_pressPos = event->pos();
}

void QThumbProjCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton &&
        (event->pos() - m_pressPos).manhattanLength() > QApplication::startDragDistance())
        emit sgnThumbDragEvent(this);
}

void QThumbProjCtrl::enterEvent(QEvent* event)
{
    if (m_mode == 0 && isEnabled()) {
        m_btnAdd->hide();
        m_wgtAbsolute->show();
        m_wgtRelative->show();
    }
    QWidget::enterEvent(event);
}

void QThumbProjCtrl::leaveEvent(QEvent* event)
{
    if (m_mode == 0) {
        m_wgtAbsolute->hide();
        m_wgtRelative->hide();
        m_btnAdd->show();
    }
    QWidget::leaveEvent(event);
}

void QThumbProjCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_name.isEmpty())
        emit sgnThumbEvent(this, THUMBPROJ_EDIT);
}

} // namespace Wyn
