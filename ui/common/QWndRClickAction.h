#pragma once
// Base of the right-click handlers of video windows: the grid connects its
// right-click signal to DoAction, which builds and shows the window's menu.
#include <QObject>

namespace Wyn {

class IDeviceInfoComponent;

class QWndRClickAction : public QObject {
    Q_OBJECT
public:
    explicit QWndRClickAction(QObject* parent = nullptr);
    ~QWndRClickAction() override;

    virtual void SetActionParam(int) {}
    virtual void SetDeviceInfoComponent(IDeviceInfoComponent*) {}

public slots:
    // window: index of the right-clicked cell; the other two are the grid signal's further values.
    virtual int DoAction(int window, int, int) = 0;
};

} // namespace Wyn
