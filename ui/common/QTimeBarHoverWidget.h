#pragma once
// Floating preview panel of the schedule time bars: a thumbnail of the hovered task.
#include <QWidget>

class QHBoxLayout;

namespace Wyn {

class QThumbContainer;
class QThumbWidget;

class QTimeBarHoverWidget : public QWidget {
    Q_OBJECT
public:
    explicit QTimeBarHoverWidget(QWidget* parent = nullptr);

    void AddThumb(QWidget* thumb);
    void ClearThumbs();
    QThumbWidget* GetThumbView() const;
    QWidget* GetThumb(int index) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* wgtHoverTop = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
};

} // namespace Wyn
