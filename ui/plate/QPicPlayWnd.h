#pragma once
// The picture bay grid: cells bound to checkpoint channels, each showing the
// pictures of the latest car of its channel.
#include <list>
#include <map>
#include <string>

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "components/Common/Subscription.h"
#include "qbx/DMutex.h"
#include "ui/plate/BayWndInfo.h"
#include "ui/plate/QImageNotify.h"

namespace Wyn {

class IANPRMonitorComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class ICCarPicInfo;
class QANPRListener;
class QANPRPicPlayMenu;
class QANPRPicPlayMenuCmd;
class QNotifyDlg;
class QPicViewWnd;
class QSmartWnd;

class QPicPlayWnd : public QWidget {
    Q_OBJECT
public:
    explicit QPicPlayWnd(QWidget* parent = nullptr);
    ~QPicPlayWnd() override;

    int SetComponents(IANPRMonitorComponent* anpr, IDeviceInfoComponent* deviceInfo, IPicAccessComponent* picAccess);
    int UnInit();
    void SetPicPath(const QString& folder);
    QString PicPath() const { return m_picPath; }
    static bool MakeDir(const QString& path, bool create);
    int SetSplitNum(int count);
    int GetSplitNum() const;
    int GetFocusBay() const;
    int SetFocusBay(int cell);
    int ShowDefaultPicture(int cell);
    void ShowWndText(int cell, const QString& text);
    int OpenBay(const char* channelId, const char* channelName);
    int CheckBayChannel(const char* channelId);
    int CloseBay(int cell);
    int CloseBayByCameraId(const char* channelId);
    int CloseAllBays();
    void SaveOpenBays(std::list<BayReopenInfo>& out);
    int SaveAndCloseAllBays();
    int AddReopenInfo(const BayReopenInfo& entry);
    int ReopenBay(const BayReopenInfo& entry);
    void ClearReopenList() { m_reopen.clear(); }
    const std::list<BayReopenInfo>& ReopenList() const { return m_reopen; }
    // The channel id a bay shows: empty, or false, when the cell holds none.
    std::string GetBayCameraId(int cell);
    bool GetBayCameraId(int cell, std::string& channelId);
    void SetHostMode(int mode) { m_hostMode = mode; }
    int HostMode() const { return m_hostMode; }
    void SetFullScreenFlag(bool on) { m_fullScreen = on; }
    bool FullScreenFlag() const { return m_fullScreen; }
    QPicViewWnd* DetailDialog() const { return m_detail; }

    // Reactions to device, status and rights changes.
    int OnChangeDevice(const char* deviceId, int operation);
    int OnChangeStatus(const char* deviceId, int nodeType);
    int OnBayDevStatusNotify();
    int OnChangeGrant();
    int FindBayByCameraId(const char* channelId);
    int FindBayBySession(int session, BayWndInfo* copy);
    bool IsBayOpen(int cell);
    BayWndInfo* GetBayInfo(int cell);
    int AddBayInfo(BayWndInfo* bay);
    void RemoveBayInfo(int cell);
    void RemoveAllBayInfo();
    int GetNextFreeBay(int from);
    bool IsFailed(int cell) const { return m_failed.count(cell) != 0; }
    bool Wrapped() const { return m_wrapped; }
    void ClearWrapped() { m_wrapped = false; }
    static QString GetMonitorResultText(int result);

    void StoreCarPicInfo(int number, ICCarPicInfo* record);
    ICCarPicInfo* GetCarPicInfo(int number);
    void ReleaseAllCarPicInfo();
    // A new pixmap for each decoded image, in order.
    static void MakePixmapList(const QImageNotify& images, QList<QPixmap*>& pixmaps);
    // A pixmap for each stored picture that has bytes and decodes.
    static void LoadPixmapList(const std::list<ANPR_PIC_DATA>& pictures, QList<QPixmap*>& pixmaps);
    int SetBayPixmaps(int cell, const QList<QPixmap*>& pixmaps);
    int SaveBayPictures();
    // The focus bay's, or every bay's channel ids, for sharing with other users.
    int ShareCurrentBay();
    int ShareAllBays();
    QString EmapAddress() const { return m_emapAddress; }
    int EmapPort() const { return m_emapPort; }

