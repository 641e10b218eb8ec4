#include "ui/playbackdlg/QRecFilterWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/playbackdlg/IPlayBackDlgOwner.h"

namespace Wyn {

QRecFilterWnd::QRecFilterWnd(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::Dialog);
    QCheckBox* const table[BOX_COUNT] = {allChkBox,     manuChkBox, alarmChkBox, detecChkBox,      lostChkBox,
                                         shelterChkBox, timeChkBox, tagChkBox,   intelalarmChkBox, lockRecChkBox};
    for (int i = 0; i < BOX_COUNT; ++i) {
        m_boxes[i] = table[i];
        m_boxes[i]->setChecked(true);
    }
    connect(allChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnAllClicked);
    connect(manuChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnManuClicked);
    connect(timeChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnTimeClicked);
    connect(alarmChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnAlarmClicked);
    connect(detecChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnDetectClicked);
    connect(lostChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnLostClicked);
    connect(shelterChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnShelterClicked);
    connect(tagChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnTagClicked);
    connect(intelalarmChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnIntelAlarmClicked);
    connect(lockRecChkBox, &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnLockRecClicked);
    connect(okBtn, &QPushButton::clicked, this, &QRecFilterWnd::OnBtnOk);
    connect(cancelBtn, &QPushButton::clicked, this, &QRecFilterWnd::OnBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QRecFilterWnd::OnClose);
    manuChkBox->hide();
    setObjectName(QStringLiteral("QRecFilterWnd"));
    QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl"));
    FitBoxes();
}

void QRecFilterWnd::FitBoxes()
{
    // The form's 120 wide boxes hold not every record type's text: each box takes
    // the width its text needs, and the right column, the close button and the
    // window move right by what the left column grew into it.
    const int rightColumn = 164;
    int leftEnd = 0;
    for (QCheckBox* box : m_boxes) {
        TextWidth::GrowToText(box);
        if (box->x() < rightColumn)
            leftEnd = qMax(leftEnd, box->geometry().right() + 1);
    }
    const int shift = qMax(0, leftEnd + 6 - rightColumn);
    if (shift == 0)
        return;
    for (QCheckBox* box : m_boxes)
        if (box->x() >= rightColumn)
            box->move(box->x() + shift, box->y());
    m_btnClose->move(m_btnClose->x() + shift, m_btnClose->y());
    resize(width() + shift, height());
}

QRecFilterWnd::~QRecFilterWnd()
{
    for (QCheckBox*& box : m_boxes)
        box = nullptr;
}

void QRecFilterWnd::setupUi()
{
    setObjectName(QStringLiteral("QRecFilterWnd"));
    resize(287, 204);
    setWindowModality(Qt::WindowModal);
    struct Box {
        QCheckBox** box;
        const char* name;
        int x, y, w, h;
    } const boxes[] = {
        {&allChkBox, "allChkBox", 30, 36, 120, 16},
        {&manuChkBox, "manuChkBox", 164, 134, 120, 16},
        {&alarmChkBox, "alarmChkBox", 164, 62, 120, 16},
        {&detecChkBox, "detecChkBox", 30, 86, 120, 16},
        {&lostChkBox, "lostChkBox", 164, 86, 120, 16},
        {&shelterChkBox, "shelterChkBox", 30, 110, 120, 16},
        {&timeChkBox, "timeChkBox", 30, 62, 131, 16},
        {&tagChkBox, "tagChkBox", 164, 110, 120, 16},
        {&intelalarmChkBox, "intelalarmChkBox", 30, 134, 120, 16},
        {&lockRecChkBox, "lockRecChkBox", 164, 134, 111, 16},
    };
    for (const Box& b : boxes) {
        *b.box = new QCheckBox(this);
        (*b.box)->setObjectName(QLatin1String(b.name));
        (*b.box)->setGeometry(b.x, b.y, b.w, b.h);
    }
    okBtn = new QPushButton(this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setGeometry(40, 160, 75, 23);
    cancelBtn = new QPushButton(this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(150, 160, 75, 23);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(245, 0, 36, 23);
    labelvideodownload = new QLabel(this);
    labelvideodownload->setObjectName(QStringLiteral("labelvideodownload"));
    labelvideodownload->setGeometry(10, 3, 120, 23);
    retranslateUi();
}

void QRecFilterWnd::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QRecFilterWnd", "QRecFilterWnd"));
    allChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "All Record"));
    manuChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Manu Record"));
    alarmChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Alarm Record"));
    detecChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Move Detec Record"));
    lostChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Video Lost Record"));
    shelterChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Video Shelter Record"));
    timeChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Time Record"));
    tagChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Tag Record"));
    intelalarmChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Smart Alarm Record"));
    lockRecChkBox->setText(QCoreApplication::translate("QRecFilterWnd", "Lock Record"));
    okBtn->setText(QCoreApplication::translate("QRecFilterWnd", "OK"));
    cancelBtn->setText(QCoreApplication::translate("QRecFilterWnd", "CANCEL"));
    m_btnClose->setText(QString());
    labelvideodownload->setText(QCoreApplication::translate("QRecFilterWnd", "video filter"));
}

void QRecFilterWnd::SetRecTypeChecked(int index, bool checked)
{
    if (index < 0 || index >= BOX_COUNT || !m_boxes[index])
        return;
    m_boxes[index]->setChecked(checked);
}

bool QRecFilterWnd::IsRecTypeChecked(int index) const
{
    if (index < 0 || index >= BOX_COUNT || !m_boxes[index])
        return false;
    return m_boxes[index]->isChecked();
}

void QRecFilterWnd::SetAllBoxVisible(bool visible)
{
    allChkBox->setVisible(visible);
    allChkBox->setEnabled(visible);
}

bool QRecFilterWnd::IsAllRecTypeChecked() const
{
    for (int i = BOX_MANUAL; i < BOX_COUNT; ++i)
        if (!m_boxes[i]->isChecked())
            return false;
    return true;
}

void QRecFilterWnd::UpdateAllBox()
{
    allChkBox->setChecked(IsAllRecTypeChecked());
}

void QRecFilterWnd::OnBtnAllClicked()
{
    const bool on = allChkBox->isChecked();
    for (int i = BOX_MANUAL; i < BOX_COUNT; ++i)
        m_boxes[i]->setChecked(on);
}

void QRecFilterWnd::OnBtnManuClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnTimeClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnAlarmClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnDetectClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnLostClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnShelterClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnTagClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnIntelAlarmClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnLockRecClicked()
{
    UpdateAllBox();
}

void QRecFilterWnd::OnBtnOk()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    if (auto* owner = dynamic_cast<IPlayBackDlgOwner*>(parent))
        owner->ApplyRecFilter();
    hide();
}

void QRecFilterWnd::OnBtnCancel()
{
    hide();
}

void QRecFilterWnd::OnClose()
{
    done(0);
}

} // namespace Wyn
