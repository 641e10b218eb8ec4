#pragma once
// Label that shortens its text in the middle to fit and keeps the whole text as tool tip.
#include <QFont>
#include <QLabel>

namespace Wyn {

class QZVLabel : public QLabel {
    Q_OBJECT
public:
    explicit QZVLabel(QWidget* parent = nullptr);
    void SetElidedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The last shortening: width, full text, shown text and font.
    int m_elidedWidth = -1;
    QString m_elidedFrom;
    QString m_elidedShown;
    QFont m_elidedFont;
};

} // namespace Wyn
