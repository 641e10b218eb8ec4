#pragma once
// Line edit that can show its text shortened in the middle, the whole text kept as tool tip.
#include <QLineEdit>

namespace Wyn {

class QZVLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QZVLineEdit(QWidget* parent = nullptr);
    void SetElidedText(const QString& text, bool elide);
    QString GetFullText() const;
};

} // namespace Wyn
