#include "ui/VideoWnd/QPBBtnMgr.h"

#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QPBBtnMgr::QPBBtnMgr(QWidget* parent) : QBtnMgr(parent)
{
    setObjectName("QPBBtnMgr");
    CreateButtons();
    LoadButtonStyle();
}

int QPBBtnMgr::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    static const char* names[BtnCount] = {"btnClose", "btnSnap", "btnDownload", "btnTag", "btnTagMgr", "btnReverse"};
    const QString tips[BtnCount] = {tr("Close"), tr("Snapshot"),    tr("Download"),
                                    tr("Tag"),   tr("Tag Manager"), tr("Reverse")};
    for (int i = 0; i < BtnCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(names[i]);
        b->setToolTip(tips[i]);
        b->setFixedSize(18, 18);
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_nCurBtn = i;
            emit OnBtnClicked(i);
        });
        m_vecBtns.append(b);
    }
    LayoutButtons();
    return 0;
}

int QPBBtnMgr::UpdateButtons()
{
    LayoutButtons();
    return 0;
}

int QPBBtnMgr::LoadButtonStyle()
{
    return QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl")) ? 0 : -1;
}

int QPBBtnMgr::SetButtonEnabled(int index, bool on)
{
    QWidget* b = Button(index);
    if (!b)
        return -1;
    b->setEnabled(on);
    return 0;
}

} // namespace Wyn
