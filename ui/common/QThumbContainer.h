#pragma once
// Scrolling panel of caller-made thumbnails, as one row or as a wrapping grid;
// dragging one thumbnail onto another swaps them.
#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;

namespace Wyn {

class QThumbWidget;

class QThumbContainer : public QWidget {
    Q_OBJECT
public:
    QThumbContainer(QWidget* parent, int orientation);
    ~QThumbContainer() override;

    QThumbWidget* GetThumbWidget() const { return m_pThumbWidget; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    int GetThumbCount() const;
    int GetThumbIndex(QWidget* w) const;
    QWidget* GetThumb(int index) const;
    int Orientation() const { return m_nOrientation; }
    void SetOrientation(int orientation);
    // Fixed: the first thumbnail is not dragged, survives ClearThumbs and new
    // thumbnails go in right after it.
    void SetFirstThumbFixed(bool fixed);
    void SetFirstFixed(bool fixed) { SetFirstThumbFixed(fixed); }
    void AddThumb(QWidget* w);
    void RemoveThumb(QWidget* w);
    void ClearThumbs(bool bDelete);
    void SetThumbsEnabled(bool on);
    void SetBackgroundColor(const QColor& colour);

signals:
    void sgnDragFinish(int nSrcIndex, int nDstIndex);

public slots:
    void onHandleDrag(QWidget* pSrc);
    void onRollVertical(int step);
    void onRollHorizontal(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QHBoxLayout* horizontalLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QThumbWidget* m_pThumbWidget = nullptr;
    int m_nOrientation = 1;
};

} // namespace Wyn
