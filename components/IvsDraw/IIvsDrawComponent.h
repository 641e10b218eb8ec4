#pragma once
// The intelligent-video overlay component: draws the rules, tracked objects,
// people counts and a per-window text of analysed channels over the video of
// the renderer's player ports, through the player's data and drawing hooks.
//
// Results: 0 success, -1 an unbound port or a bad argument.
#include <cwchar>

#include "components/Render/IRenderComponent.h"

class QWidget;

namespace Wyn {

class PlayerAX;
struct IvsPortContext;

class IIvsDrawComponent {
public:
    virtual ~IIvsDrawComponent() = default;

    // The player's intelligent-video data callback; its user value is the port's context.
    virtual fRenderIvsCallback GetIvsDataCallback() = 0;
    // The player's drawing callback; its user value is the component.
    virtual fRenderDrawCallback GetDrawCallback() = 0;
    // Null for an unbound port.
    virtual IvsPortContext* GetPortContext(int port) = 0;
    // -1 when the port already has a painter.
    virtual int AddPort(int port, QWidget* window, PlayerAX* player, int deviceType) = 0;
    virtual int RemovePort(int port) = 0;
    // Rule configuration text: byte 0 the rule count, then the text.
    virtual int InputRuleConfig(int port, const char* text, int skipCountByte) = 0;
    // Rule data of an intelligent-video alarm.
    virtual int InputAlarmRule(int port, int alarmType, const void* data, int length) = 0;
    // Kind 1 rules, 2 objects, 3 object tails.
    virtual int SetIvsShowFlag(int port, int kind, int flag) = 0;
    virtual int GetPeopleCount(int port, int* in, int* out) = 0;
    virtual int GetObjectAtPoint(int port, int x, int y) = 0;
    virtual int SetPortText(int port, const wchar_t* text) = 0;
    // Labels in the local multibyte code page.
    virtual int SetPeopleCountLabels(const char* inLabel, const char* outLabel) = 0;
};

} // namespace Wyn
