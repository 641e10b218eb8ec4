#pragma once
// The talk module's form: the talk and broadcast pages with their video grids,
// the broadcast table, the right-hand column with the three trees, and the
// bar, with the object names the style sheets and the tests know.
class QLabel;
class QStackedWidget;
class QTableView;
class QWidget;

namespace Wyn {

class QDeviceTreeWnd;
class QRealMonitorWnd;
class QTalkMonitorBar;
class QTalkMonitorRightPartWnd;

class TalkForm {
public:
    // Builds the form into owner (692 x 489, its layout, object name and built-in style sheet).
    void Build(QWidget* owner);

    QStackedWidget* m_pStkSoundtaskBroadcast = nullptr;
    QStackedWidget* m_pStkTreeWnds = nullptr;
    QWidget* m_pPgSoundtask = nullptr;
    QWidget* m_pPgBroadcast = nullptr;
    QWidget* m_pPgTreeTalk = nullptr;
    QWidget* m_pPgTreeBC = nullptr;
    QWidget* m_pPgTreeFav = nullptr;
    QRealMonitorWnd* m_pSoundTalkMonitor = nullptr;
    QRealMonitorWnd* m_pBroadCastMonitor = nullptr;
    QTalkMonitorBar* m_pBar = nullptr;
    QTalkMonitorRightPartWnd* m_pRightBarWnd = nullptr;
    QDeviceTreeWnd* m_pBCTreeWnd = nullptr;
    QDeviceTreeWnd* m_pTalkTreeWnd = nullptr;
    QDeviceTreeWnd* m_pFavTreeWnd = nullptr;
    QTableView* m_pTableBCInfo = nullptr;
    QLabel* m_labelResult = nullptr;
    QLabel* m_pBCListBtn = nullptr;
};

} // namespace Wyn
