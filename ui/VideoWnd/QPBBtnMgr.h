#pragma once
// Title button bar of the playback windows: close, snapshot, download, tag,
// tag manager and reverse (buttons 0 to 5).
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QPBBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { BtnClose = 0, BtnSnap, BtnDownload, BtnTag, BtnTagMgr, BtnReverse, BtnCount };
    explicit QPBBtnMgr(QWidget* parent = nullptr);

    int CreateButtons() override;
    int UpdateButtons() override;
    int LoadButtonStyle() override;
    int SetButtonEnabled(int index, bool on);
    QWidget* Button(int index) const { return index >= 0 && index < m_vecBtns.size() ? m_vecBtns[index] : nullptr; }
};

} // namespace Wyn
