#pragma once
// Floating strip of thumbnails (TV walls or TV-wall tasks) over the canvas.
#include <QWidget>

namespace Wyn {

class QThumbContainer;
class QThumbWidget;

class QListShowArea : public QWidget {
    Q_OBJECT
public:
    explicit QListShowArea(QWidget* parent = nullptr);

    QThumbWidget* GetThumbWidget() const;
    QThumbContainer* Container() const { return m_pThumbContainer; }
    void AddThumb(QWidget* thumb);
    // Removes every thumbnail from the strip; their owner keeps them.
    void ClearThumbs();
    void RemoveThumb(QWidget* thumb);

private:
    QThumbContainer* m_pThumbContainer;
};

} // namespace Wyn
