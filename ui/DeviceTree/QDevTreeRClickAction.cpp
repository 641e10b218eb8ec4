#include "ui/DeviceTree/QDevTreeRClickAction.h"

#include <QGuiApplication>
#include <QCursor>
#include <QScreen>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/DeviceTree/ITreePlayGrid.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonText.h"
#include "model/ChannelInfo.h"

namespace Wyn {

QDevTreeRClickAction::QDevTreeRClickAction(QWidget* parent, QDevTreeMenu* menu)
    : QWndRClickAction(parent), m_pMenu(menu ? menu : new QDevTreeMenu(parent))
{
}

void QDevTreeRClickAction::SetTreeWnd(QDeviceTreeWnd* org, QDeviceTreeWnd* fav, QDeviceTreeWnd* history)
{
    m_pOrgTree = org;
    m_pFavTree = fav;
    m_pHisTree = history;
}

int QDevTreeRClickAction::SetPlayWnd(ITreePlayGrid* grid)
{
    if (!m_pPlayWnd)
        m_pPlayWnd = grid;
    return 0;
}

QAction* QDevTreeRClickAction::Add(QMenu* menu, const char* text, int command)
{
    QAction* a = menu->addAction(QObject::tr(text));
    a->setData(command);
    return a;
}

void QDevTreeRClickAction::AddDisplayMenu()
{
    const bool filter = m_pOrgTree->IsTypeFilterOn();
    QAction* title = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Show Title"), TMC_SHOW_TITLE);
    QAction* ip = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Show Ip"), TMC_SHOW_IP);
    title->setCheckable(true);
    ip->setCheckable(true);
    title->setVisible(filter);
    ip->setVisible(filter);
    if (filter)
        m_pMenu->addSeparator();
    QAction* up = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Sort Up"), TMC_SORT_UP);
    QAction* down = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Sort Down"), TMC_SORT_DOWN);
    QAction* plain = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Sort Default"), TMC_SORT_DEFAULT);
    for (QAction* a : {up, down, plain})
        a->setCheckable(true);
    if (filter)
        Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Hide Device"), TMC_HIDE_DEVICE);
    else
        Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Show Device"), TMC_SHOW_DEVICE);
    const bool byIp = m_pOrgTree->GetNameMode() != 0;
    ip->setChecked(byIp);
    title->setChecked(!byIp);
    const int sort = m_pOrgTree->GetSortMode();
    down->setChecked(sort == 1);
    up->setChecked(sort == 2);
    plain->setChecked(sort != 1 && sort != 2);
}

void QDevTreeRClickAction::AddStreamMenu(TreeItem* item)
{
    const bool online = item->GetStatus() & 0x1;
    const bool task = m_pPlayWnd->IsTaskRunning();
    const bool locked = m_pPlayWnd->IsStreamLocked();
    auto* sub = new QMenu(m_pMenu);
    QAction* entry = m_pMenu->addAction(QObject::tr("Exchange Stream"));
    entry->setObjectName(QStringLiteral("MENU_STREAM_TYPE"));
    entry->setMenu(sub);
    Add(sub, QT_TRANSLATE_NOOP("QObject", "Main Stream"), TMC_MAIN_STREAM)
        ->setObjectName(QStringLiteral("MENU_MAIN_STREAM"));
    QAction* assist = Add(sub, QT_TRANSLATE_NOOP("QObject", "Assist Stream"), TMC_ASSIST_STREAM);
    assist->setObjectName(QStringLiteral("MENU_ASSIST_STREAM"));
    QAction* third = Add(sub, QT_TRANSLATE_NOOP("QObject", "Third Stream"), TMC_THIRD_STREAM);
    third->setObjectName(QStringLiteral("MENU_THIRD_STREAM"));
    assist->setEnabled(!locked);
    third->setEnabled(!locked);
    entry->setEnabled(online && !task);
}

void QDevTreeRClickAction::AddDeviceMenu(TreeItem* item)
{
    if (item->GetStatus() == 0)
        return;
    QAction* a = Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Multi video preview"), TMC_MULTI_PREVIEW);
    a->setEnabled(!m_pPlayWnd->IsTaskRunning() && m_pOrgTree->HasEncoderUnit(m_strDevID));
}

namespace {

// The number of the screen that holds the point, the primary screen's when none does.
int screenNumber(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        if (screens.at(i)->geometry().contains(point))
            return i;
    return screens.indexOf(QGuiApplication::primaryScreen());
}

QRect screenGeometry(int number)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return number >= 0 && number < screens.size() ? screens.at(number)->geometry() : QRect();
}

} // namespace

