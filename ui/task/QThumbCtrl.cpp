#include "ui/task/QThumbCtrl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/task/CardBar.h"
#include "ui/task/QTaskLayouttDrawerCtrl.h"
#include "ui/task/StatePictures.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

QThumbCtrl::QThumbCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QThumbCtrl"));
    setFixedSize(180, 168);
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    outer->addWidget(m_stackedWidget);

    auto* page1 = new QWidget(m_stackedWidget);
    page1->setObjectName(QStringLiteral("page1"));
    auto* l1 = new QVBoxLayout(page1);
    l1->setContentsMargins(0, 0, 0, 0);
    m_btnAdd = new QPushButton(page1);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedSize(180, 120);
    StatePictures::Attach(m_btnAdd, {"add_normal.svg", "add_hover.svg", nullptr, nullptr, nullptr}, QSize(56, 56));
    l1->addWidget(m_btnAdd);
    l1->addStretch();
    m_stackedWidget->addWidget(page1);

    auto* page2 = new QWidget(m_stackedWidget);
    page2->setObjectName(QStringLiteral("page2"));
    auto* l2 = new QVBoxLayout(page2);
    l2->setContentsMargins(2, 2, 2, 2);
    l2->setSpacing(2);
    auto* title = new QWidget(page2);
    title->setObjectName(QStringLiteral("widgetTitle"));
    title->setFixedHeight(24);
    auto* lt = new QHBoxLayout(title);
    lt->setContentsMargins(0, 0, 0, 0);
    m_lineEditName = new QZVLineEdit(title);
    m_lineEditName->setObjectName(QStringLiteral("m_lineEditName"));
    m_lineEditName->setFixedHeight(24);
    m_lineEditName->setReadOnly(true);
    lt->addWidget(m_lineEditName);
    l2->addWidget(title);
    m_pSplitPic = new QTaskLayouttDrawerCtrl(page2);
    m_pSplitPic->setObjectName(QStringLiteral("m_pSplitPic"));
    l2->addWidget(m_pSplitPic, 1);
    auto* bar = new QWidget(page2);
    bar->setObjectName(QStringLiteral("widgetClt"));
    bar->setFixedHeight(24);
    auto* lb = new QHBoxLayout(bar);
    lb->setContentsMargins(0, 0, 0, 0);
    const CardBar cardBar = AddCardBar(bar, lb);
    m_checkBoxSwitch = cardBar.switchBox;
    m_checkBoxSwitch->setFixedSize(60, 22);
    m_btnSetting = cardBar.setting;
    m_btnDelete = cardBar.remove;
    l2->addWidget(bar);
    m_stackedWidget->addWidget(page2);

    connect(m_btnAdd, &QPushButton::clicked, this, &QThumbCtrl::onBtnAdd);
    connect(m_checkBoxSwitch, &QCheckBox::clicked, this, &QThumbCtrl::onBtnSwitch);
    connect(m_btnSetting, &QPushButton::clicked, this, &QThumbCtrl::onBtnSetting);
    connect(m_btnDelete, &QPushButton::clicked, this, &QThumbCtrl::onBtnDelete);
    connect(m_pSplitPic, &QTaskLayouttDrawerCtrl::sgnMove, this, &QThumbCtrl::onDrag);
    m_pSplitPic->installEventFilter(this);
    m_lineEditName->installEventFilter(this);
    SetMode(0);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

void QThumbCtrl::SetMode(int mode)
{
    m_mode = mode;
    m_stackedWidget->setCurrentIndex(mode == 0 ? 0 : 1);
}

void QThumbCtrl::SetTaskInfo(Task_Info* task)
{
    if (!task)
        return;
    m_task = task;
    RefreshTask();
}

void QThumbCtrl::RefreshTask()
{
    if (!m_task)
        return;
    SetTaskName(QString::fromStdString(m_task->name));
    m_pSplitPic->ShowTaskLayout(m_task->split, int(m_task->windows.size()));
}

void QThumbCtrl::SetTaskState(bool running)
{
    if (!m_task)
        return;
    m_checkBoxSwitch->setToolTip(running ? QObject::tr("Opened") : QObject::tr("Closed"));
    m_checkBoxSwitch->setChecked(running);
}

void QThumbCtrl::SetTaskName(const QString& name)
{
    if (!m_task || name.isEmpty())
        return;
    m_lineEditName->SetElidedText(name, true);
    m_lineEditName->setCursorPosition(0);
    m_task->name = name.toStdString();
}

