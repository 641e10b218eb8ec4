#pragma once
// The PTZ button of the live windows: shown over the window under the mouse
// while it shows a PTZ camera; it switches that window's mouse PTZ on and off.
#include <QWidget>

class QPushButton;

namespace Wyn {

class QPtzBtnMgr : public QWidget {
    Q_OBJECT
public:
    enum { kSize = 22 };
    explicit QPtzBtnMgr(QWidget* parent = nullptr);

    // Places the button in the corner of the rectangle, or hides it (window -1).
    void ShowAt(int wnd, const QRect& rect, bool checked);
    int Wnd() const { return m_nWnd; }
    QPushButton* Button() const { return m_pBtn; }

signals:
    void sgnPtzBtnClicked(int wnd, bool on);

private:
    QPushButton* m_pBtn;
    int m_nWnd = -1;
};

} // namespace Wyn
