#pragma once
// Modal dialog that asks rows (M) and columns (N), 1 to 99 each, for opening
// M x N windows on a screen.
#include "ui/common/QBmpDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QTVWallSetOpenWndNumDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTVWallSetOpenWndNumDlg(QWidget* parent = nullptr);

    QLineEdit* RowEdit() const { return m_lineEditRow; }
    QLineEdit* ColEdit() const { return m_lineEditCol; }
    QLabel* ErrorLabel() const { return m_lbErrorInfo; }
    QPushButton* OkButton() const { return m_pushButtonOk; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgnSetNumFinish(int rows, int cols);

public slots:
    void OnBnClickedOk();
    void RowColInputChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* m_lineEditRow;
    QLineEdit* m_lineEditCol;
    QPushButton* m_pushButtonOk;
    QLabel* m_lbErrorInfo;
};

} // namespace Wyn
