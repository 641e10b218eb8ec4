#pragma once
// The operation cell of a channel-table row: a row of small buttons that
// knows the table row it stands for.
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace Wyn {

class QTaskTableOperateWidget : public QWidget {
    Q_OBJECT
public:
    QTaskTableOperateWidget(QWidget* parent, int row);
    ~QTaskTableOperateWidget() override;
    void AddButton(QPushButton* button);
    void LayoutButtons();
    int GetRow() const { return m_nRow; }

signals:
    void sgnOpenVideoClicked(int row);

public slots:
    void sltOpenVideoClicked();

private:
    std::vector<QPushButton*> m_buttons;
    int m_nRow;
    QHBoxLayout* m_pLayout = nullptr;
};

} // namespace Wyn
