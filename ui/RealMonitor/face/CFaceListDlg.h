#pragma once
// Face strip: eight thumbnails of the latest detected faces, newest at the
// right; waiting faces enter one per second while the pointer is off the tiles.
#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class QTimer;

namespace Wyn {

class QPixmapWidget;

struct FaceListItem {
    QString strImgPath;
};

class CFaceListDlg : public QDialog {
    Q_OBJECT
public:
    static const int kThumbs = 8;
    static const int kMaxWaiting = 100;

    explicit CFaceListDlg(QWidget* parent = nullptr);
    ~CFaceListDlg() override;

    void AddFace(const char* szChannelId, const char* szImgPath);

    // The tiles in display order, the first in the left slot.
    const QList<QPixmapWidget*>& Ring() const { return m_ring; }
    const QList<FaceListItem>& Waiting() const { return m_waiting; }
    static QRect SlotRect(int i);

public slots:
    void OnUpdateTimerOut();
    void OnMouseEnterPixmapWidget();
    void OnMouseLeavePixmapWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PlaceThumbs();

    QList<QPixmapWidget*> m_ring;
    QList<FaceListItem> m_waiting;
    bool m_hover = false;
    QTimer* m_timer = nullptr;
};

} // namespace Wyn
