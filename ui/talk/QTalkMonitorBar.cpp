#include "ui/talk/QTalkMonitorBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QSlider>
#include <QStyle>
#include <QToolTip>

#include "ui/common/QCommonSkin.h"
#include "ui/talk/CMixer.h"

namespace Wyn {

QTalkMonitorBar::QTalkMonitorBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QTalkMonitorBar"));
    resize(901, 62);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGroupBoxBar = new QGroupBox(this);
    m_pGroupBoxBar->setObjectName(QStringLiteral("m_pGroupBoxBar"));
    layout->addWidget(m_pGroupBoxBar);
    auto group = [this](const char* name, int x, QCheckBox** button, const char* buttonName, QSlider** slider,
                        const char* sliderName) {
        auto* g = new QGroupBox(m_pGroupBoxBar);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(x, 25, 200, 32);
        g->setFixedSize(200, 32);
        *button = new QCheckBox(g);
        (*button)->setObjectName(QLatin1String(buttonName));
        (*button)->setGeometry(15, 2, 28, 28);
        *slider = new QSlider(Qt::Horizontal, g);
        (*slider)->setObjectName(QLatin1String(sliderName));
        (*slider)->setGeometry(56, 4, 128, 23);
        return g;
    };
    m_pGroupMIC = group("m_pGroupMIC", 194, &m_pMicBtn, "m_pMicBtn", &m_pMicSlider, "m_pMicSlider");
    m_pGroupSound = group("m_pGroupSound", 414, &m_pSoundBtn, "m_pSoundBtn", &m_pSoundSlider, "m_pSoundSlider");
    auto* holder = new QWidget(m_pGroupBoxBar);
    holder->setObjectName(QStringLiteral("widget"));
    holder->setGeometry(614, 15, 124, 68);
    m_pSoundTalkBtn = new QCheckBox(holder);
    m_pSoundTalkBtn->setObjectName(QStringLiteral("m_pSoundTalkBtn"));
    m_pBCBtn = new QCheckBox(holder);
    m_pBCBtn->setObjectName(QStringLiteral("m_pBCBtn"));
    for (QCheckBox* b : {m_pSoundTalkBtn, m_pBCBtn})
        b->setGeometry(20, 0, 50, 50);

    for (QSlider* s : {m_pMicSlider, m_pSoundSlider}) {
        s->setRange(0, 100);
        s->setPageStep(1);
        s->installEventFilter(this);
    }
    connect(m_pSoundBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::OnBnClickedOpenAudio);
    connect(m_pMicBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::OnBnClickedOpenMic);
    connect(m_pSoundTalkBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::sgnBnClickedCheckStartTalk);
    connect(m_pBCBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::sgnBnClickedCheckStartBroadcast);
    connect(m_pMicSlider, &QSlider::valueChanged, this, &QTalkMonitorBar::OnCaptureSldMic);
    connect(m_pSoundSlider, &QSlider::valueChanged, this, &QTalkMonitorBar::OnCaptureSldVolume);
    m_pSoundBtn->setToolTip(tr("Sound"));
    m_pMicBtn->setToolTip(tr("Mic"));
    m_pSoundTalkBtn->setToolTip(tr("SoundTalk"));
    m_pBCBtn->setToolTip(tr("BroadCast"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSoundBtn, m_pMicBtn, m_pSoundTalkBtn, m_pBCBtn, m_pMicSlider,
                                                      m_pSoundSlider})
        w->setCursor(Qt::PointingHandCursor);
    ShowBroadcastButton();
    RefreshFromMixer();
    QCommon::LoadSkin(this, QStringLiteral("QTalkMonitorCtrl"));
}

void QTalkMonitorBar::RefreshFromMixer()
{
    CMixer mixer;
    const bool soundMuted = mixer.GetMute(CMixer::LINE_SPEAKERS);
    const bool micMuted = mixer.GetMute(CMixer::LINE_MICROPHONE);
    const int volume = mixer.GetVolume(CMixer::LINE_SPEAKERS);
    const int mic = mixer.GetVolume(CMixer::LINE_MICROPHONE);
    m_pSoundBtn->setChecked(!soundMuted);
    m_pMicBtn->setChecked(!micMuted);
    m_pSoundSlider->setValue(volume);
    m_pMicSlider->setValue(mic);
    m_pSoundSlider->setEnabled(!soundMuted);
    m_pMicSlider->setEnabled(!micMuted);
}

void QTalkMonitorBar::SetBarEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSoundBtn, m_pMicBtn, m_pSoundSlider, m_pMicSlider,
                                                      m_pSoundTalkBtn, m_pBCBtn})
        w->setEnabled(on);
    if (on) {
        RefreshFromMixer();
    } else {
        m_pBCBtn->setChecked(false);
        m_pSoundTalkBtn->setChecked(false);
    }
}

int QTalkMonitorBar::ShowBroadcastButton()
{
    ShowModeButton(m_pBCBtn, m_pSoundTalkBtn);
    return 0;
}

int QTalkMonitorBar::ShowTalkButton()
{
    ShowModeButton(m_pSoundTalkBtn, m_pBCBtn);
    return 0;
}

void QTalkMonitorBar::ShowModeButton(QCheckBox* shown, QCheckBox* hidden)
{
    hidden->hide();
    shown->show();
    // A button polished while hidden may have missed the bar's sheet: polish it again.
    shown->style()->unpolish(shown);
    shown->style()->polish(shown);
    shown->update();
}

int QTalkMonitorBar::SetBroadcastChecked(bool on)
{
    m_pBCBtn->setChecked(on);
    return 0;
}

int QTalkMonitorBar::SetTalkChecked(bool on)
{
    m_pSoundTalkBtn->setChecked(on);
    return 0;
}

void QTalkMonitorBar::Switch(QCheckBox* button, QSlider* slider, int* saved)
{
    if (button->isChecked()) {
        if (*saved >= 0)
            slider->setValue(*saved);
        slider->setEnabled(true);
    } else {
        *saved = slider->value();
        slider->setEnabled(false);
        slider->setValue(slider->minimum());
    }
}

void QTalkMonitorBar::OnBnClickedOpenMic()
{
    Switch(m_pMicBtn, m_pMicSlider, &m_nSavedMic);
}

void QTalkMonitorBar::OnBnClickedOpenAudio()
{
    Switch(m_pSoundBtn, m_pSoundSlider, &m_nSavedSound);
}

void QTalkMonitorBar::OnCaptureSldVolume(int value)
{
    CMixer().SetVolume(CMixer::LINE_SPEAKERS, value);
}

void QTalkMonitorBar::OnCaptureSldMic(int value)
{
    CMixer().SetVolume(CMixer::LINE_MICROPHONE, value);
}

bool QTalkMonitorBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* slider = qobject_cast<QSlider*>(watched);
    if (slider != m_pSoundSlider && slider != m_pMicSlider)
        return QWidget::eventFilter(watched, event);
    if (!slider->isEnabled() || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const int x = help->pos().x(), width = slider->width();
    if (x < 0 || x > width || width <= 0)
        return false;
    const int under = int(double(x) * slider->maximum() / width + 0.5);
    if (std::abs(slider->value() - under) <= 9) {
        QToolTip::showText(help->globalPos(), QString::number(slider->value()), slider);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return false;
}

} // namespace Wyn
