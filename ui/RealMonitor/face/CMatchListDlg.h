#pragma once
// Match list: the lower panel of the face pop-up, a scroll area over the
// column of recognition results.
#include <QDialog>

#include "ui/RealMonitor/face/MatchPicInfo.h"

class QScrollArea;

namespace Wyn {

class QMatchView;

class CMatchListDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMatchListDlg(QWidget* parent = nullptr);

    void AddMatch(MatchPicInfo info);

    QMatchView* View() const { return m_view; }
    QScrollArea* ScrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QScrollArea* m_scroll = nullptr;
    QMatchView* m_view = nullptr;
};

} // namespace Wyn
