#include "ui/emap/QComPlaybackBtn.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/emap/PopupBarSkin.h"

namespace Wyn {

namespace {
const char kContext[] = "QComPlaybackBtn";
}

QComPlaybackBtn::QComPlaybackBtn(QWidget* parent) : QBtnMgr(parent) {}

int QComPlaybackBtn::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    auto* voice =
        NewPopupBarButton<QCheckBox>(this, "BTN_VOICE", kContext, QT_TRANSLATE_NOOP("QComPlaybackBtn", "Audio"));
    m_vecBtns.append(voice);
    connect(voice, &QCheckBox::pressed, this, &QComPlaybackBtn::OnBtnClickedAudio);
    auto* pic =
        NewPopupBarButton<QPushButton>(this, "BTN_PIC", kContext, QT_TRANSLATE_NOOP("QComPlaybackBtn", "CapturePic"));
    m_vecBtns.append(pic);
    connect(pic, &QPushButton::clicked, this, &QComPlaybackBtn::OnBtnClickedPic);
    ApplyPopupBarSkin(this);
    LayoutButtons();
    return 0;
}

int QComPlaybackBtn::UpdateButtons()
{
    if (!m_pPlayWnd)
        return -1;
    const int index = m_pPlayWnd->GetMouseInWnd();
    BaseWndInfo info;
    if (index < 0 || index > 63 || m_vecBtns.isEmpty() || m_pPlayWnd->GetWndInfo(index, &info) != 0)
        return -1;
    static_cast<QCheckBox*>(m_vecBtns[BTN_VOICE])->setCheckState(info.bSoundOn ? Qt::Checked : Qt::Unchecked);
    return 0;
}

void QComPlaybackBtn::OnBtnClickedAudio()
{
    emit SgnClickedPlayWndBtn(BTN_VOICE);
}

void QComPlaybackBtn::OnBtnClickedPic()
{
    emit SgnClickedPlayWndBtn(BTN_PIC);
}

} // namespace Wyn
