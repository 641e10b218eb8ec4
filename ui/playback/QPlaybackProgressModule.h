#pragma once
// The time-axis area of the time playback module: one time row per play
// window (at most 36), a page of them visible (the top one tall, the others
// slim), one zoom level and time offset for all, the zoom slider, the time
// and row scroll bars. Only visible rows repaint; the rows' clicks and
// preview requests are relayed with the row index.
#include <QWidget>

#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QPlaybackProgressBar.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;

namespace Pavo {
struct RecordTagInfo;
}

namespace Wyn {

class QPlaybackProgressModule : public QWidget {
    Q_OBJECT
public:
    enum { kMaxRows = 36 };

    explicit QPlaybackProgressModule(QWidget* parent = nullptr);
    ~QPlaybackProgressModule() override;

    // Creates rowCount rows (at most 36) centred on day, visibleRows of them a page.
    void Init(const QNoDstDateTime& day, int rowCount, int visibleRows);
    void SetCurTime(const QNoDstDateTime& t);
    QNoDstDateTime GetCurTime() const;
    void SetRowColor(const QColor& colour);
    // The colour last given to the rows.
    QColor RowColor() const { return m_rowColor; }
    void SetRecordTypePixmap(int recordType, const QPixmap& picture);
    // The row's result (-1 for an unregistered type), -1 without a row.
    int AddRecordRange(int row, int recordType, int64_t begin, int64_t end);
    void ClearRecordRanges(int row);
    void AddTagMark(int row, int tagId, const Pavo::RecordTagInfo* tag);
    void RemoveTagMark(int row, int tagId);
    void ReplaceTagMarkId(int row, int oldId, int newId);
    void ClearTagMarks(int row);
    void AddLockRange(int row, const LockRangeInfo& lock);
    void ClearLockRanges(int row);
    void SetPlayTime(int row, const QNoDstDateTime& t);
    void SetCutRange(int row, const QNoDstDateTime& begin, const QNoDstDateTime& end);
    void ResetRow(int row);
    void RefreshRow(int row);
    // Checks the row and pages the view to it.
    void SelectRow(int row);
    void SetRowText(int row, const QString& text);
    void SetCtrlEnabled(bool enabled);
    void ExtendTimeRange(const QNoDstDateTime& begin, const QNoDstDateTime& end);

    int RowCount() const { return m_nRowCount; }
    int VisibleRows() const { return m_nVisibleRows; }
    int TopRow() const { return m_nTopRow; }
    int ZoomLevel() const { return m_nZoomLevel; }
    QPlaybackProgressBar* Row(int row) const;
    QSlider* ZoomSlider() const { return m_pZoomSlider; }
    QScrollBar* TimeScrollBar() const { return m_pTimeScrollBar; }
    QScrollBar* VerticalScrollBar() const { return m_pVScrollBar; }
    QLabel* DateLabel() const { return m_pDateLabel; }

signals:
    void FilterBtnClicked(int);
    void ProgressBarDoubleClicked(int, int64_t);
    void ProgressSelectes(int);
    void ShowRealTimePlayBack(uint, int, int, int);
    void HideRealTimePlayBack();
    void sgnProgressBarRightClicked(int, int64_t);

public slots:
    void wheelSlot(QPlaybackProgressBar* pPlayProgressBar, int numSteps, int x);
    void OnProgressDoubleClicked(QPlaybackProgressBar* bar, QNoDstDateTime t);
    void OnProgressRightClicked(QPlaybackProgressBar* bar, QNoDstDateTime t);
    void OnLeftBtnClicked();
    void OnRightBtnClicked();
    void OnUpBtnClicked();
    void OnDownBtnClicked();
    void SliderValueChanged(int value);
    void OnSliderLeftClicked();
    void OnSliderRightClicked();
    void OnFilterClicked();
    void OnProgressFilterClicked(QPlaybackProgressBar* bar);
    void OnProgressChecked(QPlaybackProgressBar* bar);
    void OnMouseStayTimeUp(uint time, int x, int y);
    void OnTimeScrollBarChanged(int value);
    void OnVerticalScrollBarChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsVisibleRow(int row) const;
    void Repaint(int row);
    void RepaintVisible();
    void LayoutRows(bool resize);
    void PlaceChildren();
    void ZoomAll(int steps, float x);
    void MoveTime(qint64 seconds);
    void UpdateTimeScrollBar();
    void UpdateScrollBarRange();
    void ShowDate();
    int IndexOf(QObject* sender) const;
    float AxisMiddle() const;

    QPlaybackProgressBar* m_rows[kMaxRows] = {};
    int m_nRowCount = 0;
    QColor m_rowColor;
    int m_nVisibleRows = 1;
    int m_nTopRow = 0;
    int m_nZoomLevel = 1;
    QNoDstDateTime m_tRangeBegin;
    QNoDstDateTime m_tRangeEnd;

    QLabel* m_pDateLabel = nullptr;
    QLabel* m_pBackground = nullptr;
    QWidget* m_pButtonBack = nullptr;
    QLabel* m_lbSliderBk = nullptr;
    QWidget* m_pGroupBox = nullptr;
    QPushButton* m_btnLeft = nullptr;
    QSlider* m_pZoomSlider = nullptr;
    QPushButton* m_btnRight = nullptr;
    QPushButton* m_btnTimeForward = nullptr;
    QPushButton* m_btnTimeBackward = nullptr;
    QScrollBar* m_pTimeScrollBar = nullptr;
    QPushButton* m_btnWindowForward = nullptr;
    QPushButton* m_btnWindowBackward = nullptr;
    QScrollBar* m_pVScrollBar = nullptr;
    QPushButton* m_btnAlarmType = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
};

} // namespace Wyn
