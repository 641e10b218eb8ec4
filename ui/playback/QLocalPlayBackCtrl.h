#pragma once
// The local-file playback module: a frameless 850 x 600 dialog with a
// one-cell play window, the recording's information, the list of files
// played, a position slider and the control bar in its local-file layout.
// The render component plays the file; the module drives it through the
// local play window and, for position, sound and volume, directly.
#include <QMetaObject>
#include <QModelIndex>
#include <map>
#include <memory>

#include "components/picaccess/LocalRecInfo.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/playback/ILocalPlayback.h"
#include "ui/playback/QPlayBackBaseDlg.h"

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QSlider;
class QStringListModel;
class QTimer;

namespace Wyn {

class IIvsDrawComponent;
class QLPBRClickAction;
class QLocalPlayBackWnd;

// The module's form.
struct Ui_LocalPlayBackWnd {
    QPushButton* m_btnClose = nullptr;
    QSlider* playSlider = nullptr;
    QGroupBox* groupRightBar = nullptr;
    QGroupBox* groupPlayRec = nullptr;
    QListView* listPlayRec = nullptr;
    QLabel* labelPlayRec = nullptr;
    QGroupBox* groupRecInfo = nullptr;
    QLabel* labelRecTime = nullptr;
    QLabel* labelChnl = nullptr;
    QLabel* labelDev = nullptr;
    QLabel* labelTime = nullptr;
    QLabel* labeDevName = nullptr;
    QLabel* labelChnlName = nullptr;
    QLabel* labelRecInfo = nullptr;

    void setupUi(QWidget* dialog);
};

class QLocalPlayBackCtrl : public QPlayBackBaseDlg, public ILocalPlayback {
    Q_OBJECT
public:
    explicit QLocalPlayBackCtrl(QWidget* parent = nullptr);
    ~QLocalPlayBackCtrl() override;

    // Before InitCtrl, which hands both to the play window; 0.
    int SetComponents(IRenderComponent* render, IIvsDrawComponent* ivsDraw);
    // 0, or -1 for a null record or without a play window.
    int PlayRecord(const LocalRecInfo* record) override;
    // -1 for an index outside 0 to 64 or without a play window.
    int GetWndInfo(int index, BaseWndInfo* info) override;
    void ShowRecordInfo();
    // Stops playback when the path was given to PlayRecord before.
    void CloseDeletedFile(const QString& path);
    void StopAllPlay() override;

    // 64 to 16384 for the speed slider's steps 1 to 9, 1024 otherwise.
    static int SpeedStepToValue(int step);

    const Ui_LocalPlayBackWnd& Form() const { return m_ui; }
    QPlayBackCtrlBar* CtrlBar() const { return m_pPlayBackCtrlBar; }
    QLocalPlayBackWnd* PlayWnd() const;
    QLPBRClickAction* RClickAction() const { return m_pRClick; }
    QStringListModel* PlayList() const { return m_pListModel; }
    // The stored copy of the recording of that path, or null.
    const LocalRecInfo* StoredRecord(const QString& path) const;
    int StoredRecordCount() const { return int(m_mapRecord.size()); }
    bool IsProgressTimerRunning() const { return m_nProgressTimerId > 0; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnPlayBtnClicked() override;
    void OnStopBtnClicked();
    void OnOneFrameAheadBtnClicked();
    void OnOneFrameBackWardBtnClicked();
    void OnSpeedChanged(int step);
    void OnSilenceBtnClicked(bool);
    void OnVolumeChanged(int value);
    void OnBackBtnClicked();
    void OnPlaySliderRelease();
    void OnPlaySliderGripped();
    void OnPlaySliderChanged(int);
    void OnTimeout();
    void OnTimeCheckVoice();
    void OnBnClickedClose();
    void OnListDbClicked(const QModelIndex& index);
    void OnClickWnd(int cell, int x, int y);
    void OnRefFinishNotify();

protected:
    int CreateChildren(int barHeight, int second) override;
    int DoLayout() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LocalPlayWndInfo Cell(int index = 0) const;
    void RefreshBar(const LocalPlayWndInfo& info);
    void ShowLabels(const LocalRecInfo& record);
    void OpenLocalFile(const QString& path);
    int OpenCell(const QString& path, int provider);
    void UpdatePlayList(const QString& path);
    void ResetPlay();
    bool IsPlayEnd(float pos, bool reverse);
    void MoveSliderToClick(int x);
    void SetSliderSilently(int value);
    void StartProgressTimer();
    void StopProgressTimer();
    QSlider* Slider() const;

    Ui_LocalPlayBackWnd m_ui;
    QLPBRClickAction* m_pRClick = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    int m_nProgressTimerId = 0;
    bool m_bEndReached = false;
    QStringListModel* m_pListModel = nullptr;
    // Keyed by the file path as UTF-8.
    std::map<QByteArray, std::unique_ptr<LocalRecInfo>> m_mapRecord;
    bool m_bPausedByUser = false;
    float m_fLastPos = 2.0f;
    QTimer* m_pVoiceTimer = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QMetaObject::Connection m_seekLink;
    // The slider value the play window was last sent to while playing, until
    // the slider is moved otherwise; -1 when none.
    int m_nSoughtValue = -1;
};

} // namespace Wyn
