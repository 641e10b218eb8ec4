#pragma once
// Push button that shows a long text elided in the middle and keeps the
// full text as its tool tip.
#include <QPushButton>

namespace Wyn {

class QTVPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void SetElidedText(const QString& text);
    QString GetFullText() const;
};

} // namespace Wyn
