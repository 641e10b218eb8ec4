#include "ui/task/QProjRelativeSetThumb.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QZVLabel.h"
#include "ui/task/QTaskLayouttDrawerCtrl.h"

namespace Wyn {

QProjRelativeSetThumb::QProjRelativeSetThumb(QWidget* parent, int mode, int width, int height) : QWidget(parent)
{
    resize(182, 170);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);
    wgtHead = new QWidget(this);
    wgtHead->setObjectName(QStringLiteral("wgtHead"));
    auto* head = new QHBoxLayout(wgtHead);
    head->setContentsMargins(4, 0, 4, 0);
    m_labelTaskName = new QZVLabel(wgtHead);
    m_labelTaskName->setObjectName(QStringLiteral("m_labelTaskName"));
    head->addWidget(m_labelTaskName);
    v->addWidget(wgtHead);
    m_pSplitPic = new QTaskLayouttDrawerCtrl(this);
    m_pSplitPic->setObjectName(QStringLiteral("m_pSplitPic"));
    v->addWidget(m_pSplitPic, 1);
    wgtCtrl = new QWidget(this);
    wgtCtrl->setObjectName(QStringLiteral("wgtCtrl"));
    auto* ctrl = new QHBoxLayout(wgtCtrl);
    ctrl->setContentsMargins(2, 2, 2, 2);
    ctrl->setSpacing(3);
    label = new QLabel(tr("Spin TIme(min)"), wgtCtrl);
    label->setObjectName(QStringLiteral("label"));
    ctrl->addWidget(label);
    m_lineEditSpinTime = new QLineEdit(wgtCtrl);
    m_lineEditSpinTime->setObjectName(QStringLiteral("m_lineEditSpinTime"));
    m_lineEditSpinTime->setFixedWidth(38);
    ctrl->addWidget(m_lineEditSpinTime);
    ctrl->addStretch(1);
    m_btnDelete = new QPushButton(wgtCtrl);
    m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
    m_btnDelete->setFixedSize(24, 24);
    m_btnDelete->setToolTip(QObject::tr("Delete"));
    m_btnDelete->setIcon(QIcon(QStringLiteral("skin/theme/QTaskCtrl/step_delete_n.svg")));
    m_btnDelete->setIconSize(QSize(20, 20));
    ctrl->addWidget(m_btnDelete);
    v->addWidget(wgtCtrl);

    setFixedSize(width, height);
    connect(m_pSplitPic, &QTaskLayouttDrawerCtrl::sgnMove, this, &QProjRelativeSetThumb::onDrag);
    connect(m_lineEditSpinTime, &QLineEdit::editingFinished, this, &QProjRelativeSetThumb::onEditFinish);
    connect(m_btnDelete, &QPushButton::clicked, this, &QProjRelativeSetThumb::onBtnDelete);
    m_pSplitPic->installEventFilter(this);
    m_lineEditSpinTime->installEventFilter(this);
    m_lineEditSpinTime->setReadOnly(true);
    m_lineEditSpinTime->setValidator(new QIntValidator(1, kMaxSpinTime, this));
    if (mode == 2) {
        label->hide();
        m_lineEditSpinTime->hide();
        m_btnDelete->hide();
    }
    setMouseTracking(true);
    setObjectName(QStringLiteral("QProjRelativeSetThumb"));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

void QProjRelativeSetThumb::SetInfo(const QString& name, int minutes)
{
    if (name.isEmpty() || minutes < 1 || minutes > kMaxSpinTime)
        return;
    m_strTaskName = name;
    m_nSpinTime = minutes;
    m_labelTaskName->SetElidedText(name);
    m_lineEditSpinTime->setText(QString::number(minutes));
}

void QProjRelativeSetThumb::SetTaskName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_strTaskName = name;
    m_labelTaskName->SetElidedText(name);
}

void QProjRelativeSetThumb::SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount)
{
    if (!m_pSplitPic)
        return;
    m_pSplitPic->SetEditable(true);
    m_pSplitPic->SetLineColor(QColor(219, 221, 225, 255));
    // A layout without its own split shows the standard split of its window count.
    m_pSplitPic->SetSplitInfo(
        split.count > 0 ? split : QWndSplitTable::NormalSplits()[QWndSplitTable::EntryForCount(wndCount)]);
}

void QProjRelativeSetThumb::onBtnDelete()
{
    emit sgnThumbEvent(this, RELATIVE_THUMB_DELETE, QString());
}

void QProjRelativeSetThumb::onDrag(QMouseEvent*)
{
    emit sgnThumbDragEvent(this);
}

void QProjRelativeSetThumb::onEditFinish()
{
    const int value = m_lineEditSpinTime->text().toInt();
    if (!m_bCommit) {
        // Only Return or Enter commits; leaving the field drops the typed value.
        m_lineEditSpinTime->setText(m_nSpinTime > 0 ? QString::number(m_nSpinTime) : QString());
        m_lineEditSpinTime->setReadOnly(true);
        return;
    }
    m_bCommit = false;
    if (value >= 1 && value <= kMaxSpinTime) {
        m_nSpinTime = value;
        m_lineEditSpinTime->setReadOnly(true);
        emit sgnThumbEvent(this, RELATIVE_THUMB_MINUTES, QString::number(value));
        return;
    }
    m_lineEditSpinTime->setText(m_nSpinTime > 0 ? QString::number(m_nSpinTime) : QString());
    m_lineEditSpinTime->setReadOnly(true);
    QCommon::ShowMessageBox(this, QObject::tr("The spin time should between 1 and %1 min").arg(kMaxSpinTime),
                            QCommon::MsgOk);
}

void QProjRelativeSetThumb::mousePressEvent(QMouseEvent* event)
{
    const QRect field(m_lineEditSpinTime->mapToGlobal(QPoint(0, 0)), m_lineEditSpinTime->size());
    if (!field.contains(event->globalPos()))
        onEditFinish();
}

bool QProjRelativeSetThumb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pSplitPic && watched != m_lineEditSpinTime)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePressEvent(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick:
        if (watched != m_lineEditSpinTime)
            break;
        m_lineEditSpinTime->setReadOnly(false);
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched != m_lineEditSpinTime || (key != Qt::Key_Return && key != Qt::Key_Enter))
            break;
        m_bCommit = true;
        onEditFinish();
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Wyn
