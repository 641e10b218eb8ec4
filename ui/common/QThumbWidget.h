#pragma once
// Inner strip of the thumbnail panel: keeps and lays out the thumbnails, runs
// the drag that swaps two of them, and scrolls while the mouse nears its edges.
#include <QList>
#include <QWidget>

class QScrollArea;

namespace Wyn {

class QThumbWidget : public QWidget {
    Q_OBJECT
public:
    QThumbWidget(QWidget* parent, int orientation);
    ~QThumbWidget() override;

    void SetScrollArea(QScrollArea* area) { m_pScrollArea = area; }
    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    void SetFirstThumbFixed(bool fixed) { m_bFirstFixed = fixed; }
    bool IsFirstThumbFixed() const { return m_bFirstFixed; }
    bool IsEdgeScrollArmed() const { return m_bEdgeScroll; }

    int Count() const { return m_lstThumbs.size(); }
    int IndexOf(QWidget* w) const { return m_lstThumbs.indexOf(w); }
    QWidget* At(int i) const { return i >= 0 && i < m_lstThumbs.size() ? m_lstThumbs.at(i) : nullptr; }
    const QList<QWidget*>& Thumbs() const { return m_lstThumbs; }

    void AddThumb(QWidget* w);
    void RemoveThumb(QWidget* w);
    void ClearThumbs(bool bDelete);
    void LayoutThumbs();
    void StartDrag(QWidget* src);

    static const char* MimeType() { return "QThumbWidget-Mime"; }

signals:
    void sgnRollVertical(int);
    void sgnRollHorizontal(int);
    void sgnDragFinish(int nSrcIndex, int nDstIndex);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QWidget*> m_lstThumbs;
    int m_nOrientation = 1;
    bool m_bFirstFixed = true;
    bool m_bFirstAddPending = true;
    bool m_bEdgeScroll = false;
    QScrollArea* m_pScrollArea = nullptr;
};

} // namespace Wyn
