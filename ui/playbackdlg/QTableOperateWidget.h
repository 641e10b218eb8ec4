#pragma once
// A table cell's index widget holding a row of small push buttons side by
// side. The buttons are made and connected by the table's owner; the widget
// only places them, once, when each is added.
#include <QWidget>
#include <vector>

class QPushButton;

namespace Wyn {

class QTableOperateWidget : public QWidget {
    Q_OBJECT
public:
    explicit QTableOperateWidget(QWidget* parent = nullptr);

    // The first button at x = (width - 58) / 2, each next one 5 pixels right
    // of the one before, all at y 3 with their own size; null does nothing.
    void AddButton(QPushButton* button);

    const std::vector<QWidget*>& Buttons() const { return m_buttons; }

private:
    std::vector<QWidget*> m_buttons;
};

} // namespace Wyn