bool QDevTreeRClickAction::BuildMenu(TreeItem* item, QWidget* treeWnd)
{
    m_pMenu->clear();
    if (!treeWnd || !item) {
        m_pCurItem = nullptr;
        return false;
    }
    m_pCurItem = item;
    if (item->IsTypeUnset())
        return false;
    if (item->IsVideoChannel()) {
        m_strCameraID = item->GetId();
    } else if (item->IsDevice()) {
        m_strDevID = item->GetId();
        m_strSZ = item->GetSn();
    }
    if (treeWnd == m_pOrgTree) {
        if (item->IsDepartment2()) {
            if (m_bDisplayMenu && !m_pOrgTree->IsSecondTreeShown())
                AddDisplayMenu();
        } else if (item->IsVideoChannel()) {
            if (m_pPlayWnd) {
                AddStreamMenu(item);
                Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Add to Favourite"), TMC_ADD_FAVOURITE);
            }
        } else if (item->IsDevice()) {
            if (m_bAlarmOutMenu)
                AddAlarmOutMenu(item);
            else if (m_pPlayWnd)
                AddDeviceMenu(item);
        }
    } else if (treeWnd == m_pFavTree) {
        const NodeTypeMask m = item->GetTypeMask();
        if (m.Test(KIND_FAV_ROOT)) {
            Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "New"), TMC_NEW);
        } else if (m.Test(KIND_FOLDER)) {
            Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "New"), TMC_NEW);
            Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Delete"), TMC_DELETE);
            m_pMenu->addSeparator();
            Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Rename"), TMC_RENAME);
        } else if (item->IsVideoChannel() && m_pPlayWnd) {
            AddStreamMenu(item);
        }
    } else if (treeWnd == m_pHisTree) {
        if (item->IsVideoChannel() && m_pPlayWnd) {
            AddStreamMenu(item);
            Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "Add to Favourite"), TMC_ADD_FAVOURITE);
        }
    }
    return !m_pMenu->isEmpty();
}

void QDevTreeRClickAction::OnDevTreeItemRc(TreeItem* item, QWidget* treeWnd)
{
    if (!BuildMenu(item, treeWnd))
        return;
    RunAction(m_pMenu->exec(QCursor::pos()));
}

void QDevTreeRClickAction::RunAction(QAction* chosen)
{
    if (!chosen || !chosen->data().isValid())
        return;
    const int command = chosen->data().toInt();
    if (command == TMC_ALARM_OPEN || command == TMC_ALARM_CLOSE) {
        if (auto* link = dynamic_cast<QAlarmLinkAction*>(chosen))
            emit sgnDoAlarmLinkAction(link->GetChannelId(), command == TMC_ALARM_OPEN);
        return;
    }
    RunCommand(command);
}

void QDevTreeRClickAction::AddAlarmOutMenu(TreeItem* device)
{
    IDeviceInfoComponent* info = m_pMenu->DeviceInfo();
    if (!info || !device)
        return;
    const QByteArray devId = device->GetId().toUtf8();
    const bool enabled = device->GetStatus() != 0;
    struct Output {
        std::string id;
        int unitType;
    };
    std::vector<Output> outputs;
    // Alarm outputs the user may drive, then the dynamic channels of an alarm-output kind,
    // both read by position (GetChnlInfoByIndex looks a channel up by its number).
    const int count = info->GetChnlCount(devId.constData(), 4, 0);
    for (int pos = 0; pos < count; ++pos) {
        AlarmOutChannelInfo c;
        if (info->GetChnlInfoByIndexEx(devId.constData(), 4, 0, pos, &c) == 0 &&
            info->IsRight(c.strChannelId.c_str(), Zqo::RIGHT_ALARM_OUT, Zqo::UNIT_ALARM_OUT))
            outputs.push_back({c.strChannelId, 4});
    }
    int units = 0;
    if (info->GetUnitCount(devId.constData(), 10, &units) == 0) {
        for (int u = 0; u < units; ++u) {
            const int n = info->GetChnlCount(devId.constData(), 10, u);
            for (int pos = 0; pos < n; ++pos) {
                DynChannelInfo c;
                if (info->GetChnlInfoByIndexEx(devId.constData(), 10, u, pos, &c) == 0 && c.nChannelType >= 1850 &&
                    c.nChannelType <= 1867)
                    outputs.push_back({c.strChannelId, 10});
            }
        }
    }
    const QFontMetrics metrics(m_pMenu->font());
    for (size_t i = 0; i < outputs.size() && i < 5; ++i) {
        // Read again by id; one that cannot be read still uses its place.
        AlarmOutChannelInfo out;
        DynChannelInfo dyn;
        const int read = outputs[i].unitType == 4 ? info->GetChnlInfo(outputs[i].id.c_str(), &out)
                                                  : info->GetChnlInfo(outputs[i].id.c_str(), &dyn);
        if (read != 0)
            continue;
        const ChannelInfo* c = outputs[i].unitType == 4 ? static_cast<const ChannelInfo*>(&out) : &dyn;
        QString label;
        QCommon::ElideTextRight(metrics, 120, QString::fromUtf8(c->strName.c_str()), label);
        QAction* entry = m_pMenu->addAction(label);
        auto* sub = new QMenu(m_pMenu);
        const QString channelId = QString::fromUtf8(c->strChannelId.c_str());
        auto* open = new QAlarmLinkAction(m_pMenu, channelId);
        open->setText(QObject::tr("Open"));
        open->setData(int(TMC_ALARM_OPEN));
        sub->addAction(open);
        if (c->nChannelType != 1850) {
            auto* close = new QAlarmLinkAction(m_pMenu, channelId);
            close->setText(QObject::tr("Close"));
            close->setData(int(TMC_ALARM_CLOSE));
            sub->addAction(close);
        }
        entry->setMenu(sub);
        entry->setEnabled(enabled);
    }
    if (outputs.size() > 5)
        Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "More..."), TMC_ALARM_MORE)->setEnabled(enabled);
    else if (outputs.empty())
        Add(m_pMenu, QT_TRANSLATE_NOOP("QObject", "No Alarm output chanel"), -1)->setEnabled(false);
}

