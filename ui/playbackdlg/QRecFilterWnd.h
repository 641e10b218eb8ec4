#pragma once
// The record filter window: check boxes for the kinds of recording that the
// playback module's progress rows show. The boxes are read and written by
// index; OK hands them to the opener's ApplyRecFilter.
#include "ui/common/QBmpDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QRecFilterWnd : public QBmpDialog {
    Q_OBJECT
public:
    // Box indexes: 0 all, 1 manual (always hidden), 2 alarm, 3 motion
    // detection, 4 video loss, 5 video masking, 6 timed, 7 tags,
    // 8 intelligent alarm, 9 locks.
    enum { BOX_ALL = 0, BOX_MANUAL = 1, BOX_COUNT = 10 };

    // parent: the playback module, which applies the boxes on OK.
    explicit QRecFilterWnd(QWidget* parent = nullptr);
    ~QRecFilterWnd() override;

    // An index outside 0 to 9 is ignored.
    void SetRecTypeChecked(int index, bool checked);
    // false for an index outside 0 to 9.
    bool IsRecTypeChecked(int index) const;
    // Shows and enables (true) or hides and disables "All Record".
    void SetAllBoxVisible(bool visible);

    QCheckBox* Box(int index) const { return index >= 0 && index < BOX_COUNT ? m_boxes[index] : nullptr; }

    // form
    QLabel* labelvideodownload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QCheckBox* allChkBox = nullptr;
    QCheckBox* manuChkBox = nullptr;
    QCheckBox* alarmChkBox = nullptr;
    QCheckBox* detecChkBox = nullptr;
    QCheckBox* lostChkBox = nullptr;
    QCheckBox* shelterChkBox = nullptr;
    QCheckBox* timeChkBox = nullptr;
    QCheckBox* tagChkBox = nullptr;
    QCheckBox* intelalarmChkBox = nullptr;
    QCheckBox* lockRecChkBox = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;

protected slots:
    void OnBtnAllClicked();
    void OnBtnManuClicked();
    void OnBtnTimeClicked();
    void OnBtnAlarmClicked();
    void OnBtnDetectClicked();
    void OnBtnLostClicked();
    void OnBtnShelterClicked();
    void OnBtnTagClicked();
    void OnBtnIntelAlarmClicked();
    void OnBtnLockRecClicked();
    void OnBtnOk();
    void OnBtnCancel();
    void OnClose();

private:
    void setupUi();
    void retranslateUi();
    void FitBoxes();
    // Every box of indexes 1 to 9 is checked.
    bool IsAllRecTypeChecked() const;
    void UpdateAllBox();

    QCheckBox* m_boxes[BOX_COUNT] = {};
};

} // namespace Wyn
