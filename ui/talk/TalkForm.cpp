#include "ui/talk/TalkForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/TextWidth.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"

namespace Wyn {

namespace {

QWidget* Page(QStackedWidget* stack, const char* name, const char* layoutName)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(page);
    l->setObjectName(QLatin1String(layoutName));
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    stack->addWidget(page);
    return page;
}

QVBoxLayout* VBox(QWidget* w, const char* name, int spacing = 0)
{
    auto* l = new QVBoxLayout(w);
    l->setObjectName(QLatin1String(name));
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

const char kFormStyle[] =
    "QWidget, QDialog { background: transparent; }\n"
    "#wgtTreeTop { border-image: url(skin/theme/QTalkMonitorCtrl/tree_border.png) 15 15 15 15; border-width: 15px; }\n"
    "QTableView { color: #000000; background: #C3C9D5; border: 1px solid #7F9DB9; selection-background-color: "
    "#316AC5; gridline-color: #ECE9D8; alternate-background-color: red; }\n"
    "QTableView::item:selected { color: white; background: #316AC5; }\n"
    "QHeaderView { border: none; border-bottom: 1px solid #FFFFFF; background: #C3C9D5; }\n"
    "QHeaderView::section { background: #C3C9D5; color: black; padding: 0px; height: 24px; border: none; "
    "border-bottom: 1px solid #5C6576; border-right: 1px solid #AEB5C5; }\n"
    "QTableView QPushButton { color: black; border: 1px solid #566174; background: qlineargradient(x1:0, y1:0, x2:0, "
    "y2:1, stop:0 #FDFDFD, stop:1 #B0B7C6); }\n"
    "QTableView QPushButton:hover { color: white; border: 1px solid #0654AD; background: qlineargradient(x1:0, y1:0, "
    "x2:0, y2:1, stop:0 #4F9BF1, stop:1 #0451A9); }\n"
    "QTableView QPushButton:pressed { color: white; border: 1px solid #317FD8; background: qlineargradient(x1:0, "
    "y1:0, x2:0, y2:1, stop:0 #024FA7, stop:1 #4C99EF); }\n";

} // namespace

void TalkForm::Build(QWidget* owner)
{
    owner->setObjectName(QStringLiteral("QTalkMonitorCtrl"));
    owner->resize(692, 489);
    owner->setStyleSheet(QLatin1String(kFormStyle));
    auto* top = VBox(owner, "verticalLayout_10");
    auto* widget4 = new QWidget(owner);
    widget4->setObjectName(QStringLiteral("widget_4"));
    auto* row = new QHBoxLayout(widget4);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pStkSoundtaskBroadcast = new QStackedWidget(widget4);
    m_pStkSoundtaskBroadcast->setObjectName(QStringLiteral("stkSoundtaskBroadcast"));
    m_pPgSoundtask = Page(m_pStkSoundtaskBroadcast, "pgSoundtask", "verticalLayout_3");
    auto* talkBox = new QWidget(m_pPgSoundtask);
    talkBox->setObjectName(QStringLiteral("widget"));
    auto* talkCol = VBox(talkBox, "verticalLayout");
    m_pSoundTalkMonitor = new QRealMonitorWnd(talkBox);
    m_pSoundTalkMonitor->setObjectName(QStringLiteral("m_pSoundTalkMonitor"));
    talkCol->addWidget(m_pSoundTalkMonitor);
    auto* widget6 = new QWidget(talkBox);
    widget6->setObjectName(QStringLiteral("widget_6"));
    widget6->setFixedHeight(20);
    auto* l12 = VBox(widget6, "verticalLayout_12");
    l12->setContentsMargins(10, 0, 0, 0);
    m_labelResult = new QLabel(QStringLiteral("TextLabel"), widget6);
    m_labelResult->setObjectName(QStringLiteral("m_labelResult"));
    m_labelResult->setFixedHeight(20);
    l12->addWidget(m_labelResult);
    talkCol->addWidget(widget6);
    m_pPgSoundtask->layout()->addWidget(talkBox);

    m_pPgBroadcast = Page(m_pStkSoundtaskBroadcast, "pgBroadcast", "verticalLayout_4");
    auto* widget2 = new QWidget(m_pPgBroadcast);
    widget2->setObjectName(QStringLiteral("widget_2"));
    auto* bcCol = VBox(widget2, "verticalLayout_2", 6);
    m_pBroadCastMonitor = new QRealMonitorWnd(widget2);
    m_pBroadCastMonitor->setObjectName(QStringLiteral("m_pBroadCastMonitor"));
    bcCol->addWidget(m_pBroadCastMonitor);
    auto* widget5 = new QWidget(widget2);
    widget5->setObjectName(QStringLiteral("widget_5"));
    widget5->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* l8 = VBox(widget5, "verticalLayout_8");
    l8->setContentsMargins(10, 0, 0, 0);
    m_pBCListBtn = new QLabel(widget5);
    m_pBCListBtn->setObjectName(QStringLiteral("m_pBCListBtn"));
    m_pBCListBtn->setFixedHeight(20);
    TextWidth::AtLeast(m_pBCListBtn, 98);
    l8->addWidget(m_pBCListBtn);
    bcCol->addWidget(widget5);
    m_pTableBCInfo = new QTableView(widget2);
    m_pTableBCInfo->setObjectName(QStringLiteral("m_pTableBCInfo"));
    m_pTableBCInfo->setFixedHeight(200);
    m_pTableBCInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bcCol->addWidget(m_pTableBCInfo);
    m_pPgBroadcast->layout()->addWidget(widget2);
    m_pStkSoundtaskBroadcast->setCurrentIndex(0);
    row->addWidget(m_pStkSoundtaskBroadcast);

    auto* widget3 = new QWidget(widget4);
    widget3->setObjectName(QStringLiteral("widget_3"));
    widget3->setFixedWidth(190);
    widget3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* l9 = VBox(widget3, "verticalLayout_9", 11);
    l9->setContentsMargins(2, 0, 0, 3);
    m_pRightBarWnd = new QTalkMonitorRightPartWnd(widget3);
    m_pRightBarWnd->setFixedHeight(30);
    l9->addWidget(m_pRightBarWnd);
    auto* treeTop = new QWidget(widget3);
    treeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    auto* l11 = VBox(treeTop, "verticalLayout_11");
    m_pStkTreeWnds = new QStackedWidget(treeTop);
    m_pStkTreeWnds->setObjectName(QStringLiteral("stkTreeWnds"));
    m_pPgTreeTalk = Page(m_pStkTreeWnds, "pgTreeWndTalk", "verticalLayout_7");
    m_pPgTreeBC = Page(m_pStkTreeWnds, "pgTreeWndBC", "verticalLayout_5");
    m_pPgTreeFav = Page(m_pStkTreeWnds, "pgTreeWndFav", "verticalLayout_6");
    m_pTalkTreeWnd = new QDeviceTreeWndOrg(m_pPgTreeTalk);
    m_pTalkTreeWnd->setObjectName(QStringLiteral("m_pTalkTreeWnd"));
    m_pBCTreeWnd = new QDeviceTreeWndOrg(m_pPgTreeBC);
    m_pBCTreeWnd->setObjectName(QStringLiteral("m_pBCTreeWnd"));
    m_pFavTreeWnd = new QDeviceTreeWndFav(m_pPgTreeFav);
    m_pFavTreeWnd->setObjectName(QStringLiteral("m_pFavTreeWnd"));
    m_pPgTreeTalk->layout()->addWidget(m_pTalkTreeWnd);
    m_pPgTreeBC->layout()->addWidget(m_pBCTreeWnd);
    m_pPgTreeFav->layout()->addWidget(m_pFavTreeWnd);
    for (QDeviceTreeWnd* t : {m_pTalkTreeWnd, m_pBCTreeWnd, m_pFavTreeWnd})
        t->setFixedWidth(190);
    l11->addWidget(m_pStkTreeWnds);
    l9->addWidget(treeTop);
    row->addWidget(widget3);
    top->addWidget(widget4);

    m_pBar = new QTalkMonitorBar(owner);
    m_pBar->setFixedHeight(80);
    m_pBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    top->addWidget(m_pBar);
}

} // namespace Wyn
