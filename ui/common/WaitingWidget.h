#pragma once
// Frameless, shaped window that plays the loading animation.
#include <QDialog>

class QLabel;
class QMovie;

namespace Wyn {

class WaitingWidget : public QDialog {
    Q_OBJECT
public:
    explicit WaitingWidget(QWidget* parent = nullptr);
    ~WaitingWidget() override;

    void StartWaiting();
    void StopWaiting();
    QMovie* Movie() const { return m_pMovie; }
    QLabel* Label() const { return m_pLabel; }

private:
    QLabel* m_pLabel = nullptr;
    QMovie* m_pMovie = nullptr;
};

} // namespace Wyn
