#pragma once
// The picture window of a resource item: a scaled picture with its
// intelligent-video overlay, or a framed placeholder with an optional text;
// mouse releases become click signals.
#include <QPixmap>
#include <QWidget>

namespace Wyn {

class QIvsPicRuleDrawer;

class QResWnd : public QWidget {
    Q_OBJECT
public:
    QResWnd(int index, QWidget* parent);
    ~QResWnd() override;

    void SetText(QString text);
    const QPixmap& Picture() const { return m_pixmap; }
    QString PicturePath() const { return m_strPath; }
    QString Text() const { return m_strText; }

signals:
    void sgnClick(int nWndNum, int nPointX, int nPointY, bool bMultiSelect);
    void sgnRClick(int nWndNum, int nPointX, int nPointY);
    void sgnDBClick(int nWndNum, int nPointX, int nPointY);
    void sgnSetPixmap(QString str, bool b);
    void sgnShiftClick(int nWndNum);

public slots:
    void OnSetPixmap(QString path, bool scale);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nIndex;
    QString m_strText;
    bool m_bTextPending = false;
    QString m_strPath;
    QPixmap m_pixmap;
    QColor m_fill{194, 197, 204};
    QColor m_outline{92, 101, 118};
    QIvsPicRuleDrawer* m_pDrawer = nullptr;
};

} // namespace Wyn
