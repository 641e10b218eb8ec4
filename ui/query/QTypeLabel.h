#pragma once
// One row of the record-type list: a label that reports every click as checked.
#include <QWidget>

class QLabel;

namespace Wyn {

class QTypeLabel : public QWidget {
    Q_OBJECT
public:
    QTypeLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked(bool checked);
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label = nullptr;
};

} // namespace Wyn
