#pragma once
// The strip of controls below every live view: split choices, aspect ratio,
// full screen, sharing, TV wall, saving the windows as a task, and a small
// player of monitor tasks and projects.
#include <functional>

#include <QRect>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Wyn {

class ITaskComponent;
class LiveSplitState;
class LiveTaskRunner;
class QRealMonitorCtrl;
class QSliderX;

class QRealMonitorBar : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorBar(QWidget* parent = nullptr);
    ~QRealMonitorBar() override;

    // The module, its task runner and its split state; the bar drives tasks through the runner.
    void SetOwner(QRealMonitorCtrl* owner, LiveTaskRunner* tasks, LiveSplitState* splits)
    {
        m_pOwner = owner;
        m_pTasks = tasks;
        m_pSplits = splits;
    }
    // Where the bar's message boxes go (the module's prompts); without one the bar shows its own box.
    void SetMessageSink(std::function<void(const QString&)> sink) { m_showMessage = std::move(sink); }
    LiveTaskRunner* Tasks() const { return m_pTasks; }
    LiveSplitState* Splits() const { return m_pSplits; }
    int SetTaskComponent(ITaskComponent* task);
    int ReloadTaskList();
    void OnTaskNotify(int nTaskId, int nType);
    void OnProjNotify(QString strProjName, int nType);
    void StopCurrent();
    void ShowSplitNum(int nSplitNum);
    int GetSplitSliderPos() const;
    void ConnectSplitSlider(bool on);
    void SetControlsEnabled(bool on);
    void HideTaskControls();
    void HideTvWallControls();
    QRect GetSplitGroupGeometry() const;
    void UpdateTaskButtons(bool running, bool paused);

    // Slider position 0-10 and its number of windows; -1 for others.
    static int SplitOfPosition(int pos);
    static int PositionOfSplit(int split);

    bool IsTaskRunning() const { return m_bTaskRunning; }
    bool IsTaskPaused() const { return m_bTaskPaused; }
    bool IsProjRunning() const { return m_bProjRunning; }
    bool IsProjPaused() const { return m_bProjPaused; }
    QComboBox* TaskCombo() const { return m_pCombo; }
    QPushButton* StartButton() const { return m_pBtnStart; }
    QSliderX* SplitSlider() const { return m_pSlider; }

signals:
    void sgnOnCurrentTaskChanged(int nIndex);
    void sgnOnCurrentProjChanged(QString strProjName);
    void sgnDoFullScreen();
    void sgnOnSplitValueChanged(int nValue);
    void sgnOnCurrentIndexChanged(int nIndex);
    void sgnShareVideo();
    void sgnCustomSplit();
    void sgnRealPlaySliderChange();
    void sgnBtnTVWallClicked();
    void sgnBtnSaveTaskClicked();

public slots:
    void OnSplitValueChanged(int pos);
    void OnFourSpliteClicked();
    void OnMaxSpliteClicked();
    void OnCurrentTaskChanged(int nIndex);
    void OnCustomSplitClicked();
    void OnStopVideoTask();
    void OnStartVideoTask();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Message box with an OK button.
    virtual void ShowMessage(const QString& text);

private:
    bool IsProjEmpty(const QString& name);
    QString ProjGoneNotice(const QString& name) const;
    void ShowTip(int pos);
    int FindTaskItem(int id) const;
    int FindProjItem(const QString& name) const;

    ITaskComponent* m_pTask = nullptr;
    bool m_bTaskRunning = false;
    bool m_bTaskPaused = false;
    bool m_bProjRunning = false;
    bool m_bProjPaused = false;
    QLabel* m_pTip = nullptr;
    QRealMonitorCtrl* m_pOwner = nullptr;
    std::function<void(const QString&)> m_showMessage;
    LiveTaskRunner* m_pTasks = nullptr;
    LiveSplitState* m_pSplits = nullptr;
    int m_nLastIndex = -1;
    QMetaObject::Connection m_sliderConnection;

    QGroupBox* m_pGroupBk = nullptr;
    QGroupBox* m_pGroupStart = nullptr;
    QGroupBox* m_pGroupSlip = nullptr;
    QGroupBox* m_pGroupTV = nullptr;
    QPushButton* m_pBtnSaveTask = nullptr;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pBtnStart = nullptr;
    QPushButton* m_pBtnOverTask = nullptr;
    QPushButton* m_pBtnMinSlip = nullptr;
    QSliderX* m_pSlider = nullptr;
    QPushButton* m_pBtnMaxSlip = nullptr;
    QPushButton* m_pBtnCustom = nullptr;
    QComboBox* m_pCmbScale = nullptr;
    QPushButton* m_pBtnFullScreen = nullptr;
    QPushButton* m_pBtnShare = nullptr;
    QPushButton* m_pBtnTVWall = nullptr;
};

} // namespace Wyn
