#pragma once
// The bottom row of a task or project card: its on/off switch, then the
// settings and delete buttons at the right.
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace Wyn {

struct CardBar {
    QCheckBox* switchBox;
    QPushButton* setting;
    QPushButton* remove;
};

CardBar AddCardBar(QWidget* parent, QHBoxLayout* row);

} // namespace Wyn
