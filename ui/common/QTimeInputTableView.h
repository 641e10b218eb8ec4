#pragma once
// Table of the time-section input: clicks on the add and delete icons become a signal.
#include <QTableView>

namespace Wyn {

class QTimeInputTableView : public QTableView {
    Q_OBJECT
public:
    explicit QTimeInputTableView(QWidget* parent = nullptr);

signals:
    void sgnOnMouseClickEvent(int nType, int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int HitAt(const QPoint& pos, QModelIndex& index) const;

    int m_nPressedIcon = -1;
};

} // namespace Wyn
