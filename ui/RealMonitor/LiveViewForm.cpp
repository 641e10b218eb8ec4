#include "ui/RealMonitor/LiveViewForm.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kRightBarWidth = 186;

QWidget* Page(QStackedWidget* stack, const char* name)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stack->addWidget(page);
    return page;
}
} // namespace

void LiveViewForm::Build(QWidget* owner)
{
    owner->resize(771, 584);
    owner->setWindowTitle(QCoreApplication::translate("QRealMonitorCtrl", "QrealMonitorCtrl"));
    auto* root = new QVBoxLayout(owner);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setContentsMargins(1, 0, 1, 1);
    root->setSpacing(0);
    auto* wgtRoot = new QWidget(owner);
    wgtRoot->setObjectName(QStringLiteral("wgtRoot"));
    root->addWidget(wgtRoot);
    auto* rootLayout = new QVBoxLayout(wgtRoot);
    rootLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);

    top = new QWidget(wgtRoot);
    top->setObjectName(QStringLiteral("wgtTop"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    topLayout->setContentsMargins(0, 0, 2, 0);
    topLayout->setSpacing(0);
    rootLayout->addWidget(top, 1);

    playerWidget = new QWidget(top);
    playerWidget->setObjectName(QStringLiteral("m_pPlayerWidget"));
    auto* playerLayout = new QHBoxLayout(playerWidget);
    playerLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    playerLayout->setContentsMargins(0, 0, 0, 0);
    playerLayout->setSpacing(0);
    playerWnd = new QRealMonitorWnd(playerWidget, 0);
    playerWnd->setObjectName(QStringLiteral("m_pPlayerWnd"));
    playerLayout->addWidget(playerWnd);

    topLayout->addWidget(playerWidget);

    rightBar = new QWidget(top);
    rightBar->setObjectName(QStringLiteral("wgtRightBar"));
    rightBar->setFixedWidth(kRightBarWidth);
    auto* right = new QVBoxLayout(rightBar);
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->setContentsMargins(2, 0, 0, 3);
    right->setSpacing(0);
    topLayout->addWidget(rightBar);

    auto* stkTreePtz = new QStackedWidget(rightBar);
    stkTreePtz->setObjectName(QStringLiteral("stkTreePtz"));
    right->addWidget(stkTreePtz);
    QWidget* pgTree = Page(stkTreePtz, "pgTree");
    pgTree->layout()->setObjectName(QStringLiteral("verticalLayout_6"));

    auto* radios = new QWidget(pgTree);
    radios->setObjectName(QStringLiteral("widget_3"));
    auto* radioLayout = new QHBoxLayout(radios);
    radioLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    radioLayout->setSpacing(6);
    radioLayout->setContentsMargins(5, 0, 0, 0);
    auto* group = new QButtonGroup(owner);
    group->setObjectName(QStringLiteral("buttonGroup"));
    orgRadio = new QRadioButton(QCoreApplication::translate("QRealMonitorCtrl", "org"), radios);
    orgRadio->setObjectName(QStringLiteral("pOrgRadioBtn"));
    // 47 wide, or what a longer translation needs.
    TextWidth::AtLeast(orgRadio, 47);
    orgRadio->setChecked(true);
    favRadio = new QRadioButton(QCoreApplication::translate("QRealMonitorCtrl", "fav"), radios);
    favRadio->setObjectName(QStringLiteral("pFavRadioBtn"));
    favRadio->setFixedWidth(62);
    hisRadio = new QRadioButton(QCoreApplication::translate("QRealMonitorCtrl", "history"), radios);
    hisRadio->setObjectName(QStringLiteral("pHisRadioBtn"));
    // The column's 186 px may cut the third radio's text.
    hisRadio->setToolTip(hisRadio->text());
    for (QRadioButton* b : {orgRadio, favRadio, hisRadio}) {
        group->addButton(b);
        radioLayout->addWidget(b);
    }
    pgTree->layout()->addWidget(radios);

    stkTrees = new QStackedWidget(pgTree);
    stkTrees->setObjectName(QStringLiteral("stkTrees"));
    QWidget* pgDev = Page(stkTrees, "pgTreeDev");
    QWidget* pgFav = Page(stkTrees, "pgTreeFav");
    QWidget* pgHis = Page(stkTrees, "pgTreeHis");
    auto* org = new QDeviceTreeWndOrg(pgDev);
    org->setObjectName(QStringLiteral("m_pTreeWnd"));
    pgDev->layout()->addWidget(org);
    auto* fav = new QDeviceTreeWndFav(pgFav);
    fav->setObjectName(QStringLiteral("m_pFavTreeWnd"));
    pgFav->layout()->addWidget(fav);
    auto* his = new QDeviceTreeWndHistory(pgHis);
    his->setObjectName(QStringLiteral("m_pHisTreeWnd"));
    pgHis->layout()->addWidget(his);
    pgTree->layout()->addWidget(stkTrees);

    cameraFun = new QWidget(pgTree);
    cameraFun->setObjectName(QStringLiteral("wgtCameraFun"));
    auto* funLayout = new QHBoxLayout(cameraFun);
    funLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    funLayout->setContentsMargins(0, 2, 0, 0);
    funLayout->setSpacing(0);
    stkCameraFun = new QStackedWidget(cameraFun);
    stkCameraFun->setObjectName(QStringLiteral("stkCameraFun"));
    funLayout->addWidget(stkCameraFun);
    struct {
        const char* page;
        const char* panel;
    } pages[] = {{"pgPtz", "m_pPtzCtrl"}, {"pgFishEye", "m_pFishEyeCtrl"}, {"pgFocusControl", "m_pFocusControlCtrl"}};
    for (const auto& p : pages) {
        QWidget* page = Page(stkCameraFun, p.page);
        QWidget* panel = nullptr;
        if (&p == &pages[0])
            panel = new QPtzCtrl(page);
        else if (&p == &pages[1])
            panel = new QFishEyeCtrl(page);
        else
            panel = new QFocusControlCtrl(page);
        panel->setObjectName(QLatin1String(p.panel));
        page->layout()->addWidget(panel);
    }
    pgTree->layout()->addWidget(cameraFun);

    bar = new QRealMonitorBar(wgtRoot);
    bar->setObjectName(QStringLiteral("m_pBar"));
    bar->setFixedHeight(60);
    rootLayout->addWidget(bar);

    owner->setStyleSheet(QStringLiteral("QRadioButton { spacing: 8px; }"
                                        "QRadioButton::indicator { width: 14px; height: 14px; }"
                                        "QRadioButton::indicator { border: 1px solid #6b7584; border-radius: 7px;"
                                        " background-color: #161b22; }"
                                        "QRadioButton::indicator:checked { border-color: #3b82c4;"
                                        " background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
                                        " stop:0 #3b82c4, stop:0.55 #3b82c4, stop:0.65 #161b22); }"
                                        "QStackedWidget { background: transparent; }"));
}

} // namespace Wyn