void QDevTreeRClickAction::OpenFavouriteAdd()
{
    if (!m_pFavTree)
        return;
    if (!m_pFavAddWnd) {
        m_pFavAddWnd = new QFavouriteAddWnd(m_pFavTree);
        m_pFavAddWnd->SetFavouriteTree(m_pFavTree);
    }
    if (m_pFavAddWnd->SetChannelItems(m_vecFavItems) != 0)
        return;
    m_pFavAddWnd->FillFolders();
    const QRect screen = screenGeometry(screenNumber(QCursor::pos()));
    m_pFavAddWnd->move(screen.left() + screen.width() / 2 - m_pFavAddWnd->width() / 2,
                       screen.top() + screen.height() / 2 - m_pFavAddWnd->height() / 2);
    m_pFavAddWnd->show();
    m_pFavAddWnd->raise();
}

void QDevTreeRClickAction::RunCommand(int command)
{
    if (command >= TMC_SHOW_TITLE && command <= TMC_HIDE_DEVICE && !m_pOrgTree)
        return;
    if (command >= TMC_NEW && command <= TMC_RENAME && !m_pFavTree)
        return;
    switch (command) {
    case TMC_SHOW_TITLE: m_pOrgTree->SetNameMode(0); break;
    case TMC_SHOW_IP: m_pOrgTree->SetNameMode(1); break;
    case TMC_SORT_UP: m_pOrgTree->SetSortMode(2); break;
    case TMC_SORT_DOWN: m_pOrgTree->SetSortMode(1); break;
    case TMC_SORT_DEFAULT: m_pOrgTree->SetSortMode(0); break;
    case TMC_SHOW_DEVICE: m_pOrgTree->ReloadTree(true); break;
    case TMC_HIDE_DEVICE: m_pOrgTree->ReloadTree(false); break;
    case TMC_NEW:
        m_pFavTree->AddFavourite(NodeTypeMask::Bit(KIND_FOLDER), QObject::tr("New Directory"), QStringLiteral("0"), 0);
        break;
    case TMC_DELETE: m_pFavTree->DeleteItem(m_pFavTree->GetCurrentItem()); break;
    case TMC_RENAME:
        if (m_pCurItem)
            m_pFavTree->EditItem(m_pCurItem);
        break;
    case TMC_ADD_FAVOURITE: OpenFavouriteAdd(); break;
    case TMC_MAIN_STREAM: emit sgnExchangMainStream(m_strCameraID); break;
    case TMC_ASSIST_STREAM: emit sgnExchangAssistStream(m_strCameraID); break;
    case TMC_THIRD_STREAM: emit sgnExchangThirdStream(m_strCameraID); break;
    case TMC_MULTI_PREVIEW: emit sgnDeviceZeroEncode(m_strDevID); break;
    case TMC_ALARM_MORE: emit sgnAlarmLinkActionMore(m_strDevID); break;
    default: break;
    }
}

} // namespace Wyn
