#pragma once
// Builds the tree XML documents from the organisation store: the whole first
// or second department tree, the change documents, the status documents and
// the favourites and history trees. One builder serves one job; the caller
// holds the store's lock while it builds.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"

namespace Wyn {

class CTreeMsgTransfer;

class CTreeXmlBuilder {
public:
    // worker: the status source of every "status" value; null for a builder that only parses.
    explicit CTreeXmlBuilder(CTreeMsgTransfer* worker = nullptr);
    ~CTreeXmlBuilder();
    CTreeXmlBuilder(const CTreeXmlBuilder&) = delete;
    CTreeXmlBuilder& operator=(const CTreeXmlBuilder&) = delete;

    bool LoadString(const char* text);
    void ToString(qbx::DStr& out) const;
    // ToString for a text wanted once, in pieces in order: a whole tree's
    // text is handed over, not copied, and the builder holds nothing of it afterwards.
    std::vector<std::string> TakePieces();
    // A whole tree is built as text: asked for, it is parsed into the document.
    pugi::xml_document& Document();

    // With a sink, the text's pieces are handed to it as they are written.
    void BuildOrgTree(Zqo::DGroupParser* store, bool second, std::function<void(std::string)> sink = {});
    void BuildDevicesAddedDoc(const char* list, Zqo::DGroupParser* store);
    void BuildDevicesMovedDoc(const char* list, Zqo::DGroupParser* store);
    void BuildDeviceChannelIdsDoc(const char* list, Zqo::DGroupParser* store);
    void BuildDepsAddedDoc(const char* list, Zqo::DGroupParser* store);
    void BuildDepsModifiedDoc(const char* list, Zqo::DGroupParser* store);
    void BuildDepsDeletedDoc(const char* list);
    void BuildTypedDevicesDoc(Zqo::DGroupParser* store);
    // store may be null for event code 4.
    void BuildDeviceStatusDoc(const char* deviceId, int eventCode, Zqo::DGroupParser* store);
    void BuildChannelStatusDoc(const char* channelId, Zqo::DGroupParser* store);
    static pugi::xml_node FindNodeById(pugi::xml_node start, const char* attribute, const char* value);

    // Favourites and history: parses the text and adds status (and encoder channel names).
    void LoadFavouriteTree(const char* text, Zqo::DGroupParser* store);
    void AnnotateFavouriteNode(pugi::xml_node node, Zqo::DGroupParser* store);

    // The tokens of a comma list (see the list rule of the builders).
    static std::vector<std::string> SplitList(const char* list);

private:
    void Reset();
    void DropText();
    int ItemStatus(const char* id, int deviceState, int deviceType) const;
    int DeviceStatusValue(Zqo::DGroupParser* store, const Zqo::DeviceInfo& device) const;
    // Writers of pugixml nodes or of TreeXmlTextWriter elements.
    template <class Node>
    void WriteDepartment(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node parent);
    template <class Node>
    void WriteDevice(Zqo::DGroupParser* store, Zqo::DeviceInfo device, Node parent);
    template <class Node>
    void WriteDeviceChannels(Zqo::DGroupParser* store, const Zqo::DeviceInfo& device, Node element, bool idsOnly);
    template <class Node>
    void WriteDepartment2(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node parent);
    template <class Node>
    void WriteDepChannels2(Zqo::DGroupParser* store, const Zqo::DepInfo& dep, Node element);
    template <class Node>
    void WriteEncoderChannel2(Zqo::DGroupParser* store, const Zqo::EncChannelInfo& channel, Node element);

    pugi::xml_document m_doc;
    // The text of a whole tree in pieces, which then stands for the document.
    std::vector<std::string> m_pieces;
    bool m_bText = false;
    CTreeMsgTransfer* m_pWorker;
    std::map<int, Zqo::EncChannelInfo> m_mapChannelOrder;
    // The departments being written, root first: one that is its own
    // ancestor in a damaged organisation is written without its children.
    std::set<std::string> m_path;
};

} // namespace Wyn
