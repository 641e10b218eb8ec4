#pragma once
// Drawing area of one TV wall: one screen widget per screen at the screen's
// place, the current screen and its selected window, the window operations
// sent to the wall while online, and the content of the task being edited.
#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "components/Task/TVWallTaskRecords.h"

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;
class ITVMatrixTaskComponent;
class QCommonScreenDlg;

struct TVWallCheckedScreen {
    int screenId = 0;
    int wndId = -1;
    int deviceType = 0;
    bool combined = false;
};

struct TVWallCell {
    float left = 0, top = 0, width = 0, height = 0;
};

class QGraphicConfigWnd : public QWidget {
    Q_OBJECT
public:
    explicit QGraphicConfigWnd(QWidget* parent = nullptr);
    ~QGraphicConfigWnd() override;

    // Percent rectangle of the wall to pixels of a canvas of that size.
    static QRect PercentToRect(int width, int height, float left, float top, float w, float h);
    // Cell i of n windows in a rows x cols grid (1 x 1: the fixed layouts).
    static void CalcLayoutCell(int n, int i, int rows, int cols, QRect& rect, TVWallCell* cell);

    void SetMode(int mode) { m_mode = mode; }
    int Mode() const { return m_mode; }
    int SetComponents(ITVMatrixTaskComponent* task, IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz);
    void ClearComponents();
    void SetTVWallId(int wallId) { m_wallId = wallId; }
    void SetOnlineMode(bool online);
    bool IsOnline() const { return m_online; }
    int LoadTVWallScreens();
    void ClearScreens();
    QCommonScreenDlg* FindScreenDlg(int screenId) const;
    void SelectScreenWindow(int screenId, int wndIndex);
    void SelectFirstBoundScreen();
    int SelectWindowAtPoint(const QPoint& p);
    void NotifyScreenClick();
    int GetCurSelWnd(int* screenId, int* wndIndex) const;
    int GetCurWndName(QString* key, QString* name) const;
    int GetCurScreenDecoderId(std::string* id) const;
    int GetSplitNum(int screenId) const;
    int GetMaxOpenWndNum(int screenId) const;
    int GetMaxSplitNum(int screenId) const;
    int HasScreenDecoder(int screenId) const;
    bool IsSplitScreen(int screenId) const;
    void SetOperatorMode(bool on);
    void SetAllChecked(bool on);
    void SetAllTaskStart(bool on);
    void StartOrStopAll(bool start, bool all);
    void GetCheckedScreens(std::vector<TVWallCheckedScreen>* out) const;
    void UpdateScreenState(const std::string& decoderId, unsigned char state, unsigned char online);
    void ToggleScreenSwitch(int screenId);
    void SwitchAllScreens(int state);
    int AddFrame(bool add);
    bool GetWndFrameState(int screenId, int wnd) const;
    int CurScreen() const { return m_nCurScreenNo; }
    const QString& SelectedKey() const { return m_selectedKey; }
    int SlotsInUse() const { return m_slotsInUse; }
    QCommonScreenDlg* Slot(int i) const { return m_slots.value(i); }

    // Window operations.
    void SetOpenGrid(int rows, int cols);
    int CreateNewWindow(int count, int screenId, bool moveEnabled);
    void OpenFullScreenWindow(QCommonScreenDlg* screen, bool send);
    void OpenDefaultWindows();
    void SplitScreen(int count, int screenId);
    void ClearWndChannels(int screenId, int wndIndex);
    void UpdateWndChnlNum(int screenId, int wndIndex);
    void UpdateCurWndChnlNum();

