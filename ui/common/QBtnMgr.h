#pragma once
// Base of the button bars in the titles of video windows: lays out the
// buttons, shortens the title to fit and reads the title colour from "QBtnMgr.xml".
#include <QColor>
#include <QVector>
#include <QWidget>

class QIcon;
class QLabel;

namespace Wyn {

class QBasePlayWnd;

class QBtnMgr : public QWidget {
    Q_OBJECT
public:
    explicit QBtnMgr(QWidget* parent = nullptr);
    ~QBtnMgr() override;

    virtual int CreateButtons() = 0;
    virtual int UpdateButtons() = 0;
    // Called by the grid when it shows the bar over the window under the
    // mouse: the bar shows that window's state.
    virtual int UpdateBtnState() { return UpdateButtons(); }
    virtual int LoadButtonStyle() = 0;
    virtual int SetBtnState1(int) { return 0; }
    virtual int SetBtnState2(int) { return 0; }
    virtual int SetBtnState3(int) { return 0; }
    virtual int SetBtnState4(int) { return 0; }
    virtual int SetBtnState5(int) { return 0; }

    int SetPlayWnd(QBasePlayWnd* wnd);
    int SetTitleText(const QString& text);
    void SetAlignMode(bool left);
    int SetSpacing(int spacing);
    void LayoutButtons();
    void ShowButton(int index, bool show);
    void EnableAllButtons();
    void DisableAllButtons();
    int SetButtonIcon(int index, const QIcon& icon);
    void SetBackgroundColor(const QColor& colour);
    static QColor ParseColor(const char* text);
    int LoadConfig(const QString& path);

    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QColor LabelColor() const { return m_colorLabel; }
    int CurrentButton() const { return m_nCurBtn; }

signals:
    void OnBtnClicked(int);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    bool m_bLeftAlign = false;
    int m_nSpacing = 5;
    int m_nCurBtn = 0;
    QBasePlayWnd* m_pPlayWnd = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QColor m_colorLabel = QColor(194, 197, 204);
    QVector<QWidget*> m_vecBtns;

private:
    void retranslateUi();
};

} // namespace Wyn
