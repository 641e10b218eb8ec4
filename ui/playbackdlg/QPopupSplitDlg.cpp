#include "ui/playbackdlg/QPopupSplitDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const char kContext[] = "QPopupSplitDlg";

// The form's own look; the skin file replaces it.
const char kFormStyle[] = "QPushButton{border-image:url(:/QPopupSplitDlg/normal.png);}"
                          "QPushButton:hover{border-image:url(:/QPopupSplitDlg/hover.png);}"
                          "QPushButton:pressed{border-image:url(:/QPopupSplitDlg/pressed.png);}"
                          "QPushButton:disabled{border-image:url(:/QPopupSplitDlg/disabled.png);}";
} // namespace

QPopupSplitDlg::QPopupSplitDlg(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QPopupSplitDlg"));
    resize(94, 442);
    setWindowTitle(QCoreApplication::translate("QPopupSplitDlg", "QPopupSplitDlg"));

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* wgtTop = new QWidget(this);
    wgtTop->setObjectName(QStringLiteral("wgtTop"));
    horizontalLayout->addWidget(wgtTop);

    auto* horizontalLayout_2 = new QHBoxLayout(wgtTop);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* wgtBtns = new QWidget(wgtTop);
    wgtBtns->setObjectName(QStringLiteral("wgtBtns"));
    horizontalLayout_2->addWidget(wgtBtns);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* verticalLayout_2 = new QVBoxLayout(wgtBtns);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(11);
    int left = 0, top = 0, right = 0, bottom = 0;
    verticalLayout->getContentsMargins(&left, &top, &right, &bottom);
    verticalLayout->setContentsMargins(left, 11, right, 11);
    verticalLayout_2->addLayout(verticalLayout);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    struct Entry {
        const char* name;
        const char* tip;
        void (QPopupSplitDlg::*slot)();
    };
    const Entry entries[] = {
        {"btnSplit_1", QT_TRANSLATE_NOOP("QPopupSplitDlg", "one split"), &QPopupSplitDlg::OnSplit_1},
        {"btnSplit_4", QT_TRANSLATE_NOOP("QPopupSplitDlg", "four split"), &QPopupSplitDlg::OnSplit_4},
        {"btnSplit_6", QT_TRANSLATE_NOOP("QPopupSplitDlg", "six split"), &QPopupSplitDlg::OnSplit_6},
        {"btnSplit_8", QT_TRANSLATE_NOOP("QPopupSplitDlg", "eight split"), &QPopupSplitDlg::OnSplit_8},
        {"btnSplit_9", QT_TRANSLATE_NOOP("QPopupSplitDlg", "nine split"), &QPopupSplitDlg::OnSplit_9},
        {"btnSplit_16", QT_TRANSLATE_NOOP("QPopupSplitDlg", "sixteen split"), &QPopupSplitDlg::OnSplit_16},
        {"btnSplit_25", QT_TRANSLATE_NOOP("QPopupSplitDlg", "twenty-five split"), &QPopupSplitDlg::OnSplit_25},
        {"btnSplit_36", QT_TRANSLATE_NOOP("QPopupSplitDlg", "thirty-six split"), &QPopupSplitDlg::OnSplit_36},
        {"btnEdit", QT_TRANSLATE_NOOP("QPopupSplitDlg", "custom split"), &QPopupSplitDlg::OnEdit},
    };
    for (const Entry& e : entries) {
        QPushButton* button = AddButton(e.name, e.tip);
        verticalLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, e.slot);
    }

    setWindowFlags(Qt::Popup);
    setMinimumSize(50, 316);
    setMaximumSize(50, 316);
    setObjectName(QStringLiteral("QPopupSplitDlg"));
    // The skin file, when readable, stands in for the form's sheet (set once, so
    // that its qproperty values apply).
    QString sheet = QString::fromLatin1(kFormStyle);
    QCommon::ReadFileToString(QStringLiteral("skin/theme/") + QStringLiteral("QPlayBackCtrl") + QStringLiteral("/") +
                                  objectName() + QStringLiteral(".qss"),
                              sheet);
    setStyleSheet(sheet);
}

QPushButton* QPopupSplitDlg::AddButton(const char* name, const char* tip)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(30, 24);
    button->setMaximumSize(30, 24);
    button->setToolTip(QCoreApplication::translate(kContext, tip));
    m_buttons.append(button);
    return button;
}

QList<QPushButton*> QPopupSplitDlg::Buttons() const
{
    return m_buttons;
}

void QPopupSplitDlg::OnSplit_1()
{
    emit sgnOnNormalSplit(1);
}
void QPopupSplitDlg::OnSplit_4()
{
    emit sgnOnNormalSplit(4);
}
void QPopupSplitDlg::OnSplit_6()
{
    emit sgnOnNormalSplit(6);
}
void QPopupSplitDlg::OnSplit_8()
{
    emit sgnOnNormalSplit(8);
}
void QPopupSplitDlg::OnSplit_9()
{
    emit sgnOnNormalSplit(9);
}
void QPopupSplitDlg::OnSplit_16()
{
    emit sgnOnNormalSplit(16);
}
void QPopupSplitDlg::OnSplit_25()
{
    emit sgnOnNormalSplit(25);
}
void QPopupSplitDlg::OnSplit_36()
{
    emit sgnOnNormalSplit(36);
}
void QPopupSplitDlg::OnEdit()
{
    emit sgnCustomSplitClicked();
}

} // namespace Wyn
