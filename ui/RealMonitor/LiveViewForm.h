#pragma once
// The live-view module's form: the widget tree of its grid, the right-hand
// column with the trees and the camera-function pages, and the bar, with the
// object names the style sheets and the tests know.
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace Wyn {

class QRealMonitorBar;
class QRealMonitorWnd;

class LiveViewForm {
public:
    // Builds the form into owner (771 x 584, its layout, title and built-in style sheet).
    void Build(QWidget* owner);

    QWidget* top = nullptr;
    QWidget* playerWidget = nullptr;
    QRealMonitorWnd* playerWnd = nullptr;
    QWidget* rightBar = nullptr;
    QRadioButton* orgRadio = nullptr;
    QRadioButton* favRadio = nullptr;
    QRadioButton* hisRadio = nullptr;
    QStackedWidget* stkTrees = nullptr;
    QWidget* cameraFun = nullptr;
    QStackedWidget* stkCameraFun = nullptr;
    QRealMonitorBar* bar = nullptr;
};

} // namespace Wyn
