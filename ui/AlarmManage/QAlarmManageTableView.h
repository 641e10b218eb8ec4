#pragma once
// The alarm table: a plain left click on the delegate's process icon reports the row.
#include <QTableView>

namespace Wyn {

class QAlarmManageTableView : public QTableView {
    Q_OBJECT
public:
    explicit QAlarmManageTableView(QWidget* parent);

signals:
    void sgnProcessClicked(int row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Wyn
