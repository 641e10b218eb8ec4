#pragma once
// The scrolled column of the match list: the 20 newest results, newest on
// top; waiting results enter one per second while the pointer is off the items.
#include <QList>
#include <QRect>
#include <QWidget>

#include "ui/RealMonitor/face/MatchPicInfo.h"

class QTimer;

namespace Wyn {

class QMatchItemView;

class QMatchView : public QWidget {
    Q_OBJECT
public:
    static const int kMaxItems = 20;
    static const int kMaxWaiting = 100;
    static const int kSlotPitch = 198;

    explicit QMatchView(QWidget* parent = nullptr);
    ~QMatchView() override;

    void AddMatch(MatchPicInfo info);
    void FitHeight(int width);
    void LayoutSlots();
    void PlaceItems();

    const QList<QMatchItemView*>& Items() const { return m_items; }
    int WaitingCount() const { return m_waiting.size(); }
    QRect SlotRect(int k) const { return m_slots[k]; }

public slots:
    void OnUpdateTimerOut();
    void OnMouseEnterMatchItemView();
    void OnMouseLeaveMatchItemView();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect m_slots[kMaxItems];
    QList<QMatchItemView*> m_items;
    QList<MatchPicInfo> m_waiting;
    bool m_hover = false;
    QTimer* m_timer = nullptr;
};

} // namespace Wyn
