#pragma once
// The task editor's widgets as the tests reach them: by their object names in
// the editor's form, or as the one child of their kind the editor owns.
#include <QLatin1String>
#include <QList>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QWidget>

#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/WaitingWidget.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"

namespace tvwalltest {

// The editor's one widget of that kind and object name in the editor's own
// window (its dialogs reuse names of the form); null when missing or not one.
template <class T>
T* Named(const QWidget* editor, const char* name)
{
    if (!editor)
        return nullptr;
    T* found = nullptr;
    for (T* w : editor->findChildren<T*>(QLatin1String(name))) {
        if (w->window() != editor->window())
            continue;
        if (found)
            return nullptr;
        found = w;
    }
    return found;
}

// The editor's one direct child of that kind; null when there is none or more than one.
template <class T>
T* OnlyChild(const QWidget* editor)
{
    if (!editor)
        return nullptr;
    const QList<T*> all = editor->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    return all.size() == 1 ? all.front() : nullptr;
}

inline Wyn::QGraphicConfigWnd* Canvas(const QWidget* e)
{
    return Named<Wyn::QGraphicConfigWnd>(e, "m_pWndGraphicConfig");
}
inline Wyn::QTVMatrixTableView* TableView(const QWidget* e)
{
    return Named<Wyn::QTVMatrixTableView>(e, "m_tableViewVideo");
}
inline QStandardItemModel* Model(const QWidget* e)
{
    Wyn::QTVMatrixTableView* view = TableView(e);
    return view ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
}
inline Wyn::QDeviceTreeWnd* TempTree(const QWidget* e)
{
    return Named<Wyn::QDeviceTreeWnd>(e, "m_pTemTree");
}
// The tree the editor works on: the one of the tree page its mode shows.
inline Wyn::QDeviceTreeWnd* Tree(const QWidget* e)
{
    auto* stack = Named<QStackedWidget>(e, "stackedWidget");
    QWidget* page = stack ? stack->currentWidget() : nullptr;
    if (!page)
        return nullptr;
    const QList<Wyn::QDeviceTreeWnd*> trees = page->findChildren<Wyn::QDeviceTreeWnd*>();
    return trees.size() == 1 ? trees.front() : nullptr;
}
// The tree's own right-click action (display and sorting), the first the editor made.
inline Wyn::QDevTreeRClickAction* TreeRClick(const QWidget* e)
{
    return e ? e->findChildren<Wyn::QDevTreeRClickAction*>(QString(), Qt::FindDirectChildrenOnly).value(0) : nullptr;
}
// The preview menu of a channel in the tree.
inline QMenu* TreeMenu(const QWidget* e)
{
    return e ? e->findChild<QMenu*>(QStringLiteral("m_pWndMenu"), Qt::FindDirectChildrenOnly) : nullptr;
}
inline QWidget* WndBk(const QWidget* e)
{
    return Named<QWidget>(e, "wgtWndBk");
}
inline Wyn::QTVPushButton* WallListButton(const QWidget* e)
{
    return Named<Wyn::QTVPushButton>(e, "m_btnTVWallList");
}
inline Wyn::QTVPushButton* TaskListButton(const QWidget* e)
{
    return Named<Wyn::QTVPushButton>(e, "m_btnTVTaskList");
}
inline QPushButton* SaveButton(const QWidget* e)
{
    return Named<QPushButton>(e, "m_btnSaveTask");
}
inline QPushButton* PlanButton(const QWidget* e)
{
    return Named<QPushButton>(e, "m_btnTvPlan");
}
inline QPushButton* ModelLineButton(const QWidget* e)
{
    return Named<QPushButton>(e, "m_btnModelLine");
}
inline QPushButton* MatrixButton(const QWidget* e)
{
    return Named<QPushButton>(e, "m_btnMatrix");
}
inline QCheckBox* StartBox(const QWidget* e)
{
    return Named<QCheckBox>(e, "m_btnStart");
}
inline QPushButton* EyeButton(const QWidget* e)
{
    return Named<QPushButton>(e, "m_btnEye");
}
inline Wyn::QRealMonitorWnd* Preview(const QWidget* e)
{
    return Named<Wyn::QRealMonitorWnd>(e, "m_pRealMonitorWnd");
}
inline Wyn::QListShowArea* ListArea(const QWidget* e)
{
    return OnlyChild<Wyn::QListShowArea>(e);
}
inline Wyn::QEyeControlDlg* EyeDlg(const QWidget* e)
{
    return OnlyChild<Wyn::QEyeControlDlg>(e);
}
inline Wyn::QNotifyDlg* NotifyDlg(const QWidget* e)
{
    return OnlyChild<Wyn::QNotifyDlg>(e);
}
inline Wyn::QTVWallScreenSwitchDlg* ScreenSwitchDlg(const QWidget* e)
{
    return OnlyChild<Wyn::QTVWallScreenSwitchDlg>(e);
}
inline Wyn::QSetMatrixPlanDlg* PlanDlg(const QWidget* e)
{
    return OnlyChild<Wyn::QSetMatrixPlanDlg>(e);
}
// The preview's title-bar buttons, wherever the preview keeps them in the editor.
inline Wyn::QTaskMonitorBtnMgr* PreviewButtons(const QWidget* e)
{
    if (!e)
        return nullptr;
    const QList<Wyn::QTaskMonitorBtnMgr*> all = e->findChildren<Wyn::QTaskMonitorBtnMgr*>();
    return all.size() == 1 ? all.front() : nullptr;
}
// The busy indicator of a task being fetched: a child of the editor's parent.
inline Wyn::WaitingWidget* BusyIndicator(const QWidget* e)
{
    return e ? OnlyChild<Wyn::WaitingWidget>(e->parentWidget() ? e->parentWidget() : e) : nullptr;
}
// The batch popup the header opens over a column of the channel table: 3
// stay time, 4 stream type, 5 OSD, 8 delete; null for the other columns.
inline QWidget* BatchPopup(const QWidget* e, int column)
{
    switch (column) {
    case 3: return OnlyChild<Wyn::QMultiDealWithTV>(e);
    case 4: return OnlyChild<::QMultiSetStreamTypeDlgTV>(e);
    case 5: return OnlyChild<Wyn::QMulitSetOsdEnableDlg>(e);
    case 8: return OnlyChild<Wyn::QMultiDeleteTV>(e);
    default: return nullptr;
    }
}

} // namespace tvwalltest
