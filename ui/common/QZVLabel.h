#pragma once
// Label that shortens its text in the middle to fit and keeps the whole text as tool tip.
#include <QLabel>

namespace Wyn {

class QZVLabel : public QLabel {
    Q_OBJECT
public:
    explicit QZVLabel(QWidget* parent = nullptr);
    void SetElidedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Wyn
