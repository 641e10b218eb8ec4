#include "ui/task/StatePictures.h"

#include <QAbstractButton>
#include <QEvent>

namespace Wyn {

namespace {
QIcon Picture(const char* file)
{
    return file ? QIcon(QStringLiteral("skin/theme/QTaskCtrl/") + QLatin1String(file)) : QIcon();
}
} // namespace

StatePictures::StatePictures(QAbstractButton* button, const Files& files)
    : QObject(button), m_button(button), m_normal(Picture(files.normal)), m_hover(Picture(files.hover)),
      m_press(Picture(files.press)), m_disable(Picture(files.disable)), m_checked(Picture(files.checked))
{
}

void StatePictures::Attach(QAbstractButton* button, const Files& files, const QSize& size)
{
    auto* pictures = new StatePictures(button, files);
    button->setText(QString());
    button->setIconSize(size);
    button->installEventFilter(pictures);
    connect(button, &QAbstractButton::pressed, pictures, &StatePictures::Update);
    connect(button, &QAbstractButton::released, pictures, &StatePictures::Update);
    connect(button, &QAbstractButton::toggled, pictures, &StatePictures::Update);
    pictures->Update();
}

bool StatePictures::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hovering = true;
        Update();
        break;
    case QEvent::Leave:
        m_hovering = false;
        Update();
        break;
    case QEvent::EnabledChange: Update(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void StatePictures::Update()
{
    const QIcon* picture = &m_normal;
    if (!m_checked.isNull() && m_button->isChecked())
        picture = &m_checked;
    else if (!m_button->isEnabled() && !m_disable.isNull())
        picture = &m_disable;
    else if (m_button->isDown() && !m_press.isNull())
        picture = &m_press;
    else if (m_hovering && !m_hover.isNull())
        picture = &m_hover;
    m_button->setIcon(*picture);
}

} // namespace Wyn