int QThumbCtrl::GetWndCount() const
{
    if (!m_task)
        return -1;
    return m_task->split.count >= 0 ? m_task->split.count : int(m_task->windows.size());
}

SmartWnd_SplitInfo_t QThumbCtrl::GetSplitInfo() const
{
    SmartWnd_SplitInfo_t split;
    if (m_task)
        split = m_task->split;
    return split;
}

std::list<Task_Wnd_Info> QThumbCtrl::GetWndList() const
{
    return m_task ? m_task->windows : std::list<Task_Wnd_Info>();
}

bool QThumbCtrl::IsSwitchOn() const
{
    return m_checkBoxSwitch->isChecked();
}

void QThumbCtrl::onBtnAdd()
{
    if (m_mode == 0)
        emit sgnThumbEvent(this, THUMB_ADD);
}

void QThumbCtrl::onBtnSwitch()
{
    if (m_checkBoxSwitch->isChecked()) {
        m_checkBoxSwitch->setToolTip(QObject::tr("Opened"));
        emit sgnThumbEvent(this, THUMB_OPEN);
    } else {
        m_checkBoxSwitch->setToolTip(QObject::tr("Closeed"));
        emit sgnThumbEvent(this, THUMB_CLOSE);
    }
}

void QThumbCtrl::onBtnSetting()
{
    if (m_task)
        emit sgnThumbEvent(this, THUMB_EDIT);
}

void QThumbCtrl::onBtnDelete()
{
    if (m_task)
        emit sgnThumbEvent(this, THUMB_DELETE);
}

void QThumbCtrl::StopEditing()
{
    m_lineEditName->setReadOnly(true);
    m_editing = false;
}

void QThumbCtrl::onEditFinish()
{
    if (!m_task)
        return;
    const QString oldName = QString::fromStdString(m_task->name);
    const QString newName = m_lineEditName->GetFullText().trimmed();
    bool unchanged = newName == oldName;
    if (newName.toUcs4().size() > TaskEditRules::kNameChars) {
        QCommon::ShowMessageBox(this, tr("Task name is not longer than 20!"), QCommon::MsgOk);
        unchanged = true;
    }
    const bool blocked = m_lineEditName->blockSignals(true);
    StopEditing();
    m_lineEditName->blockSignals(blocked);
    if (unchanged || newName.isEmpty()) {
        SetTaskName(oldName);
        return;
    }
    if (TaskEditRules::HasForbiddenChar(newName)) {
        QCommon::ShowMessageBox(this, tr("Be true that the schemeName is not include \\%\"&<>'"), QCommon::MsgOk);
        SetTaskName(oldName);
        return;
    }
    emit sgnThumbEvent(this, THUMB_RENAME, newName);
    SetTaskName(QString::fromStdString(m_task->name));
}

bool QThumbCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSplitPic && event->type() == QEvent::KeyPress)
        return true;
    if (event->type() == QEvent::MouseButtonDblClick) {
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_lineEditName && m_editing)
            return QWidget::eventFilter(watched, event);
        mousePressEvent(static_cast<QMouseEvent*>(event));
        // The picture still sees its press: a drag starts from where it began.
        return false;
    }
    if (watched == m_lineEditName && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (m_editing && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            onEditFinish();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QThumbCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPos();
    if (QRect(m_lineEditName->mapToGlobal(QPoint(0, 0)), m_lineEditName->size()).contains(global)) {
        if (!m_task)
            return;
        // The whole name while it is edited: an elided one would be read back unchanged.
        m_lineEditName->SetElidedText(QString::fromStdString(m_task->name), false);
        m_lineEditName->setReadOnly(false);
        m_lineEditName->setFocus();
        m_editing = true;
    } else if (QRect(m_pSplitPic->mapToGlobal(QPoint(0, 0)), m_pSplitPic->size()).contains(global)) {
        if (m_task)
            emit sgnThumbEvent(this, THUMB_EDIT);
    }
}

void QThumbCtrl::mousePressEvent(QMouseEvent* event)
{
    if (m_editing &&
        !QRect(m_lineEditName->mapToGlobal(QPoint(0, 0)), m_lineEditName->size()).contains(event->globalPos())) {
        StopEditing();
        if (m_task)
            SetTaskName(QString::fromStdString(m_task->name));
    }
}

void QThumbCtrl::onDrag(QMouseEvent*)
{
    if (m_task)
        emit sgnThumbDragEvent(this);
}

} // namespace Wyn
