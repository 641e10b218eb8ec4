#pragma once
// Time axis of one playback channel: a window of 24 hours down to 15 minutes
// around a centre time, with record ranges, tags, locks and the play mark.
#include <QMap>
#include <QPixmap>
#include <QVector>
#include <QWidget>

#include "ui/common/QNoDstDateTime.h"

class QAbstractButton;
class QPainter;
class QPushButton;
class QRadioButton;
class QTimer;

namespace Pavo {
struct RecordTagInfo;
}

namespace Wyn {

struct TimeRange {
    uint begin = 0;
    uint end = 0;
};

struct RecordTypePicture {
    int type = 0;
    QPixmap picture;
};

struct LockRangeInfo {
    uint begin = 0;
    uint end = 0;
    QString strOperator;
    QString strOperatorIP;
    QString strReason;
    QString strLockId;
};

class QPlaybackProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit QPlaybackProgressBar(QWidget* parent = nullptr);
    ~QPlaybackProgressBar() override;

    void SetBarGeometry(int width, int height, int leftWidth, bool showFilter, int mode, int style);
    void SetButtonsEnabled(bool on);
    // Colour of the axis band.
    void SetColor(const QColor& colour) { m_colorBar = colour; }
    // Colour of the canvas around the band (transparent by default).
    void SetFillColor(const QColor& colour) { m_colorFill = colour; }
    // Width in pixels of the play-position and tag marks (2 by default).
    void SetMarkerWidth(int width) { m_nMarkerWidth = qMax(1, width); }
    QAbstractButton* InfoButton() const;
    void RedrawBar();

    void SetCentreTime(const QNoDstDateTime& t);
    QNoDstDateTime CentreTime() const { return m_tCentre; }
    void ShiftTime(int seconds);
    float GetScale() const { return m_fScale; }
    int ZoomLevel() const { return m_nZoomLevel; }
    QNoDstDateTime TimeAt(float x) const;
    int XOfTime(const QNoDstDateTime& t) const;
    QNoDstDateTime TimeAtLeftEdge() const { return TimeAt(float(LeftMargin())); }
    int DurationToPixels(int seconds) const;
    int Zoom(int steps, float x);
    // The centre and both marks go to 1970-01-01 00:00:00.
    void ResetMarks();

    bool SetPlayTime(const QNoDstDateTime& t);
    QNoDstDateTime PlayTime() const { return m_tPlay; }
    bool SetMarks(const QNoDstDateTime& begin, const QNoDstDateTime& end);
    QNoDstDateTime MarkBegin() const { return m_tMarkBegin; }
    QNoDstDateTime MarkEnd() const { return m_tMarkEnd; }

    void AddRecordType(int type, const QPixmap& picture);
    int AddRecordRange(int type, qint64 begin, qint64 end);
    void ClearRecordRanges();

    // Stores a mark at the time (low 32 bits) under its id, replacing.
    void AddTagMark(int id, qint64 time);
    void DeleteTagMark(int id);
    void ChangeTagMarkId(int oldId, int newId);
    void ClearTagMarks();
    // Tag id -> tag time.
    const QMap<int, uint>& TagMarks() const { return m_mapTags; }
    void SetTagPicture(const QString& path);

    // The same operations under the names the playback progress module calls
    // them by (its rows reset the play position, not the centre).
    void DrawTimeBar(int width, int height, int leftWidth, bool showFilter, int mode, int style)
    {
        SetBarGeometry(width, height, leftWidth, showFilter, mode, style);
    }
    QAbstractButton* GetCheckButton() const { return InfoButton(); }
    void Redraw() { RedrawBar(); }
    void SetCenterTime(const QNoDstDateTime& t) { SetCentreTime(t); }
    QNoDstDateTime GetCenterTime() const { return CentreTime(); }
    void MoveTime(int seconds) { ShiftTime(seconds); }
    double GetZoomFactor() const { return GetScale(); }
    QNoDstDateTime GetLeftTime() const { return TimeAtLeftEdge(); }
    int ZoomAt(int steps, float x) { return Zoom(steps, x); }
    // The play position and both marks go to 1970-01-01 00:00:00.
    void ResetPlayMarks();
    bool SetCutRange(const QNoDstDateTime& begin, const QNoDstDateTime& end) { return SetMarks(begin, end); }
    void SetRecordTypePixmap(int type, const QPixmap& picture) { AddRecordType(type, picture); }
    // The tag's time under its id; a null tag is ignored.
    void AddTagMark(int id, const Pavo::RecordTagInfo* tag);
    void RemoveTagMark(int id) { DeleteTagMark(id); }
    void ReplaceTagMarkId(int oldId, int newId) { ChangeTagMarkId(oldId, newId); }

