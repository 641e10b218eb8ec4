#pragma once
// What the three batch panels over the task editor's table share: a
// frameless, see-through child with the skin of its own name, a framing
// inner panel, and the "Sure" and "Cancel" buttons.
#include <QWidget>

class QPushButton;

namespace Wyn {

class QMultiPanel : public QWidget {
    Q_OBJECT
public:
    QMultiPanel(QWidget* parent, const char* name, QSize size, QSize inner, const char* innerName);

    QPushButton* OkButton() const { return m_btnMultiDealOk; }
    QPushButton* CancelButton() const { return m_btnMultiDealCancel; }
    QWidget* InnerPanel() const { return m_inner; }

protected:
    QWidget* m_inner = nullptr;
    QPushButton* m_btnMultiDealOk = nullptr;
    QPushButton* m_btnMultiDealCancel = nullptr;
};

} // namespace Wyn
