// Widget tree of the PTZ panel.
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

namespace {
QPushButton* PadButton(QWidget* parent, const char* name, int x, int y)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 20, 18);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* LensButton(QWidget* parent, QVBoxLayout* layout, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(24);
    b->setMaximumSize(24, 24);
    b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}

QWidget* LensColumn(QWidget* parent, const char* name, QVBoxLayout** layout)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedWidth(24);
    *layout = new QVBoxLayout(w);
    (*layout)->setSpacing(6);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return w;
}

// A page holding one centred button.
QPushButton* ButtonPage(QStackedWidget* stack, QWidget** page, const char* pageName, const char* buttonName,
                        bool square)
{
    *page = new QWidget();
    (*page)->setObjectName(QLatin1String(pageName));
    auto* layout = new QHBoxLayout(*page);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* b = new QPushButton(*page);
    b->setObjectName(QLatin1String(buttonName));
    if (square)
        b->setFixedSize(24, 24);
    else
        b->setMinimumSize(90, 23);
    layout->addStretch();
    layout->addWidget(b, 0, Qt::AlignTop);
    layout->addStretch();
    stack->addWidget(*page);
    return b;
}
} // namespace

void Ui_QPtzCtrl::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("QPtzCtrl"));
    panel->resize(215, 369);
    verticalLayout_17 = new QVBoxLayout(panel);
    verticalLayout_17->setObjectName(QStringLiteral("verticalLayout_17"));
    verticalLayout_17->setSpacing(0);
    verticalLayout_17->setContentsMargins(0, 0, 0, 0);

    wgtTop = new QWidget(panel);
    wgtTop->setObjectName(QStringLiteral("wgtTop"));
    verticalLayout_7 = new QVBoxLayout(wgtTop);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(3);
    verticalLayout_7->setContentsMargins(5, 9, 5, 0);

    // Pad, lock box and mouse box.
    widget_25 = new QWidget(wgtTop);
    widget_25->setObjectName(QStringLiteral("widget_25"));
    auto* row25 = new QHBoxLayout(widget_25);
    row25->setContentsMargins(0, 0, 0, 0);
    row25->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    widget_26 = new QWidget(widget_25);
    widget_26->setObjectName(QStringLiteral("widget_26"));
    widget_26->setMinimumSize(170, 130);
    widget_26->setFixedHeight(130);
    row25->addWidget(widget_26);
    row25->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));

    wgtCircleBg = new QWidget(widget_26);
    wgtCircleBg->setObjectName(QStringLiteral("wgtCircleBg"));
    wgtCircleBg->setGeometry(23, 2, 126, 126);
    wgtCircleBg->setFixedSize(126, 126);
    wgtCircleBg->setAttribute(Qt::WA_StyledBackground, true);
    m_btnUp = PadButton(wgtCircleBg, "m_btnUp", 52, 10);
    m_btnDown = PadButton(wgtCircleBg, "m_btnDown", 52, 100);
    m_btnLeft = PadButton(wgtCircleBg, "m_btnLeft", 6, 55);
    m_btnRight = PadButton(wgtCircleBg, "m_btnRight", 98, 55);
    m_btnNorthWest = PadButton(wgtCircleBg, "m_btnNorthWest", 20, 26);
    m_btnNorthEast = PadButton(wgtCircleBg, "m_btnNorthEast", 85, 25);
    m_btnSouthWest = PadButton(wgtCircleBg, "m_btnSouthWest", 20, 84);
    m_btnSouthEast = PadButton(wgtCircleBg, "m_btnSouthEast", 85, 85);
    m_btnCenter = new QCheckBox(wgtCircleBg);
    m_btnCenter->setObjectName(QStringLiteral("m_btnCenter"));
    m_btnCenter->setGeometry(41, 43, 42, 42);
    m_btnCenter->setFocusPolicy(Qt::NoFocus);

    m_btnLock = new QCheckBox(widget_26);
    m_btnLock->setObjectName(QStringLiteral("m_btnLock"));
    m_btnLock->setGeometry(2, 0, 18, 28);
    m_btnLock->setFocusPolicy(Qt::NoFocus);
    m_btnMouse = new QCheckBox(widget_26);
    m_btnMouse->setObjectName(QStringLiteral("m_btnMouse"));
    m_btnMouse->setGeometry(150, 2, 18, 27);
    m_btnMouse->setMinimumSize(14, 27);
    m_btnMouse->setFocusPolicy(Qt::NoFocus);
    verticalLayout_7->addWidget(widget_25);

    // Zoom, focus and iris pairs.
    widget_5 = new QWidget(wgtTop);
    widget_5->setObjectName(QStringLiteral("widget_5"));
    widget_5->setMinimumHeight(63);
    auto* horizontalLayout_2 = new QHBoxLayout(widget_5);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(20, 4, 20, 4);
    QVBoxLayout* col = nullptr;
    widget_3 = LensColumn(widget_5, "widget_3", &col);
    m_btnScale1 = LensButton(widget_3, col, "m_btnScale1");
    m_btnScale2 = LensButton(widget_3, col, "m_btnScale2");
    widget_4 = LensColumn(widget_5, "widget_4", &col);
    m_btnFocusUp = LensButton(widget_4, col, "m_btnFocusUp");
    m_btnFocusDown = LensButton(widget_4, col, "m_btnFocusDown");
    widget_6 = LensColumn(widget_5, "widget_6", &col);
    m_btnApertureUp = LensButton(widget_6, col, "m_btnApertureUp");
    m_btnApertureDown = LensButton(widget_6, col, "m_btnApertureDown");
    horizontalLayout_2->addWidget(widget_3);
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(widget_4);
    horizontalLayout_2->addStretch();
    horizontalLayout_2->addWidget(widget_6);
    verticalLayout_7->addWidget(widget_5);

    // More-functions toggle.
    widget_30 = new QWidget(wgtTop);
    widget_30->setObjectName(QStringLiteral("widget_30"));
    auto* row30 = new QHBoxLayout(widget_30);
    row30->setContentsMargins(0, 0, 0, 0);
    row30->setSpacing(2);
    btnMoreFunEx = new QPushButton(widget_30);
    btnMoreFunEx->setObjectName(QStringLiteral("btnMoreFunEx"));
    btnMoreFunEx->setFixedHeight(18);
    btnMoreFunEx->setFocusPolicy(Qt::NoFocus);
    btnMoreFun = new QPushButton(widget_30);
    btnMoreFun->setObjectName(QStringLiteral("btnMoreFun"));
    btnMoreFun->setFixedSize(16, 16);
    btnMoreFun->setFocusPolicy(Qt::NoFocus);
    row30->addStretch();
    row30->addWidget(btnMoreFunEx);
    row30->addWidget(btnMoreFun);
    row30->addStretch();
    verticalLayout_7->addWidget(widget_30);

    // More-functions area.
    wgtMoreFun = new QWidget(wgtTop);
    wgtMoreFun->setObjectName(QStringLiteral("wgtMoreFun"));
    verticalLayout_8 = new QVBoxLayout(wgtMoreFun);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout_8->setSpacing(4);
    verticalLayout_8->setContentsMargins(0, 2, 0, 0);
    line = new QWidget(wgtMoreFun);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground, true);
    verticalLayout_8->addWidget(line);
    auto* stepRow = new QHBoxLayout();
    stepRow->setContentsMargins(6, 0, 6, 0);
    label_5 = new QLabel(wgtMoreFun);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setMaximumWidth(50);
    m_btnPTZSlider = new QSlider(Qt::Horizontal, wgtMoreFun);
    m_btnPTZSlider->setObjectName(QStringLiteral("m_btnPTZSlider"));
    m_btnPTZSlider->setFixedSize(110, 21);
    m_btnPTZSlider->setRange(1, 8);
    m_btnPTZSlider->setPageStep(1);
    m_btnPTZSlider->setValue(4);
    m_btnPTZSlider->setAttribute(Qt::WA_Hover, true);
    stepRow->addWidget(label_5);
    stepRow->addStretch();
    stepRow->addWidget(m_btnPTZSlider);
    verticalLayout_8->addLayout(stepRow);

    widget_24 = new QWidget(wgtMoreFun);
    widget_24->setObjectName(QStringLiteral("widget_24"));
    widget_24->setFixedHeight(82);
    verticalLayout_16 = new QVBoxLayout(widget_24);
    verticalLayout_16->setObjectName(QStringLiteral("verticalLayout_16"));
    verticalLayout_16->setSpacing(2);
    verticalLayout_16->setContentsMargins(1, 4, 1, 0);
    cmbPtzOptions = new QSkinCombox(widget_24);
    cmbPtzOptions->setObjectName(QStringLiteral("cmbPtzOptions"));
    cmbPtzOptions->setFixedHeight(23);
    verticalLayout_16->addWidget(cmbPtzOptions);
    stkPtzOpt = new QStackedWidget(widget_24);
    stkPtzOpt->setObjectName(QStringLiteral("stkPtzOpt"));
    verticalLayout_16->addWidget(stkPtzOpt);
    verticalLayout_8->addWidget(widget_24);
    verticalLayout_7->addWidget(wgtMoreFun);
    verticalLayout_7->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The eleven pages.
    pgPrePoint = new QWidget();
    pgPrePoint->setObjectName(QStringLiteral("pgPrePoint"));
    auto* l0 = new QVBoxLayout(pgPrePoint);
    l0->setContentsMargins(0, 0, 0, 0);
    m_pPrepointTabwndDlg = new QPresetposTabwndDlg(pgPrePoint);
    m_pPrepointTabwndDlg->setObjectName(QStringLiteral("m_pPrepointTabwndDlg"));
    l0->addWidget(m_pPrepointTabwndDlg);
    stkPtzOpt->addWidget(pgPrePoint);

    pgCruise = new QWidget();
    pgCruise->setObjectName(QStringLiteral("pgCruise"));
    auto* l1 = new QVBoxLayout(pgCruise);
    l1->setContentsMargins(0, 0, 0, 0);
    m_pCruiseTabwndDlg = new QCruiseTabwndDlg(pgCruise);
    m_pCruiseTabwndDlg->setObjectName(QStringLiteral("m_pCruiseTabwndDlg"));
    l1->addWidget(m_pCruiseTabwndDlg);
    stkPtzOpt->addWidget(pgCruise);

    m_btnLight = ButtonPage(stkPtzOpt, &pgLight, "pgLight", "m_btnLight", true);
    m_btnRainBrush = ButtonPage(stkPtzOpt, &pgRainbrush, "pgRainbrush", "m_btnRainBrush", true);
    m_btnPtzMenu = ButtonPage(stkPtzOpt, &pgPtzmenu, "pgPtzmenu", "m_btnPtzMenu", false);
    m_btnAutoRotate = ButtonPage(stkPtzOpt, &pgAutorotate, "pgAutorotate", "m_btnAutoRotate", false);
    m_btnAssistOne = ButtonPage(stkPtzOpt, &pgAssistone, "pgAssistone", "m_btnAssistOne", false);
    m_btnAssistTwo = ButtonPage(stkPtzOpt, &pgAssisttwo, "pgAssisttwo", "m_btnAssistTwo", false);
    m_btnInfrared = ButtonPage(stkPtzOpt, &pgInfrared, "pgInfrared", "m_btnInfrared", false);

    pgLinescan = new QWidget();
    pgLinescan->setObjectName(QStringLiteral("pgLinescan"));
    auto* l9 = new QHBoxLayout(pgLinescan);
    l9->setContentsMargins(0, 4, 0, 0);
    m_btnSetLeftBorder = new QPushButton(pgLinescan);
    m_btnSetLeftBorder->setObjectName(QStringLiteral("m_btnSetLeftBorder"));
    m_btnSetLeftBorder->setFixedSize(24, 24);
    m_btnSetRightBorder = new QPushButton(pgLinescan);
    m_btnSetRightBorder->setObjectName(QStringLiteral("m_btnSetRightBorder"));
    m_btnSetRightBorder->setFixedSize(24, 24);
    m_btnAssisStopStart = new QPushButton(pgLinescan);
    m_btnAssisStopStart->setObjectName(QStringLiteral("m_btnAssisStopStart"));
    m_btnAssisStopStart->setFixedSize(24, 24);
    l9->addStretch();
    l9->addWidget(m_btnSetLeftBorder, 0, Qt::AlignTop);
    l9->addSpacing(12);
    l9->addWidget(m_btnSetRightBorder, 0, Qt::AlignTop);
    l9->addSpacing(12);
    l9->addWidget(m_btnAssisStopStart, 0, Qt::AlignTop);
    l9->addStretch();
    stkPtzOpt->addWidget(pgLinescan);

    pgCruisetrace = new QWidget();
    pgCruisetrace->setObjectName(QStringLiteral("pgCruisetrace"));
    auto* l10 = new QHBoxLayout(pgCruisetrace);
    l10->setContentsMargins(0, 4, 0, 0);
    l10->setSpacing(4);
    m_cbTrackNum = new QSkinCombox(pgCruisetrace);
    m_cbTrackNum->setObjectName(QStringLiteral("m_cbTrackNum"));
    m_cbTrackNum->setFixedHeight(23);
    m_btnAssistSetTrack = new QPushButton(pgCruisetrace);
    m_btnAssistSetTrack->setObjectName(QStringLiteral("m_btnAssistSetTrack"));
    m_btnAssistSetTrack->setFixedHeight(23);
    m_btnAssisStopRun = new QPushButton(pgCruisetrace);
    m_btnAssisStopRun->setObjectName(QStringLiteral("m_btnAssisStopRun"));
    m_btnAssisStopRun->setFixedHeight(23);
    l10->addWidget(m_cbTrackNum, 1, Qt::AlignTop);
    l10->addWidget(m_btnAssistSetTrack, 0, Qt::AlignTop);
    l10->addWidget(m_btnAssisStopRun, 0, Qt::AlignTop);
    stkPtzOpt->addWidget(pgCruisetrace);

    verticalLayout_17->addWidget(wgtTop);
    retranslateUi(panel);
    stkPtzOpt->setCurrentIndex(9);
}

