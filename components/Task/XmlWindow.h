#pragma once
// One window of a task: its channels in tour order.
#include <list>
#include <memory>

#include "components/Task/XmlChannel.h"

namespace Wyn {

class XmlWindow {
public:
    explicit XmlWindow(int index) : m_index(index) {}
    XmlWindow(const XmlWindow&) = delete;
    XmlWindow& operator=(const XmlWindow&) = delete;

    int Index() const { return m_index; }
    XmlChannel* AddChannel(const char* id, int subStream, uint32_t timeSpan, int presetPos, int rotateDegree);
    // -1 for none.
    int InsertChannel(XmlChannel* channel);
    // -1 when no channel has that id.
    int DeleteChannel(const char* id);
    void ClearChannels();
    XmlChannel* GetFirstChannel();
    XmlChannel* GetNextChannel();
    // The tour step: the first channel without advance, else the following
    // one (back to the first after the last); none without channels.
    XmlChannel* NextTourChannel(bool advance);
    XmlWindow* Clone() const;
    size_t ChannelCount() const { return m_channels.size(); }
    const std::list<std::unique_ptr<XmlChannel>>& Channels() const { return m_channels; }

private:
    typedef std::list<std::unique_ptr<XmlChannel>> List;
    int m_index;
    List m_channels;
    List::iterator m_browse = m_channels.end();
    List::iterator m_tour = m_channels.end();
};

} // namespace Wyn
