#include "ui/common/QZVComboBox.h"

#include "ui/common/QComboListView.h"

namespace Wyn {

QZVComboBox::QZVComboBox(QWidget* parent) : QComboBox(parent)
{
    setView(new QComboListView(this));
}

} // namespace Wyn
