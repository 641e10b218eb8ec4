#pragma once
// Title bar of one TV-wall screen: its name, a clear button, a task-start
// check box and a select check box (hidden until asked for).
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QCommonTitleDlg : public QWidget {
    Q_OBJECT
public:
    explicit QCommonTitleDlg(QWidget* parent = nullptr);

    void SetScreenName(const QString& name);
    QString ScreenName() const;
    void SetButtonsEnabled(bool on);
    void SetButtonsVisible(bool on);
    void SetStartChecked(bool on);
    bool IsStartChecked() const;
    void SetSelectChecked(bool on);
    bool IsSelectChecked() const;
    void SetSelectVisible(bool on);
    bool IsSelectVisible() const;
    bool ButtonsEnabled() const;

signals:
    void SgnClearSingleScreen();
    void sgnSelectCheck(bool checked);
    void sgnStartCheck(bool checked);

public slots:
    void OnBnClickClear();
    void OnBnSelCheckClick();
    void OnStartCheckClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_labelScreenName;
    QPushButton* m_btnClear;
    QCheckBox* m_chStart;
    QCheckBox* m_chSel;
};

} // namespace Wyn
