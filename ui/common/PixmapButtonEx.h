#pragma once
// Button painted from state pictures (normal, hover, pressed, disabled,
// selected, and an alternative set), with its own text drawing and pictures
// stretched to the button's size.
#include <QPixmap>
#include <QPushButton>

namespace Wyn {

class PixmapButtonEx : public QPushButton {
    Q_OBJECT
public:
    enum State { Hover = 0, Pressed = 1, Normal = 2, Selected = 4 };
    explicit PixmapButtonEx(QWidget* parent = nullptr);
    PixmapButtonEx(const QString& text, QWidget* parent = nullptr);
    PixmapButtonEx(const QString& stripPath, const QString& text, QWidget* parent = nullptr);

    bool SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, const QPixmap& disabled,
                    const QPixmap& selected);
    void LoadPixmaps(const QString& normal, const QString& hover, const QString& pressed, const QString& disabled,
                     const QString& selected);
    void LoadPixmapStrip(const QString& path);
    void LoadAltPixmapStrip(const QString& path);
    void SetPrimarySkin(bool primary);
    bool IsPrimarySkin() const { return m_bPrimary; }
    void SetSelected(bool selected);
    void SetText(const QString& text);
    void ResizeToPixmap();
    int State() const { return m_nState; }
    const QPixmap& NormalPixmap() const { return m_pixNormal; }
    const QPixmap& HoverPixmap() const { return m_pixHover; }

    // Nine-part stretch of one picture to w x h around its centre pixel.
    static QPixmap StretchPixmap(const QPixmap& src, int w, int h);

signals:
    void sgnRightClicked(QMouseEvent* event);
    void sgnLeftClicked(QMouseEvent* event);
    void sgnReleased();
    void sgnEnter();
    void sgnLeave();
    void sgnMove(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitFont();
    void SetState(int state);
    static void CutStrip(const QPixmap& strip, QPixmap* five[5]);

    QPixmap m_pixHover, m_pixPressed, m_pixNormal, m_pixDisabled, m_pixSelected;
    int m_nState = Normal;
    bool m_bSelected = false;
    QPixmap m_altHover, m_altPressed, m_altNormal, m_altDisabled, m_altSelected;
    bool m_bPrimary = true;
    QString m_strFullText;
};

} // namespace Wyn
