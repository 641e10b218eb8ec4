#pragma once
// One cell of the video grid: a black area with an optional list of
// pictures, an overlay text, the focus and alarm frames, and the drawing
// surface that a player draws into (sized by the grid's aspect mode).
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QVector>
#include <QWidget>

class QLabel;

namespace Wyn {

class QSmartWndVideo : public QWidget {
    Q_OBJECT
public:
    explicit QSmartWndVideo(QWidget* parent = nullptr);

    // The widget a player draws into.
    QWidget* Surface() const { return m_surface; }

    void SetFocused(bool on);
    bool IsFocused() const { return m_focused; }
    void SetAlarmFrame(bool on);
    bool HasAlarmFrame() const { return m_alarm; }

    void SetText(const QString& text);
    QString Text() const;
    void SetTextColor(const QColor& colour);
    QColor TextColor() const { return m_textColour; }
    // Largest point size of the text; 0 = a tenth of the cell's height.
    void SetTextSize(int points);

    // mode 0: scaled into the fractions (x, y, w, h) of the cell; 1: natural size centred.
    // A null pixmap stands for the cell's default picture; the cell keeps one such entry.
    void AddPixmap(const QPixmap& pixmap, const QRectF& fractions, int mode);
    void ClearPixmaps();
    int PixmapCount() const { return m_pixmaps.size(); }

    // Aspect of the surface (1 1:1 ... 8 64:9, else fill), recomputed on resize.
    void SetScaleMode(int mode);
    static QRect ScaledRect(const QRect& area, int mode);

    static const QColor& FocusColor();
    static const QColor& AlarmColor();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Place();

    struct Picture {
        QPixmap pixmap;
        QRectF fractions;
        int mode = 0;
    };
    QWidget* m_surface = nullptr;
    QLabel* m_label = nullptr;
    QVector<Picture> m_pixmaps;
    QPixmap m_defaultPixmap; // the skin's "skin/theme/public/wnd_default.png"
    QColor m_textColour = Qt::white;
    int m_textSize = 0;
    int m_scaleMode = 0;
    bool m_focused = false;
    bool m_alarm = false;
};

} // namespace Wyn