    // Task content.
    void ClearTask();
    int LoadTask(int taskId);
    int SaveTaskToComponent();
    void CollectTaskInto(TVWallScreenWndMap* out);
    void SendScreenTask(int screenId, int wndIndex);
    int AddChannelToCurWnd(const TVWallChannel_t& channel);
    void AppendWndChannels(int screenId, int wndIndex, const std::vector<TVWallChannel_t>& list);
    void CopyCurWndChannels(std::vector<TVWallChannel_t>* out);
    int GetChannel(int index, TVWallChannel_t* out);
    int RemoveChannel(int index);
    int MoveChannelsUp(const std::vector<int>& rows);
    int MoveChannelsDown(const std::vector<int>& rows);
    int SetChannelStreamType(int index, int type);
    int SetChannelStayTime(int index, int seconds);
    int SetChannelPreset(int index, int preset);
    int SetChannelOsdEnable(int index, bool on);
    int SetChannelOsdText(int index, const QString& text);
    bool GetChannelOsdEnable(int index);
    // False when a channel of a chosen window cannot take the type.
    bool SetAllStreamType(int type, bool* selectedTouched, bool all);
    void SetAllStayTime(int seconds, bool* selectedTouched, bool all);
    int CheckBindChannel(const std::string& deviceId, int deviceType);
    // Drops channels whose device the device information does not know.
    void SortDevice(TVWallWndChannelMap& windows);
    // Channels of a device, or (null) those no longer in the organisation.
    int RemoveChnlFromTaskWnd(const char* deviceId);
    int RemoveSingleChnlFromTaskWnd(const TVWallWndChannelMap::value_type& entry);
    // Names of every bound channel read again; vanished channels removed.
    int ChannelModify(const char* deviceId);
    const TVWallWndChannelMap& TaskWindows() const { return m_taskWnds; }
    const TVWallScreenMap& Screens() const { return m_screens; }

    // Online only: sends screen operation kind for the window with its parameter.
    void SendScreenOper(int wnd, int parameter, int kind, int screenId);

signals:
    void SgnReloadCurWndConfig();
    void SgnUpdateDivision(int splitCount);
    void SgnAcceptDropEvent(void* pDragWnd, void* pDragItem);
    void SgnOnScreenClick(int deviceType, bool combined);
    void SgnClearSingleScreen(int nScreenId);
    void sgnOnTaskStartOrStop(bool start, int wallId, int screenId, int wndId);
    void sgnOpenWndChange();
    void sgnLockBtnChange(bool btnStatus);

public slots:
    void OnSelectScreen(int nScreenId, int nWndId);
    void OnChildWndClose(int nScreenId, int nWndId);
    void OnWndSizeChanged(int nScreenId, int nWndId);
    void OnWndZOrderChanged(int nScreenId, int nWndId);
    void OnClearSingleScreen(int nScreenId, bool bHint);
    void OnChildWndOpen_4(int nScreenId, int nChildId, int nOpenNum);
    void OnSplitScreenMaxChanged(int nScreenId, int nChildWndId, bool bMaxed);
    void OnTaskStartOrStop(int nScreenId, int nChildId, bool bStart);
    void OnChildWndSound(int nScreenId, int nWndId, bool on);
    void OnCheckDialogLockClick(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCommonScreenDlg* AddScreen();
    void SetScreenSubRects(QCommonScreenDlg* screen, const TVWallScreenCfg& info);
    void ShowLimitMessage(QCommonScreenDlg* screen);
    int SendWndOper(int kind, int screenId, int wnd, float left, float top, float width, float height);
    std::vector<TVWallChannel_t>& CurList();
    // Whether the window of key takes part in a bulk change: all, its own
    // check box (open windows) or its screen's (split screens).
    bool TakesPart(const std::string& key, bool all, int* screenId, int* wnd);
    bool InCurList(int index);
    void AfterCurListChange();

    bool m_online = false;
    int m_mode = 0;
    int m_wallId = -1;
    int m_nCurScreenNo = 0;
    int m_slotsInUse = 0;
    QString m_selectedKey;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITVMatrixTaskComponent* m_task = nullptr;
    IPtzComponent* m_ptz = nullptr;
    TVWallScreenMap m_screens;
    TVWallScreenWndMap m_taskScreens;
    TVWallWndChannelMap m_taskWnds;
    QMap<int, QCommonScreenDlg*> m_slots;
    int m_openRows = 1;
    int m_openCols = 1;
};

} // namespace Wyn
