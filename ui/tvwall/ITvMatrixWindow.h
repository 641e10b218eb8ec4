#pragma once
// The TV-wall pop-up as the live view and the map open it: a non-modal window
// hosting the TV-wall task editor over the channels it is given.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
class ITreeDataMgrComponent;

class ITvMatrixWindow {
public:
    virtual ~ITvMatrixWindow() = default;
    // The tree worker of the hosted editor's temporary tree (before the first Init).
    virtual void SetTreeMsgTransfer(CTreeMsgTransfer* worker) = 0;
    // Nothing when any component is missing; the hosted editor is made on the first call.
    virtual void Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
                      Pavo::IPavoEntity* entity, IRealStreamComponent* liveStream, IRenderComponent* render,
                      IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer, IPtzComponent* ptz,
                      int flag) = 0;
    virtual void UnInit() = 0;
    virtual void SetChannels(std::vector<std::string>& channels) = 0;
    // Whether the host's tree is loaded: the hosted editor then checks channels against it.
    virtual void SetTreeLoaded(bool loaded) = 0;
    // The hosted editor's result; -1 without it.
    virtual int NotifyGroupChange(int type, QString depCode) = 0;
    // The hosted editor's preview follows the operator's new rights.
    virtual void OnGrantChange() = 0;
    // The hosted editor's multicast setting; -1 without it.
    virtual int ChangeConfigInfo(bool multicast) = 0;
    // Shown over the other windows.
    virtual void ShowOnTop() = 0;
    // Hidden with the module that shows it.
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// A new non-modal window, a child of parent (a top-level window for null).
ITvMatrixWindow* NewTvMatrixWindow(QWidget* parent);

} // namespace Wyn
