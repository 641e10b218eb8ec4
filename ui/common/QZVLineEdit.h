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
    // The pixels the edit's text has inside its frame, padding and margins.
    int TextRoom() const;
    // The width at which text shows whole.
    int WidthFor(const QString& text) const;

protected:
    // A shortened text is shortened again for the new width: set before the
    // layout gave the edit its width, it would stay cut.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The last shortening: width, full text, shown text and font.
    int m_elidedWidth = -1;
    QString m_elidedFrom;
    QString m_elidedShown;
    QFont m_elidedFont;
};

} // namespace Wyn