    void AddLockRange(const LockRangeInfo& lock);
    bool ShouldAddLockTimeRange(QList<LockRangeInfo> list, uint* begin, uint* end);
    void ClearLockRanges();
    const QVector<LockRangeInfo>& LockRanges() const { return m_vecLocks; }

    // Derived geometry: left margin L and top T of the scale.
    int LeftMargin() const;
    int ScaleTop() const;
    const QPixmap* Canvas() const { return m_pCanvas; }
    QString LockInfo() const { return m_strLockInfo; }
    QPushButton* TimeLabel() const { return m_btnTime; }

signals:
    void wheelSignal(QPlaybackProgressBar*, int, int);
    void doubleclickSignal(QPlaybackProgressBar*, QNoDstDateTime);
    void sgnRightClickSignal(QPlaybackProgressBar*, QNoDstDateTime);
    void FilterBtnClicked(QPlaybackProgressBar*);
    void InfoBtnClicked(QPlaybackProgressBar*);
    void MouseStayTimeUp(uint, int, int);
    void MouseMove();
    void MouseLeave();

public slots:
    void OnFilterBtnClicked();
    void OnInfoBtnClicked();
    void OnShowTimeBtn();
    void OnShowPlayPreview();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawRuler(QPainter& p);
    void DrawMark(QPainter& p, const QNoDstDateTime& t, const QColor& colour);
    // Keeps the filter button's frame and picture inside the row band (rowTop, rowHeight in its own y).
    void FitFilterToRow(int rowTop, int rowHeight);

    QColor m_colorFill = Qt::transparent;
    QColor m_colorBar = QColor(71, 79, 119);
    QColor m_colorPlay = Qt::darkRed;
    QColor m_colorMark = Qt::darkBlue;
    QPixmap* m_pCanvas = nullptr;
    QPainter* m_pPainter = nullptr;
    QPushButton* m_pVideoTypeBtn = nullptr;
    QRadioButton* m_pChannelInfoBtn = nullptr;
    QTimer* m_pTimeBtnTimer = nullptr;
    QTimer* m_pPreviewTimer = nullptr;
    QPushButton* m_btnTime = nullptr;
    int m_nHoverX = 0;
    QString m_strLockInfo;
    QPoint m_ptMouseGlobal;
    int m_nMode = 0;
    int m_nStyle = 0;
    QNoDstDateTime m_tCentre;
    QNoDstDateTime m_tLower;
    QNoDstDateTime m_tUpper;
    QNoDstDateTime m_tPlay;
    QNoDstDateTime m_tMarkBegin;
    QNoDstDateTime m_tMarkEnd;
    float m_fScale = 1.0f;
    int m_nZoomLevel = 1;
    int m_nScaleWidth = 1;
    int m_nScaleHeight = 0;
    int m_nLeftWidth = 0;
    int m_nMarkerWidth = 2;
    bool m_bDragging = false;
    bool m_bShowFilter = false;
    QPixmap m_pixTag;
    QMap<int, uint> m_mapTags;
    QMap<int, QVector<TimeRange>> m_mapRanges;
    QVector<RecordTypePicture> m_vecTypes;
    QVector<LockRangeInfo> m_vecLocks;
};

} // namespace Wyn
