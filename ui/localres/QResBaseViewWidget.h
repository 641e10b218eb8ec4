#pragma once
// One resource item: its picture window on top and, optionally, a one-line
// name strip below; paints a selection highlight.
#include <QWidget>

#include "ui/localres/ResFileItem.h"

class QLineEdit;

namespace Wyn {

class QResWnd;

class QResBaseViewWidget : public QWidget {
    Q_OBJECT
public:
    QResBaseViewWidget(int index, QWidget* parent, bool paintSelection, bool showName);

    int SetSize(int width, int height);
    int SetInfo(const ResFileItem_Info_t* info);
    int SetPixmap(QString path, bool scale);
    int SetText(QString text);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    int Index() const { return m_nIndex; }
    const ResFileItem_Info_t& Info() const { return m_info; }
    ResFileItem_Info_t& Info() { return m_info; }
    QResWnd* PictureWnd() const { return m_pWnd; }
    QLineEdit* NameStrip() const { return m_pName; }

signals:
    void sgnLeftClick(int nWidgetID, int posx, int posy, ResFileItem_Info_t* pInfo, bool bMulSelect);
    void sgnRightClick(int nWidgetID, int posx, int posy, ResFileItem_Info_t* pInfo);
    void sgnDBClick(int nWidgetID, int posx, int posy, ResFileItem_Info_t* pInfo);
    void sgnShitLeftPress(int nWidgetId);

public slots:
    void OnClick(int nWndNum, int nPointX, int nPointY, bool bMulSelect);
    void OnRClick(int nWndNum, int nPointX, int nPointY);
    void OnDBClick(int nWndNum, int nPointX, int nPointY);
    void OnShitLeftClick(int nWndId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceChildren(int width, int height);
    void ShowName();

    int m_nIndex;
    ResFileItem_Info_t m_info;
    bool m_bSelected = false;
    bool m_bPaintSelection;
    bool m_bShowName;
    QResWnd* m_pWnd = nullptr;
    QLineEdit* m_pName = nullptr;
};

} // namespace Wyn
