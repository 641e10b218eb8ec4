#pragma once
// Drawing of a TV wall: its screens and their windows scaled into the widget;
// a click selects the window under it.
#include <QMap>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

namespace Wyn {

struct TVWallViewWnd {
    int screenId = 0;
    int wndId = 0;
    QRectF rect; // wall coordinates
    QString channelName;
};

struct TVWallViewScreen {
    int screenId = 0;
    QString name;
    QRectF rect;
    bool hasDecoder = false;
};

class QTVWallView : public QWidget {
    Q_OBJECT
public:
    explicit QTVWallView(QWidget* parent = nullptr);

    void SetWall(const QVector<TVWallViewScreen>& screens, const QVector<TVWallViewWnd>& windows);
    const QVector<TVWallViewScreen>& Screens() const { return m_screens; }
    const QVector<TVWallViewWnd>& Windows() const { return m_windows; }
    // False when the wall has no such window.
    bool Select(int screenId, int wndId);
    // Index of the selected window, -1 for none.
    int Selected() const { return m_selected; }
    const TVWallViewWnd* SelectedWnd() const;
    void SetChannelName(int screenId, int wndId, const QString& name);
    // Widget rectangle of a window of the wall.
    QRect WidgetRect(const QRectF& wall) const;

signals:
    void sgnWndSelected(int screenId, int wndId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Bounds() const;

    QVector<TVWallViewScreen> m_screens;
    QVector<TVWallViewWnd> m_windows;
    int m_selected = -1;
};

} // namespace Wyn
