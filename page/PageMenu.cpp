#include "PageMenu.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include "PageMenuTable.h"

namespace {

const char* const kSoundText = QT_TRANSLATE_NOOP("PageMenu", "Alarm sound");
const char* const kLogoutText = QT_TRANSLATE_NOOP("PageMenu", "Logout");

const char* const kStyle = "PageMenu { background: #1f2a36; }"
                           "QToolButton { color: #dfe6ee; background: transparent; border: none;"
                           " text-align: left; padding: 6px 12px; }"
                           "QToolButton:hover { background: #2c3b4b; }"
                           "QToolButton:checked { background: #2f7dd1; color: white; font-weight: bold; }"
                           "QToolButton:disabled { color: #5f6b78; }"
                           "QToolButton#sound { background: #c62828; color: white; font-weight: bold; }";

QToolButton* newButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(32);
    return b;
}

} // namespace

PageMenu::PageMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageMenu"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kStyle));
    setFixedWidth(170);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(1);
    for (int i = 0; i < kPageMenuEntryCount; ++i) {
        QToolButton* b = newButton(this, "entry");
        b->setProperty("english", QString::fromLatin1(kPageMenuEntries[i].text));
        b->setCheckable(true);
        m_group->addButton(b, kPageMenuEntries[i].callType);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    m_sound = newButton(this, "sound");
    m_sound->setProperty("english", QString::fromLatin1(kSoundText));
    m_sound->hide();
    layout->addWidget(m_sound);
    m_logout = newButton(this, "logout");
    m_logout->setProperty("english", QString::fromLatin1(kLogoutText));
    layout->addWidget(m_logout);
    connect(m_group, &QButtonGroup::idClicked, this, &PageMenu::entryClicked);
    connect(m_sound, &QToolButton::clicked, this, &PageMenu::soundClicked);
    connect(m_logout, &QToolButton::clicked, this, &PageMenu::logoutClicked);
    retranslate();
}

void PageMenu::Refresh(const std::function<bool(int)>& canShow)
{
    for (QAbstractButton* b : m_group->buttons()) {
        const bool on = canShow(m_group->id(b));
        b->setEnabled(on);
        b->setToolTip(on ? QString() : tr("Not part of this build"));
    }
}

QAbstractButton* PageMenu::ButtonOfText(const QString& english) const
{
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b->property("english").toString() == english)
            return b;
    }
    return nullptr;
}

QAbstractButton* PageMenu::Entry(int callType) const
{
    return m_group->button(callType);
}

void PageMenu::Mark(int callType)
{
    m_marked = Entry(callType) ? callType : -1;
    if (QAbstractButton* b = Entry(callType)) {
        b->setChecked(true);
        return;
    }
    // No entry marked: an exclusive group keeps one checked, so lift it first.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

void PageMenu::SetAlarmCount(int count)
{
    m_alarmCount = count < 0 ? 0 : count;
    retranslate();
}

void PageMenu::ShowSound(bool on)
{
    m_sound->setVisible(on);
}

bool PageMenu::IsSoundShown() const
{
    return !m_sound->isHidden();
}

void PageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PageMenu::retranslate()
{
    for (QAbstractButton* b : m_group->buttons()) {
        QString text = QCoreApplication::translate("PageMenu", b->property("english").toByteArray().constData());
        if (m_group->id(b) == 6 && m_alarmCount > 0)
            text += QStringLiteral("  (%1)").arg(m_alarmCount);
        b->setText(text);
    }
    m_sound->setText(tr(kSoundText));
    m_logout->setText(tr(kLogoutText));
}
