#pragma once
// Table of the channels bound to the TV-wall windows: tool tips on the
// operation pictures of the selected row, and a completed click on one of
// them as one signal.
#include <QTableView>

namespace Wyn {

class QTVMatrixTableView : public QTableView {
    Q_OBJECT
public:
    explicit QTVMatrixTableView(QWidget* parent = nullptr);

signals:
    void sgnOnMouseClickEvent(int code, int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int HitCode(const QPoint& pos) const;

    int m_pressCode = -1;
};

} // namespace Wyn
