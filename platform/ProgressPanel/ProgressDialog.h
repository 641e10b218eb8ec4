#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    void setTitle(const QString& text);
    void setSubtitle(const QString& text);
    void setRange(int low, int high);
    void setValue(int value, const QString& text);

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_valueText;
    QProgressBar* m_bar;
};