    QSmartWnd* Cells() const { return m_cells; }
    QANPRListener* Listener() const { return m_listener; }
    // The bay menu, made at the first right click.
    QANPRPicPlayMenu* BayMenu() const { return m_menu; }
    // The last notice shown (saving and sharing).
    QString LastNotice() const { return m_lastNotice; }

signals:
    void sgnUpdateList(int);
    void sgnKeyPressed(QKeyEvent*);
    void sgnUpdateWndPic(int, int, QImageNotifyPtr);
    void sgnClearWnd(int Wndno);
    void sgnTreeItemDrag(void* DragWnd, void* DragItem);
    void sgnSetWndPic(int wndno);
    void sgnWndScaleChanged(int nIndex);
    void sgnWndClicked(int nId, int xPos, int yPos);
    void sgnDevGrantChg();
    void sgnFindCarInfo(QString carNum, int nPlateColor);
    void sgnOpenANPRUserNotifyDlg(QStringList strChannelIdList);
    void sgnNotifyChangeFlushState();

public slots:
    long OnGetANPRMonitorResult(int result, long sessionid, long callbackstate);
    long OnCloseANPRMonitorResult(int result, long sessionid, long callbackstate);
    long OnPushANPRDataToCtrl(int sessionid, const char* cameraid, void* pCarInfo, QImageNotifyPtr imageNotify);
    long OnANPRMonitorRtpState(int result, long sessionid, long callbackstate);
    long OnPCSClose(int result);
    long OnPCSLogin(int result);
    long OnDpalarmNotify(void* pDpalarmInfo);
    long OnWantedNotify(void* pWantedInfo);
    long OnGetEmapIpAddress(void* pIpStr, int iPort);
    void UpdateWndPics(int iPicIndex, int iSessionId, QImageNotifyPtr imageNotify);
    int OnClick(int nId, int xPos, int yPos);
    int OnRBtnClick(int nId, int xPos, int yPos);
    int OnLDblClick(int nId, int xPos, int yPos, int eShowMode);
    void OnDevGrantChanged();
    void OnWndSwitched(int nIdStart, int nIdStop);
    void ClearWnd(int wndNo);
    void ReUpdateWndPic(int nWndNo);
    void OnWndScaleChanged(int nIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Notice(const QString& text, bool success = false);
    void Message(const QString& text);
    // The bay's catalogue row for one saved picture: updated when the file is known, else added.
    void SavePictureRow(const BayWndInfo& bay, const QString& fullName, int length, int64_t time);

    QNotifyDlg* m_notify = nullptr;
    QANPRPicPlayMenu* m_menu = nullptr;
    QANPRPicPlayMenuCmd* m_menuCmd = nullptr;
    QPicViewWnd* m_detail = nullptr;
    std::list<BayReopenInfo> m_reopen;
    int m_hostMode = 0;
    bool m_fullScreen = false;
    QString m_emapAddress;
    int m_emapPort = 0;
    QList<QPixmap*> m_pixmaps;
    IANPRMonitorComponent* m_anpr = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IPicAccessComponent* m_picAccess = nullptr;
    QANPRListener* m_listener = nullptr;
    QSmartWnd* m_cells = nullptr;
    std::map<int, BayWndInfo*> m_bays;
    qbx::DMutex m_bayLock;
    std::map<int, void*> m_failed;
    std::map<int, ICCarPicInfo*> m_records;
    qbx::DMutex m_recordLock;
    QString m_picPath;
    bool m_wrapped = false;
    QString m_lastNotice;
    Subscription m_listening; // m_listener's, with m_anpr
};

} // namespace Wyn
