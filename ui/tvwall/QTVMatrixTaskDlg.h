#pragma once
// Task dialog of the TV-wall task widget: the usable walls, the chosen wall's
// tasks, its screens and windows from the wall's layout, and the channels
// offered for binding to the selected window.
#include <string>
#include <vector>

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

namespace Wyn {

class IDeviceInfoComponent;
class ITVMatrixTaskComponent;
class QTVWallView;

class QTVMatrixTaskDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTVMatrixTaskDlg(QWidget* parent = nullptr);

    void Init(ITVMatrixTaskComponent* tvWall, IDeviceInfoComponent* deviceInfo);
    // Binds each channel to the windows from the selected one on; before the tree is
    // loaded the list is swapped into the pending list.
    void SetChannels(std::vector<std::string>& channels);
    // The request result of binding the channel to the selected window; -1 without one.
    int BoundChnlToWnd(const std::string& channelId);
    void SetTreeLoaded(bool loaded);
    const std::vector<std::string>& Pending() const { return m_pending; }
    // Asks the walls again (rights or groups changed).
    void RefreshWalls();
    void ShowChannelPanel(bool show);

    QComboBox* WallCombo() const { return m_pWalls; }
    QListWidget* TaskList() const { return m_pTasks; }
    QListWidget* ChannelList() const { return m_pChannels; }
    QTVWallView* WallView() const { return m_pView; }

signals:
    void sgnChannelPanelShow(bool shown);
    void sgnShowNotify(QString text);

public slots:
    void OnTaskNotify(int cmd, int result, int sequence, int wallId);
    void OnWallChanged(int index);

private:
    void OnPanelToggled(bool show);
    void FillWalls();
    void FillTasks();
    void FillScreens();
    void OfferChannels(const std::vector<std::string>& channels);
    int BindTo(int screenId, int wndId, const std::string& channelId);
    QString ChannelName(const std::string& channelId) const;

    ITVMatrixTaskComponent* m_pTvWall = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    bool m_bTreeLoaded = false;
    std::vector<std::string> m_pending;
    QComboBox* m_pWalls;
    QListWidget* m_pTasks;
    QTVWallView* m_pView;
    QWidget* m_pChannelPanel;
    QListWidget* m_pChannels;
    QPushButton* m_btnBind;
    QPushButton* m_btnPanel;
};

} // namespace Wyn
