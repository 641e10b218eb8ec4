#pragma once
// Push button that shows a long text elided in the middle and keeps the
// full text as its tool tip.
#include <QPushButton>
#include <QStringList>

namespace Wyn {

class QTVPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void SetElidedText(const QString& text);
    // Takes the width the widest of texts needs, from least up to most pixels; a text shown
    // afterwards is elided only when it is wider than that.
    void FitWidth(const QStringList& texts, int least, int most);
    QString GetFullText() const;
};

} // namespace Wyn
