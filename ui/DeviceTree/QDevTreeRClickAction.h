#pragma once
// The right-click menu of the tree windows: built by window and node kind at
// each right-click; each entry carries its command number as its data.
#include <QMenu>
#include <vector>

#include "ui/common/QWndRClickAction.h"

namespace Wyn {

class QDeviceTreeWnd;
class TreeItem;
class ITreePlayGrid;
class QFavouriteAddWnd;

class IDeviceInfoComponent;

class QDevTreeMenu : public QMenu {
public:
    explicit QDevTreeMenu(QWidget* parent) : QMenu(parent) {}
    void SetDeviceInfo(IDeviceInfoComponent* info) { m_pDeviceInfo = info; }
    IDeviceInfoComponent* DeviceInfo() const { return m_pDeviceInfo; }

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

// An entry of the alarm-output menu: opens or closes one alarm output.
class QAlarmLinkAction : public QAction {
public:
    QAlarmLinkAction(QObject* parent, const QString& channelId) : QAction(parent), m_strChannelId(channelId) {}
    QString GetChannelId() const { return m_strChannelId; }

private:
    QString m_strChannelId;
};

enum TreeMenuCommand {
    TMC_SHOW_TITLE = 0,
    TMC_SHOW_IP = 1,
    TMC_SORT_UP = 2,
    TMC_SORT_DOWN = 3,
    TMC_SORT_DEFAULT = 4,
    TMC_SHOW_DEVICE = 5,
    TMC_HIDE_DEVICE = 6,
    TMC_NEW = 7,
    TMC_DELETE = 8,
    TMC_RENAME = 9,
    TMC_ADD_FAVOURITE = 13,
    TMC_MAIN_STREAM = 14,
    TMC_ASSIST_STREAM = 15,
    TMC_THIRD_STREAM = 16,
    TMC_MULTI_PREVIEW = 18,
    TMC_ALARM_OPEN = 35,
    TMC_ALARM_CLOSE = 36,
    TMC_ALARM_MORE = 37,
};

class QDevTreeRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    QDevTreeRClickAction(QWidget* parent, QDevTreeMenu* menu);

    void SetTreeWnd(QDeviceTreeWnd* org, QDeviceTreeWnd* fav, QDeviceTreeWnd* history);
    int SetPlayWnd(ITreePlayGrid* grid);
    void SetFavouriteItems(std::vector<TreeItem*> items) { m_vecFavItems = std::move(items); }
    void SetDisplayMenuEnabled(bool on) { m_bDisplayMenu = on; }
    // Devices of the organisation tree then get the alarm-output menu.
    void SetAlarmOutMenuEnabled(bool on) { m_bAlarmOutMenu = on; }
    // The alarm query's tree: the alarm-link entries (the same alarm-output menu).
    void SetAlarmLinkMode(bool on) { m_bAlarmOutMenu = on; }
    void SetDeviceInfoComponent(IDeviceInfoComponent* info) override { m_pMenu->SetDeviceInfo(info); }
    QDevTreeMenu* Menu() const { return m_pMenu; }
    QFavouriteAddWnd* FavouriteAddWnd() const { return m_pFavAddWnd; }

    // Builds the menu for a right-click; false when it stays empty.
    bool BuildMenu(TreeItem* item, QWidget* treeWnd);
    // Carries out a chosen entry.
    void RunCommand(int command);
    // Carries out a chosen entry: its command, with its channel for the alarm outputs.
    void RunAction(QAction* chosen);
    int DoAction(int, int, int) override { return 0; }

public slots:
    void OnDevTreeItemRc(Wyn::TreeItem* item, QWidget* treeWnd);

signals:
    void sgnExchangMainStream(QString strCameraID);
    void sgnExchangAssistStream(QString strCameraID);
    void sgnExchangThirdStream(QString strCameraID);
    // Device commands asked by the tree's host; no entry of this menu emits them.
    void sgnShowSysConfig(QString strDevID);
    void sgnShowChnlInfo(QString strCameraID);
    void sgnDeviceReboot(QString strDevID, QString strSZ);
    void sgnOpenManualKinescope(QString strDevID, QString strSZ);
    void sgnCloseManualKinescope(QString strDevID, QString strSZ);
    void sgnOpenDeviceContral(QString strDevID, QString strSZ);
    void sgnCloseDeviceContral(QString strDevID, QString strSZ);
    void sgnDeviceAlarmReset(QString strDevID, QString strSZ);
    void sgnDeviceInfoQuery(QString strDevID, QString strSZ);
    void sgnDeviceStatusQuery(QString strDevID, QString strSZ);
    void sgnDeviceZeroEncode(QString strDevID);
    void sgnDirSearch(QString strCoding);
    void sgnChannelRepare(QString strCamID);
    void sgnShowDevIvsCfgDlg(QString strDevId);
    void sgnShowChnlIvsCfgDlg(QString strCameraId);
    void sgnSetDecoderDeviceReboot(QString strDevId);
    void sgnDecoderDeviceInfoQuery(QString strDevId);
    void sgnDecoderDeviceStatusQuery(QString strDevId);
    void sgnDoAlarmLinkAction(QString strChlId, bool bOpen);
    void sgnAlarmLinkActionMore(QString strDevId);

private:
    QAction* Add(QMenu* menu, const char* text, int command);
    void AddDisplayMenu();
    void AddStreamMenu(TreeItem* item);
    void AddDeviceMenu(TreeItem* item);
    void AddAlarmOutMenu(TreeItem* device);
    void OpenFavouriteAdd();

    QDevTreeMenu* m_pMenu;
    QDeviceTreeWnd* m_pOrgTree = nullptr;
    QDeviceTreeWnd* m_pFavTree = nullptr;
    QDeviceTreeWnd* m_pHisTree = nullptr;
    TreeItem* m_pCurItem = nullptr;
    ITreePlayGrid* m_pPlayWnd = nullptr;
    std::vector<TreeItem*> m_vecFavItems;
    QString m_strCameraID;
    QString m_strDevID;
    QString m_strSZ;
    QFavouriteAddWnd* m_pFavAddWnd = nullptr;
    bool m_bDisplayMenu = true;
    bool m_bAlarmOutMenu = false;
};

} // namespace Wyn
