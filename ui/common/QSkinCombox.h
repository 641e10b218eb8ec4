#pragma once
// Combo box with hover and pressed states, optional skin pictures, a pop-up
// as wide as its longest entry and only confirmation and arrow keys.
#include <QComboBox>
#include <QPixmap>

namespace Wyn {

class QSkinCombox : public QComboBox {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };
    explicit QSkinCombox(QWidget* parent = nullptr);

    void SetStatePixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, const QPixmap& disabled);
    void SetStatePixmapStrip(const QPixmap& image);
    void SetBackgroundPixmap(const QPixmap& body);
    int State() const { return m_nState; }

    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetState(int state);

    int m_nState = Normal;
    QPixmap m_pixNormal;
    QPixmap m_pixHover;
    QPixmap m_pixPressed;
    QPixmap m_pixDisabled;
    QPixmap m_pixBody;
    QColor m_colorText = Qt::white;
    int m_nTextMargin = 6;
};

} // namespace Wyn
