#pragma once
// Combo box whose pop-up names a too-wide hovered entry in a tool tip.
#include <QComboBox>

namespace Wyn {

class QZVComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QZVComboBox(QWidget* parent = nullptr);
};

} // namespace Wyn
