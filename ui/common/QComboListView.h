#pragma once
// Pop-up list of QZVComboBox: a hovered entry too wide for the list shows as tool tip.
#include <QListView>

namespace Wyn {

class QComboListView : public QListView {
    Q_OBJECT
public:
    explicit QComboListView(QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Wyn