QString Ui_QPtzCtrl::BaseStyleSheet()
{
    return QStringLiteral("QCheckBox#m_btnCenter, QCheckBox#m_btnLock, QCheckBox#m_btnMouse { spacing: 0px; }"
                          "QCheckBox#m_btnCenter::indicator { width: 42px; height: 42px; }"
                          "QCheckBox#m_btnLock::indicator { width: 18px; height: 28px; }"
                          "QCheckBox#m_btnMouse::indicator { width: 18px; height: 27px; }");
}

QString Ui_QPtzCtrl::PlainStyleSheet()
{
    return QStringLiteral(
        "QCheckBox#m_btnCenter::indicator, QCheckBox#m_btnLock::indicator, QCheckBox#m_btnMouse::indicator"
        " { border: 1px solid #6b7584; background-color: #2d3643; }"
        "QCheckBox#m_btnCenter::indicator { border-radius: 21px; }"
        "QCheckBox#m_btnCenter::indicator:checked, QCheckBox#m_btnLock::indicator:checked,"
        " QCheckBox#m_btnMouse::indicator:checked { background-color: #3b82c4; }"
        "QCheckBox#m_btnCenter::indicator:disabled, QCheckBox#m_btnLock::indicator:disabled,"
        " QCheckBox#m_btnMouse::indicator:disabled { border-color: #3d4552; background-color: #1d232c; }"
        "QWidget#wgtCircleBg QPushButton, QWidget#widget_5 QPushButton"
        " { border: 1px solid #6b7584; background-color: #2d3643; }"
        "QWidget#wgtCircleBg QPushButton:pressed, QWidget#widget_5 QPushButton:pressed"
        " { background-color: #3b82c4; }"
        "QWidget#wgtCircleBg QPushButton:disabled, QWidget#widget_5 QPushButton:disabled"
        " { border-color: #3d4552; background-color: #1d232c; }");
}

void Ui_QPtzCtrl::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("QPtzCtrl", "QPtzCtrl"));
    btnMoreFunEx->setText(QCoreApplication::translate("QPtzCtrl", "more fun"));
    label_5->setText(QCoreApplication::translate("QPtzCtrl", "step"));
    m_btnPtzMenu->setText(QCoreApplication::translate("QPtzCtrl", "ptzMenu"));
    m_btnAssistOne->setText(QCoreApplication::translate("QPtzCtrl", "AssistOne"));
    m_btnAssistTwo->setText(QCoreApplication::translate("QPtzCtrl", "AssistTwo"));
    m_btnInfrared->setText(QCoreApplication::translate("QPtzCtrl", "Infrared"));
    m_btnAssistSetTrack->setText(QCoreApplication::translate("QPtzCtrl", "set"));
    m_btnAssisStopRun->setText(QCoreApplication::translate("QPtzCtrl", "excute"));
}

} // namespace Wyn
