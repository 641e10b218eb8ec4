#include "ui/emap/QRealPlayBtnMgr.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/emap/PopupBarSkin.h"

namespace Wyn {

namespace {
const char kContext[] = "QRealPlayBtnMgr";

Qt::CheckState StateOf(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}
} // namespace

QRealPlayBtnMgr::QRealPlayBtnMgr(QWidget* parent) : QBtnMgr(parent) {}

int QRealPlayBtnMgr::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    auto* voice =
        NewPopupBarButton<QCheckBox>(this, "BTN_VOICE", kContext, QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "Audio"));
    m_vecBtns.append(voice);
    connect(voice, &QCheckBox::pressed, this, &QRealPlayBtnMgr::OnBtnClickedAudio);
    auto* pic =
        NewPopupBarButton<QPushButton>(this, "BTN_PIC", kContext, QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "CapturePic"));
    m_vecBtns.append(pic);
    connect(pic, &QPushButton::clicked, this, &QRealPlayBtnMgr::OnBtnClickedPic);
    auto* talk =
        NewPopupBarButton<QCheckBox>(this, "BTN_TALK", kContext, QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "SoundTalk"));
    m_vecBtns.append(talk);
    connect(talk, &QCheckBox::pressed, this, &QRealPlayBtnMgr::OnBtnClickedTalk);
    auto* record =
        NewPopupBarButton<QCheckBox>(this, "BTN_RECORD", kContext, QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "Record"));
    m_vecBtns.append(record);
    connect(record, &QCheckBox::clicked, this, &QRealPlayBtnMgr::OnBtnClickedRecord);
    ApplyPopupBarSkin(this);
    LayoutButtons();
    return 0;
}

int QRealPlayBtnMgr::UpdateButtons()
{
    auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd);
    if (!grid)
        return -1;
    const int index = grid->GetMouseInWnd();
    RealWndInfo info;
    if (index < 0 || index > 63 || m_vecBtns.size() <= BTN_RECORD || grid->GetWndInfo(index, &info) != 0)
        return -1;
    static_cast<QCheckBox*>(m_vecBtns[BTN_VOICE])->setCheckState(StateOf(info.bAudioOn));
    static_cast<QCheckBox*>(m_vecBtns[BTN_TALK])->setCheckState(StateOf(info.bTalkOn));
    static_cast<QCheckBox*>(m_vecBtns[BTN_RECORD])->setCheckState(StateOf(info.Recording()));
    return 0;
}

int QRealPlayBtnMgr::LoadButtonStyle()
{
    ApplyPopupBarSkin(this);
    return 0;
}

void QRealPlayBtnMgr::OnBtnClickedAudio()
{
    emit SgnRealPlayBtnClicked(BTN_VOICE);
}

void QRealPlayBtnMgr::OnBtnClickedPic()
{
    emit SgnRealPlayBtnClicked(BTN_PIC);
}

void QRealPlayBtnMgr::OnBtnClickedTalk()
{
    emit SgnRealPlayBtnClicked(BTN_TALK);
}

void QRealPlayBtnMgr::OnBtnClickedRecord()
{
    emit SgnRealPlayBtnClicked(BTN_RECORD);
}

} // namespace Wyn
