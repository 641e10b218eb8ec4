#pragma once
// The talk module's widgets as the tests reach them: by their object names in
// the module's form.
#include <QLatin1String>
#include <QList>
#include <QStandardItemModel>
#include <QTableView>
#include <QLabel>
#include <QWidget>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"

namespace talktest {

// The module's one widget of that kind and object name; null when missing or not one.
template <class T>
T* Named(const QWidget* module, const char* name)
{
    if (!module)
        return nullptr;
    const QList<T*> all = module->findChildren<T*>(QLatin1String(name));
    return all.size() == 1 ? all.front() : nullptr;
}

inline QTableView* TableView(const QWidget* m)
{
    return Named<QTableView>(m, "m_pTableBCInfo");
}
// The model of the broadcast table.
inline QStandardItemModel* TableModel(const QWidget* m)
{
    QTableView* view = TableView(m);
    return view ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
}
inline QLabel* ResultLabel(const QWidget* m)
{
    return Named<QLabel>(m, "m_labelResult");
}
inline Wyn::QTalkMonitorBar* Bar(const QWidget* m)
{
    return Named<Wyn::QTalkMonitorBar>(m, "QTalkMonitorBar");
}
inline Wyn::QTalkMonitorRightPartWnd* RightBar(const QWidget* m)
{
    if (!m)
        return nullptr;
    const QList<Wyn::QTalkMonitorRightPartWnd*> all = m->findChildren<Wyn::QTalkMonitorRightPartWnd*>();
    return all.size() == 1 ? all.front() : nullptr;
}
inline Wyn::QRealMonitorWnd* TalkWnd(const QWidget* m)
{
    return Named<Wyn::QRealMonitorWnd>(m, "m_pSoundTalkMonitor");
}
inline Wyn::QRealMonitorWnd* BroadcastWnd(const QWidget* m)
{
    return Named<Wyn::QRealMonitorWnd>(m, "m_pBroadCastMonitor");
}
inline Wyn::QDeviceTreeWnd* TalkTree(const QWidget* m)
{
    return Named<Wyn::QDeviceTreeWnd>(m, "m_pTalkTreeWnd");
}
inline Wyn::QDeviceTreeWnd* BroadcastTree(const QWidget* m)
{
    return Named<Wyn::QDeviceTreeWnd>(m, "m_pBCTreeWnd");
}
inline Wyn::QDeviceTreeWnd* FavTree(const QWidget* m)
{
    return Named<Wyn::QDeviceTreeWnd>(m, "m_pFavTreeWnd");
}

} // namespace talktest
