#pragma once
// The control the page embeds: twelve methods and five events; everything
// else is forwarded to the module hub.
#include <QString>
#include <QWidget>

#include "axserver/QAxBindable.h"

class WynData;
class systemInfo;

class TolvaOcxQt : public QWidget, public QAxBindable {
    Q_OBJECT
public:
    explicit TolvaOcxQt(QWidget* parent = nullptr);
    ~TolvaOcxQt() override;

    // Values of switchMenu: what the page is asked to show.
    enum PageEvent {
        PAGE_EVENT_CMS_LOST = -2, // the central server was lost: the console logs in again (READY follows)
        PAGE_EVENT_READY = -1,    // the login is complete: the console is ready
        PAGE_EVENT_LIVE_VIEW = 0,
        PAGE_EVENT_PLATE = 2,
        PAGE_EVENT_MAP = 3,
        PAGE_EVENT_ALARM_CENTRE = 6,
    };

    // Asks the page to switch its menu or tab (a PageEvent).
    void EmitSgnToWeb(int nCallWeb);
    WynData* Hub() const { return m_hub; }

public slots:
    QString GetVersion();
    void Login(QString strServiceIP, int nServicePort, QString strUserName, QString strUserPassword,
               QString strLanguage);
    void Logout(int nFlags = 0);
    void UiMainCall(int nCallType, QString strExternData);
    void BayLinkRecord(QString InfoStr);
    void CloseAlarmSound();
    void OnCloseCtrl(int nCloseType);
    void SetNetFlag(int nFlag);
    void SwitchTagPage(int nTagPageFlag);
    void CallTvWall(QString strChannelID);
    void OpenVideoWindows(QString strChannelID, int nPosX, int nPosY);
    void CloseAllVideoWindows();

signals:
    void switchMenu(int nCallType);
    void OnNotifyLogout();
    void EnbaleAlarmSound();
    void UpdateAlarmCount(int count);
    void UpLoadPicInfo(QString strInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();

    QString m_appPath;
    WynData* m_hub = nullptr;
    systemInfo* m_systemInfo = nullptr;
};
