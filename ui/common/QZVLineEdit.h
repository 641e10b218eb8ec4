#pragma once
// Line edit that can show its text shortened in the middle, the whole text kept as tool tip.
#include <QFont>
#include <QLineEdit>

namespace Wyn {

class QZVLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QZVLineEdit(QWidget* parent = nullptr);
    void SetElidedText(const QString& text, bool elide);
    QString GetFullText() const;

private:
    // The last shortening: width, full text, shown text and font.
    int m_elidedWidth = -1;
    QString m_elidedFrom;
    QString m_elidedShown;
    QFont m_elidedFont;
};

} // namespace Wyn
