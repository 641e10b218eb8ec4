#pragma once
// The history bar: one button that clears the history tree.
#include <QWidget>

class QPushButton;

namespace Wyn {

class QHistoryBtnWnd : public QWidget {
    Q_OBJECT
public:
    explicit QHistoryBtnWnd(QWidget* parent);
    QPushButton* ClearButton() const { return m_btnClear; }

signals:
    void sgnBtnClearClicked();

private:
    QPushButton* m_btnClear;
};

} // namespace Wyn
