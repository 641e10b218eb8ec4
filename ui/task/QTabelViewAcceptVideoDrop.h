#pragma once
// The task editor's channel table: takes channels dragged from the device
// tree, reports right-button presses on rows and selects runs of rows.
#include <QTableView>

namespace Wyn {

class QTabelViewAcceptVideoDrop : public QTableView {
    Q_OBJECT
public:
    explicit QTabelViewAcceptVideoDrop(QWidget* parent);
    void SelectRows(int first, int last);

signals:
    void sgnTabelViewActive(void* pParma1, void* pParam2, int nRow);
    void sgnMoveItemToOtherWnd(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Wyn
