#pragma once
// One to seven day bars under a common 0-24 hour scale, each painted with the
// time sections of its row; hovering a section highlights its task.
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include "ui/common/TimeSection.h"

class QPainter;

namespace Wyn {

class QThumbWidget;
class QTimeBarHoverWidget;

class QAbsoluteTimeCtrl : public QWidget {
    Q_OBJECT
public:
    enum { kMaxRows = 7 };
    explicit QAbsoluteTimeCtrl(QWidget* parent = nullptr);
    ~QAbsoluteTimeCtrl() override;

    void SetRowCount(int count, bool rowLabels);
    void SetColor(const QColor& colour) { m_colorBack = colour; }
    void SetBorderColor(const QColor& colour) { m_colorBorder = colour; }
    void SetSectionColor(const QColor& colour) { m_colorSection = colour; }
    void SetHighlightColor(const QColor& colour) { m_colorHighlight = colour; }
    void SetRowHeight(int h);
    void SetHoverWidgetEnabled(bool on);
    void SetTaskMap(const QMap<int, QString>& tasks) { m_mapTasks = tasks; }
    void ClearSections();
    void SetRowSections(int row, const TimeSectionList& sections);
    void GetRowSections(TimeSectionList& out, int row) const;
    void ShowHoverWidget(bool show, int x, int y, QWidget* thumb, bool add);
    // The thumbnail the hover panel holds, null without panel or thumbnail.
    QWidget* GetHoverThumb() const;
    QWidget* GetHoverThumbnail() const { return GetHoverThumb(); }
    QWidget* GetHoverSections() const { return GetHoverThumb(); }
    // The parent for a new hover thumbnail; creates the panel on first use.
    QThumbWidget* GetHoverThumbView();
    QThumbWidget* GetHoverContent() { return GetHoverThumbView(); }
    QThumbWidget* GetHoverResult() { return GetHoverThumbView(); }

    QRect RowRect(int row) const;
    QRect SectionRect(int row, const TimeSection& s) const;
    int LeftMargin() const { return m_bRowLabels ? 60 : 30; }
    int BarWidth() const;
    QTimeBarHoverWidget* HoverWidget() const { return m_pHover; }
    const QPixmap& Canvas() const { return m_canvas; }

signals:
    void sgnMouseHover(int, QPoint);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintScale();
    void PaintRowEmpty(int row);
    void PaintRowSections(int row);
    void PaintSection(int row, const TimeSection& s, const QColor& fill);
    void EnsureHover();

    TimeSectionList m_rows[kMaxRows];
    int m_nRowCount = kMaxRows;
    int m_nRowHeight = 20;
    bool m_bRowLabels = false;
    int m_nHoverRow = -1;
    bool m_bBusy = false;
    QColor m_colorBack = QColor(255, 255, 255);
    QColor m_colorBorder = QColor(181, 181, 181);
    QColor m_colorSection = QColor(240, 240, 240);
    QColor m_colorHighlight = QColor(42, 198, 198);
    QPixmap m_canvas;
    QPainter* m_pPainter = nullptr;
    QTimeBarHoverWidget* m_pHover = nullptr;
    QMap<int, QString> m_mapTasks;
};

} // namespace Wyn
