#include "ui/task/QProjRelativeSetThumb.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/task/QTaskLayouttDrawerCtrl.h"

namespace Wyn {

QProjRelativeSetThumb::QProjRelativeSetThumb(QWidget* parent, int kind, int width, int height)
    : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("QProjRelativeSetThumb"));
    setFixedSize(width, height);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    m_labelName = new QLabel(this);
    m_labelName->setObjectName(QStringLiteral("m_labelName"));
    top->addWidget(m_labelName, 1);
    if (kind == 1) {
        m_btnDelete = new QPushButton(QStringLiteral("x"), this);
        m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
        m_btnDelete->setFixedSize(20, 20);
        top->addWidget(m_btnDelete);
        connect(m_btnDelete, &QPushButton::clicked, this,
                [this] { emit sgnThumbEvent(this, RELATIVE_THUMB_DELETE, QString()); });
    }
    v->addLayout(top);
    m_picture = new QTaskLayouttDrawerCtrl(this);
    m_picture->installEventFilter(this);
    v->addWidget(m_picture, 1);
    if (kind == 1) {
        m_editMinutes = new QLineEdit(this);
        m_editMinutes->setObjectName(QStringLiteral("m_editMinutes"));
        m_editMinutes->setValidator(new QIntValidator(1, 1440, m_editMinutes));
        m_editMinutes->setReadOnly(true);
        m_editMinutes->installEventFilter(this);
        connect(m_editMinutes, &QLineEdit::editingFinished, this, &QProjRelativeSetThumb::OnMinutesEdited);
        v->addWidget(m_editMinutes);
    }
}

void QProjRelativeSetThumb::SetInfo(const QString& name, int minutes)
{
    if (name.isEmpty() || minutes < 1 || minutes > 1440)
        return;
    SetName(name);
    if (m_editMinutes)
        m_editMinutes->setText(QString::number(minutes));
}

void QProjRelativeSetThumb::SetName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_name = name;
    m_labelName->setText(name);
}

void QProjRelativeSetThumb::SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount)
{
    m_picture->ShowTaskLayout(split, wndCount);
}

int QProjRelativeSetThumb::GetMinutes() const
{
    return m_editMinutes ? m_editMinutes->text().toInt() : 0;
}

void QProjRelativeSetThumb::OnMinutesEdited()
{
    if (!m_editMinutes || m_editMinutes->isReadOnly())
        return;
    m_editMinutes->setReadOnly(true);
    const int minutes = GetMinutes();
    if (minutes >= 1 && minutes <= 1440)
        emit sgnThumbEvent(this, RELATIVE_THUMB_MINUTES, QString::number(minutes));
}

bool QProjRelativeSetThumb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editMinutes && event->type() == QEvent::MouseButtonDblClick) {
        m_editMinutes->setReadOnly(false);
        return false;
    }
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == m_picture && event->type() == QEvent::MouseMove) {
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QProjRelativeSetThumb::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->globalPos();
}

void QProjRelativeSetThumb::mouseMoveEvent(QMouseEvent* event)
{
    if (m_kind == 1 && (event->buttons() & Qt::LeftButton) && (event->globalPos() - m_pressPos).manhattanLength() >= 10)
        emit sgnThumbDragEvent(this);
}

} // namespace Wyn
