#include "ui/DeviceTree/TreeMsgTransfer.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include "components/TreeDataManager/HistoryRecord.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "model/XMLDirectory.h"
#include "model/XMLHistoryBase.h"
#include "model/XMLHistoryDoc.h"
#include "qbx/DPrintLog.h"
#include "qbx/DXml.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/PavoRecords.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/FavouriteXml.h"
#include "ui/DeviceTree/ITreeMsgListener.h"

namespace Wyn {

namespace {

const char* kLog = "TreeMsgTransfer";
const char* kFavouritesFile = "favorite.xml";

enum TreeRequest {
    REQ_ADD_LISTENER = 1,
    REQ_REMOVE_LISTENER,
    REQ_REQUEST_TREE,
    REQ_FETCH_FAVOURITES,
    REQ_SAVE_FAVOURITES,
    REQ_EXPORT_FAVOURITES,
    REQ_IMPORT_FAVOURITES,
    REQ_SAVE_HISTORY,
    REQ_SHOW_DEP_WITHOUT_DEV,
};

enum GroupMsg { GROUP_LOADED = 7, GROUP_CHANGE = 8, GROUP_FAVOURITES = 11 };

// Function modules the callback is registered on, in this order.
const int kModules[] = {Pavo::PAVO_FUNC_GENERAL, Pavo::PAVO_FUNC_PTZ, Pavo::PAVO_FUNC_REAL, Pavo::PAVO_FUNC_PLAYBACK,
                        Pavo::PAVO_FUNC_TALK,    Pavo::PAVO_FUNC_PEC, Pavo::PAVO_FUNC_BAY,  Pavo::PAVO_FUNC_ALARM};

// The declaration-only document a history tree gets for a file it cannot read.
// A history file of the earlier record layout (records of 332 bytes) in place
// of a history document: its records become the document, written at the
// path; a damaged file is kept aside first and the operator is told. False
// when the file holds no record (it is then left as it is).
bool ConvertRecordHistory(const std::string& path, pugi::xml_document& doc)
{
    std::vector<HistoryRecord> records;
    bool corrupt = false;
    if (ReadHistoryFile(path, &records, &corrupt) != 0 || records.empty())
        return false;
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node head = doc.append_child("History");
    head.append_attribute("version").set_value(311);
    head.append_attribute("type").set_value(4);
    for (const HistoryRecord& r : records) {
        pugi::xml_node e = doc.append_child("History");
        e.append_attribute("id").set_value(r.strChannelId.c_str());
        e.append_attribute("type").set_value(3);
    }
    DamagedHistory damaged;
    if (corrupt) {
        damaged.path = path;
        damaged.kept = KeepHistoryAside(path);
        damaged.recordsKept = records.size();
        if (damaged.kept.empty()) {
            QBX_ERROR(kLog, "history %s is damaged and cannot be kept aside: left as it is", path.c_str());
            return true;
        }
    }
    if (!doc.save_file(path.c_str(), "\t", pugi::format_default, pugi::encoding_auto))
        QBX_ERROR(kLog, "history %s cannot be written", path.c_str());
    else
        QBX_INFO(kLog, "history %s of %u records written as a history document", path.c_str(),
                 unsigned(records.size()));
    if (corrupt)
        NoteDamagedHistory(damaged);
    return true;
}

// A history document that cannot be read: the damaged file (or what stands
// in its place) is kept aside and the operator told; the entries read whole
// before the fault are written again at the path and stay in doc.
void KeepDamagedHistoryDocument(const std::string& path, pugi::xml_document& doc)
{
    pugi::xml_document sound;
    pugi::xml_node decl = sound.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    DamagedHistory damaged;
    for (pugi::xml_node e : doc.children("History")) {
        // An entry's type comes last: one without it was cut.
        if (!e.attribute("type"))
            continue;
        sound.append_copy(e);
        if (e.attribute("id"))
            ++damaged.recordsKept;
    }
    doc.reset(sound);
    damaged.path = path;
    damaged.kept = KeepHistoryAside(path);
    if (damaged.kept.empty()) {
        QBX_ERROR(kLog, "history %s is damaged and cannot be kept aside: left as it is", path.c_str());
        return;
    }
    QBX_ERROR(kLog, "history %s is damaged: kept as %s, %u entries written again", path.c_str(), damaged.kept.c_str(),
              unsigned(damaged.recordsKept));
    if (!doc.save_file(path.c_str(), "\t", pugi::format_default, pugi::encoding_auto))
        QBX_ERROR(kLog, "history %s cannot be written", path.c_str());
    NoteDamagedHistory(damaged);
}

qbx::DStr DeclarationOnly()
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    return qbx::DStr(w.result);
}

// A tree document for the log: device passwords are not written.
std::string WithoutPasswords(std::string text)
{
    static const std::string key = "password=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        const size_t begin = at + key.size();
        const size_t end = text.find('"', begin);
        if (end == std::string::npos) {
            text.erase(begin);
            break;
        }
        text.replace(begin, end - begin, "***");
        at = begin + 4;
    }
    return text;
}

// The terminated text of an answer's data, bounded by its size.
std::string TextOf(const std::vector<char>& data)
{
    return data.empty() ? std::string() : std::string(data.data(), strnlen(data.data(), data.size()));
}

std::string Print(const pugi::xml_node& doc)
{
    pugi::xml_string_writer w;
    doc.print(w, "\t", pugi::format_indent, pugi::encoding_auto);
    return w.result;
}

// Holds the store's lock for a scope.
class StoreLock {
public:
    explicit StoreLock(Zqo::DGroupParser* store) : m_store(store)
    {
        if (m_store)
            m_store->Lock();
    }
    ~StoreLock()
    {
        if (m_store)
            m_store->Unlock();
    }

private:
    Zqo::DGroupParser* m_store;
};

} // namespace

CTreeMsgTransfer::CTreeMsgTransfer() : qbx::DMessageQueueTpl<CTreeMsgTransfer>(1, 65535)
{
    SetThreadName("TreeMsgTransfer");
    RegisterHandler(0, &CTreeMsgTransfer::OnTreeRequestMsg);
    RegisterHandler(1, &CTreeMsgTransfer::OnHandleTreeStatusMsg);
    RegisterHandler(2, &CTreeMsgTransfer::OnTreeGroupMsg);
}

CTreeMsgTransfer::~CTreeMsgTransfer() = default;

int CTreeMsgTransfer::Init(Pavo::IPavoEntity* entity)
{
    m_pPavoEntity = entity;
    if (entity) {
        for (int type : kModules)
            if (Pavo::IPavoFuncBase* module = entity->GetFuncMdl(type))
                module->AddCallbackInfo(&CTreeMsgTransfer::PavoMsgCallBack, this);
    }
    Start();
    return 0;
}

int CTreeMsgTransfer::UnInit()
{
    if (m_pPavoEntity) {
        for (int type : kModules)
            if (Pavo::IPavoFuncBase* module = m_pPavoEntity->GetFuncMdl(type))
                module->DelCallbackInfo(&CTreeMsgTransfer::PavoMsgCallBack, this);
    }
    Stop();
    std::lock_guard<std::recursive_mutex> g(m_listenerLock);
    m_mapListener.clear();
    m_mapListenerPath.clear();
    m_mapPendingAdd.clear();
    return 0;
}

Pavo::IPavoGeneral* CTreeMsgTransfer::General()
{
    return m_pPavoEntity ? dynamic_cast<Pavo::IPavoGeneral*>(m_pPavoEntity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL))
                         : nullptr;
}

Pavo::IPavoPec* CTreeMsgTransfer::Pec()
{
    return m_pPavoEntity ? dynamic_cast<Pavo::IPavoPec*>(m_pPavoEntity->GetFuncMdl(Pavo::PAVO_FUNC_PEC)) : nullptr;
}

Zqo::DGroupParser* CTreeMsgTransfer::Store()
{
    Pavo::IPavoGeneral* general = General();
    return general ? general->GetOrgParser() : nullptr;
}

// ---- posting ----

void CTreeMsgTransfer::Post(qbx::DMessage* msg)
{
    {
        std::lock_guard<std::mutex> g(m_idleLock);
        ++m_nPosted;
    }
    if (PushMsg(msg) != 0) {
        QBX_ERROR(kLog, "queue refused a message of type %d", msg->GetMsgType());
        std::lock_guard<std::mutex> g(m_idleLock);
        ++m_nDone;
        m_idleWake.notify_all();
    }
    msg->release();
}

void CTreeMsgTransfer::OnMessage(qbx::DMessage* msg)
{
    qbx::DMessageQueueTpl<CTreeMsgTransfer>::OnMessage(msg);
    std::lock_guard<std::mutex> g(m_idleLock);
    ++m_nDone;
    m_idleWake.notify_all();
}

bool CTreeMsgTransfer::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> g(m_idleLock);
    return m_idleWake.wait_for(g, std::chrono::milliseconds(timeoutMs), [this] { return m_nDone >= m_nPosted; });
}

void CTreeMsgTransfer::PostRequest(int request, ITreeMsgListener* listener, const qbx::DStr& text, int value)
{
    auto* m = new TreeRequestMsg;
    m->nRequest = request;
    m->pListener = listener;
    m->strText = text;
    m->nValue = value;
    Post(m);
}

void CTreeMsgTransfer::PostGroup(int groupMsg, int changeType, const qbx::DStr& text)
{
    auto* m = new TreeGroupMsg;
    m->nGroupMsg = groupMsg;
    m->nChangeType = changeType;
    m->strText = text;
    Post(m);
}

void CTreeMsgTransfer::AddListener(ITreeMsgListener* listener, int kind, const qbx::DStr& historyPath)
{
    if (!listener)
        return;
    auto* m = new TreeRequestMsg;
    m->nRequest = REQ_ADD_LISTENER;
    m->pListener = listener;
    m->strText = historyPath;
    m->nValue = kind;
    {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        m->nTicket = ++m_nAddTicket;
        m_mapPendingAdd[listener] = m->nTicket;
    }
    Post(m);
}

void CTreeMsgTransfer::RemoveListener(ITreeMsgListener* listener)
{
    {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        m_mapListenerPath.erase(listener);
        m_mapListener.erase(listener);
        // A registration still queued is dropped when served.
        m_mapPendingAdd.erase(listener);
    }
    PostRequest(REQ_REMOVE_LISTENER, listener, qbx::DStr());
}

void CTreeMsgTransfer::RequestTree(ITreeMsgListener* listener)
{
    PostRequest(REQ_REQUEST_TREE, listener, qbx::DStr());
}

void CTreeMsgTransfer::FetchFavourites()
{
    PostRequest(REQ_FETCH_FAVOURITES, nullptr, qbx::DStr());
}

void CTreeMsgTransfer::SaveFavourites(const qbx::DStr& text)
{
    PostRequest(REQ_SAVE_FAVOURITES, nullptr, text);
}

void CTreeMsgTransfer::ExportFavourites(const qbx::DStr& path)
{
    PostRequest(REQ_EXPORT_FAVOURITES, nullptr, path);
}

void CTreeMsgTransfer::ImportFavourites(const qbx::DStr& path)
{
    PostRequest(REQ_IMPORT_FAVOURITES, nullptr, path);
}

void CTreeMsgTransfer::SaveHistory(ITreeMsgListener* listener, const qbx::DStr& historyXml)
{
    PostRequest(REQ_SAVE_HISTORY, listener, historyXml);
}

void CTreeMsgTransfer::SetShowDepWithoutDev(bool show)
{
    PostRequest(REQ_SHOW_DEP_WITHOUT_DEV, nullptr, qbx::DStr(show ? "1" : "0"));
}

qbx::DStr CTreeMsgTransfer::FavouritesText()
{
    std::lock_guard<std::mutex> g(m_favLock);
    return m_strFavXml;
}

// ---- direct lookups ----

NodeTypeMask CTreeMsgTransfer::GetNodeTypeMask(const char* id)
{
    if (!id || !m_pPavoEntity)
        return NodeTypeMask(-1);
    Zqo::DGroupParser* store = Store();
    if (!store)
        return NodeTypeMask();
    Zqo::DeviceInfo device;
    if (store->GetDeviceInfo(&device, id) == 0)
        return GetDeviceKindMask(device.nType);
    qbx::DStr devId;
    Zqo::EncChannelInfo channel;
    if (store->GetDevIdOfChnl(id, devId) == 0 && store->GetDeviceInfo(&device, devId.c_str()) == 0 &&
        store->GetChnlUnitType(id) == 1 && store->GetChnlInfo(&channel, id) == 0)
        return GetChannelKindMask(1, device.nType, channel.nCameraType, channel.nChannelType);
    return NodeTypeMask();
}

bool CTreeMsgTransfer::HasEncoderUnit(const char* deviceId)
{
    Zqo::DGroupParser* store = Store();
    return store && deviceId && store->GetChnlCount(deviceId, 1, 0) >= 0;
}

// ---- SDK callback (callback-delivery thread) ----

int CTreeMsgTransfer::PavoMsgCallBack(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<CTreeMsgTransfer*>(user);
    return self && msg ? self->OnCallback(msg) : -1;
}

int CTreeMsgTransfer::OnCallback(Pavo::PavoCBMessage* msg)
{
    if (msg->nResult != 0)
        return -1;
    switch (msg->nCmd) {
    case Pavo::PAVO_CMD_GET_GROUP:
        if (msg->nKind == Pavo::PAVO_KIND_RESPONSE) {
            m_bGroupLoaded = true;
            PostGroup(GROUP_LOADED, -1, qbx::DStr());
            if (m_bFavLoaded)
                PostGroup(GROUP_FAVOURITES, -1, qbx::DStr());
        }
        return 0;
    case Pavo::PAVO_CMD_ORG_CHANGE: {
        auto* r = dynamic_cast<Pavo::OrgChangeMsg*>(msg);
        if (!r)
            return 0;
        const int type = r->changeKind;
        const int group = (type == 7 || type == 8 || type == 9 || type == 13) ? GROUP_LOADED : GROUP_CHANGE;
        qbx::DStr text(std::string(r->changeText, strnlen(r->changeText, sizeof r->changeText)));
        if (type == 3) {
            Zqo::DGroupParser* store = Store();
            StoreLock lock(store);
            CTreeXmlBuilder builder(this);
            builder.BuildDeviceChannelIdsDoc(text.c_str(), store);
            builder.ToString(text);
        }
        PostGroup(group, type, text);
        return 0;
    }
    case Pavo::PAVO_CMD_GET_OWNER_FILE: {
        auto* r = dynamic_cast<Pavo::GetOwnerFileMsg*>(msg);
        if (!r || strncmp(r->fileName, kFavouritesFile, sizeof r->fileName) != 0)
            return 0;
        m_bFavLoaded = true;
        {
            std::lock_guard<std::mutex> g(m_favLock);
            m_strFavXml = TextOf(r->data);
            m_bFavUnreadable = !m_strFavXml.empty() && !IsFavouritesFileText(m_strFavXml.c_str(), nullptr);
        }
        if (m_bGroupLoaded)
            PostGroup(GROUP_FAVOURITES, -1, qbx::DStr());
        return 0;
    }
    case Pavo::PAVO_CMD_SAVE_OWNER_FILE: {
        auto* r = dynamic_cast<Pavo::SaveOwnerFileMsg*>(msg);
        if (!r || strncmp(r->fileName, kFavouritesFile, sizeof r->fileName) != 0)
            return 0;
        m_bFavLoaded = true;
        {
            const qbx::DStr saved = TextOf(r->data);
            m_bFavUnreadable = !saved.empty() && !IsFavouritesFileText(saved.c_str(), nullptr);
        }
        if (m_bGroupLoaded) {
            {
                std::lock_guard<std::mutex> g(m_favLock);
                m_strFavXml = TextOf(r->data);
            }
            PostGroup(GROUP_FAVOURITES, -1, qbx::DStr());
        }
        return 0;
    }
    default: TranslateStatus(msg); return 0;
    }
}

// ---- requests (queue thread) ----

void CTreeMsgTransfer::OnTreeRequestMsg(qbx::DMessage* base)
{
    auto* m = static_cast<TreeRequestMsg*>(base);
    switch (m->nRequest) {
    case REQ_ADD_LISTENER: {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        // Only the listener's latest registration, and only while not removed since.
        auto pending = m_mapPendingAdd.find(m->pListener);
        if (pending == m_mapPendingAdd.end() || pending->second != m->nTicket)
            return;
        m_mapPendingAdd.erase(pending);
        m_mapListener[m->pListener] = m->nValue;
        if (m->nValue == 3)
            m_mapListenerPath[m->pListener] = m->strText;
        return;
    }
    case REQ_REMOVE_LISTENER: {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        m_mapListenerPath.erase(m->pListener);
        m_mapListener.erase(m->pListener);
        return;
    }
    case REQ_REQUEST_TREE: {
        int kind = 0;
        qbx::DStr path;
        {
            std::lock_guard<std::recursive_mutex> g(m_listenerLock);
            auto it = m_mapListener.find(m->pListener);
            if (it == m_mapListener.end())
                return;
            kind = it->second;
            auto p = m_mapListenerPath.find(m->pListener);
            if (kind == 3 && p == m_mapListenerPath.end())
                return;
            if (p != m_mapListenerPath.end())
                path = p->second;
        }
        // The documents are built without the listener lock (an organisation
        // can take long), and given only to a listener still registered.
        if (kind == 1) {
            Zqo::DGroupParser* store = Store();
            if (!store)
                return;
            if (StreamsOrgText(m->pListener)) {
                GiveOrgTextsWhileWritten(store, m->pListener);
                return;
            }
            OrgTexts texts = OrgTreeTexts(store);
            // From now on kept only while a tree holds them.
            m_orgTexts.first.clear();
            m_orgTexts.second.clear();
            std::lock_guard<std::recursive_mutex> g(m_listenerLock);
            if (!m_mapListener.count(m->pListener))
                return;
            m->pListener->NotifySecondTree(texts.hasSecond ? 1 : 0);
            m->pListener->NotifyReCreateTreeShared(std::move(texts.first), std::move(texts.second));
        } else if (kind == 2) {
            qbx::DStr tree;
            {
                std::lock_guard<std::mutex> g2(m_favLock);
                tree = m_strFavTreeXml;
            }
            std::lock_guard<std::recursive_mutex> g(m_listenerLock);
            if (m_mapListener.count(m->pListener))
                m->pListener->NotifyReCreateTree(tree, qbx::DStr());
        } else if (kind == 3) {
            std::lock_guard<std::recursive_mutex> g(m_listenerLock);
            if (m_mapListener.count(m->pListener))
                SendHistory(m->pListener, path);
        }
        return;
    }
    case REQ_FETCH_FAVOURITES:
        if (Pavo::IPavoGeneral* general = General())
            general->GetOwnerFile(kFavouritesFile, -1);
        return;
    case REQ_SAVE_FAVOURITES:
        if (Pavo::IPavoGeneral* general = General())
            general->SaveOwnerFile(kFavouritesFile, m->strText.c_str(), int(m->strText.length()), 0, 0, 0, nullptr, -1);
        {
            std::lock_guard<std::mutex> g(m_favLock);
            m_strFavXml = m->strText;
        }
        RebuildFavouriteTree();
        return;
    case REQ_EXPORT_FAVOURITES: {
        pugi::xml_document doc;
        const qbx::DStr text = FavouritesText();
        doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration);
        if (!doc.save_file(m->strText.c_str(), "\t", pugi::format_default, pugi::encoding_auto))
            QBX_ERROR(kLog, "ExportFavourites:: cannot write %s", m->strText.c_str());
        return;
    }
    case REQ_IMPORT_FAVOURITES: {
        // An unreadable file would empty the favourites: it is refused instead.
        pugi::xml_document doc;
        if (!doc.load_file(m->strText.c_str(), pugi::parse_default) || !doc.first_child()) {
            QBX_ERROR(kLog, "ImportFavourites:: %s is no readable favourites file, favourites kept",
                      m->strText.c_str());
            return;
        }
        {
            std::lock_guard<std::mutex> g(m_favLock);
            m_strFavXml = Print(doc);
        }
        PublishFavourites();
        return;
    }
    case REQ_SAVE_HISTORY: {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        auto path = m_mapListenerPath.find(m->pListener);
        if (path == m_mapListenerPath.end())
            return;
        const qbx::DStr file = path->second;
        pugi::xml_document doc;
        doc.load_string(m->strText.c_str(), pugi::parse_default | pugi::parse_declaration);
        if (!doc.save_file(file.c_str(), "\t", pugi::format_default, pugi::encoding_auto))
            QBX_ERROR(kLog, "SaveHistory:: cannot write %s", file.c_str());
        Zqo::DGroupParser* store = Store();
        if (!store)
            return;
        qbx::DStr tree;
        {
            StoreLock lock(store);
            CTreeXmlBuilder builder(this);
            builder.LoadFavouriteTree(Print(doc).c_str(), store);
            builder.ToString(tree);
        }
        ForEachListener([&](ITreeMsgListener* l, int kind) {
            auto p = m_mapListenerPath.find(l);
            if (kind == 3 && l != m->pListener && p != m_mapListenerPath.end() && p->second == file)
                l->NotifyHistory(tree);
        });
        return;
    }
    case REQ_SHOW_DEP_WITHOUT_DEV: {
        const bool show = m->strText.asInt() != 0;
        m_bShowDepWithoutDev = show;
        ForEachListener([&](ITreeMsgListener* l, int kind) {
            if (kind == 1)
                l->NotifyShowEmptyDepartments(show);
        });
        return;
    }
    default: return;
    }
}

void CTreeMsgTransfer::SendHistory(ITreeMsgListener* listener, const qbx::DStr& path)
{
    Zqo::DGroupParser* store = Store();
    if (!store)
        return;
    pugi::xml_document doc;
    const pugi::xml_parse_result read = doc.load_file(path.c_str(), pugi::parse_default);
    if (!read && !ConvertRecordHistory(path.str(), doc)) {
        // No file yet, or an empty one, is an empty history.
        struct stat st;
        const bool empty = read.status == pugi::status_no_document_element && stat(path.c_str(), &st) == 0 &&
                           S_ISREG(st.st_mode) && st.st_size == 0;
        if (read.status == pugi::status_file_not_found || empty) {
            listener->NotifyReCreateTree(DeclarationOnly(), qbx::DStr());
            return;
        }
        KeepDamagedHistoryDocument(path.str(), doc);
    }
    qbx::DStr tree;
    {
        StoreLock lock(store);
        if (GetFavouriteVersion(doc) < 311)
            AppendHistoryRoot(doc, store);
        CTreeXmlBuilder builder(this);
        builder.LoadFavouriteTree(Print(doc).c_str(), store);
        builder.ToString(tree);
    }
    listener->NotifyReCreateTree(tree, qbx::DStr());
}

// ---- group messages (queue thread) ----

CTreeMsgTransfer::OrgTexts CTreeMsgTransfer::OrgTreeTexts(Zqo::DGroupParser* store)
{
    if (!m_orgTexts.first.empty())
        return m_orgTexts;
    OrgTexts held;
    held.first = HeldTreeText(m_orgFirstHeld);
    held.second = HeldTreeText(m_orgSecondHeld);
    if (!held.first.empty() && (!held.second.empty() || !m_orgTexts.hasSecond)) {
        if (held.second.empty())
            held.second = TreeTextOf(std::string());
        held.hasSecond = m_orgTexts.hasSecond;
        return held;
    }
    std::vector<std::string> first;
    OrgTexts texts;
    {
        StoreLock lock(store);
        WriteSecondTree(store, texts);
        CTreeXmlBuilder builder(this);
        builder.BuildOrgTree(store, false);
        first = builder.TakePieces();
    }
    // One text for every organisation tree, only read by them.
    texts.first = TreeTextOf(std::move(first));
    m_orgTexts = texts;
    m_orgFirstHeld = WatchTreeText(texts.first);
    m_orgSecondHeld = WatchTreeText(texts.second);
    return texts;
}

void CTreeMsgTransfer::WriteSecondTree(Zqo::DGroupParser* store, OrgTexts& texts)
{
    texts.hasSecond = store->IsSecondTreeLoaded();
    std::vector<std::string> second;
    if (texts.hasSecond) {
        CTreeXmlBuilder builder(this);
        builder.BuildOrgTree(store, true);
        second = builder.TakePieces();
    }
    texts.second = TreeTextOf(std::move(second));
}

void CTreeMsgTransfer::DropOrgTexts()
{
    m_orgTexts = OrgTexts();
    m_orgFirstHeld.clear();
    m_orgSecondHeld.clear();
}

void CTreeMsgTransfer::OnTreeGroupMsg(qbx::DMessage* base)
{
    auto* m = static_cast<TreeGroupMsg*>(base);
    if (m->nGroupMsg != GROUP_FAVOURITES)
        DropOrgTexts();
    switch (m->nGroupMsg) {
    case GROUP_LOADED: OnPavoCmdGetGroup(*m); return;
    case GROUP_CHANGE: {
        const int type = m->nChangeType;
        qbx::DStr text;
        if (type == 3) {
            text = m->strText;
        } else {
            Zqo::DGroupParser* store = Store();
            StoreLock lock(store);
            CTreeXmlBuilder builder(this);
            const char* list = m->strText.c_str();
            switch (type) {
            case 1: builder.BuildDevicesAddedDoc(list, store); break;
            case 2: builder.BuildDevicesMovedDoc(list, store); break;
            case 4: builder.BuildDepsAddedDoc(list, store); break;
            case 5: builder.BuildDepsModifiedDoc(list, store); break;
            case 6: builder.BuildDepsDeletedDoc(list); break;
            case 14: OnPavoCmdGetGroup(*m); break;
            default: break;
            }
            if (type != 14)
                builder.ToString(text);
        }
        if (type >= 1 && type <= 3) {
            ForEachListener([&](ITreeMsgListener* l, int kind) {
                if (kind == 1 || type != 1)
                    l->NotifyDeviceChange(type, text);
            });
        } else if (type >= 4 && type <= 6) {
            ForEachListener([&](ITreeMsgListener* l, int kind) {
                if (kind == 1)
                    l->NotifyDepartmentChange(type, text);
            });
        }
        return;
    }
    case GROUP_FAVOURITES: PublishFavourites(); return;
    default: return;
    }
}

void CTreeMsgTransfer::OnPavoCmdGetGroup(const TreeGroupMsg& msg)
{
    Zqo::DGroupParser* store = Store();
    if (!store)
        return;
    if (msg.nChangeType == 13) {
        qbx::DStr text;
        {
            StoreLock lock(store);
            CTreeXmlBuilder builder(this);
            builder.BuildTypedDevicesDoc(store);
            builder.ToString(text);
        }
        ForEachListener([&](ITreeMsgListener* l, int kind) {
            if (kind == 1)
                l->NotifyDeviceDocument(text);
        });
        return;
    }
    bool anyTree = false;
    ForEachListener([&](ITreeMsgListener*, int kind) { anyTree = anyTree || kind == 1; });
    // No tree yet: the texts are written when one asks, for it to read as they are written.
    if (!anyTree) {
        ForEachListener([&](ITreeMsgListener* l, int kind) {
            if (kind == 3)
                SendFileHistory(l);
        });
        QueryPending();
        return;
    }
    if (StreamsOrgText(nullptr)) {
        QBX_INFO(kLog, "begin zqo prase");
        GiveOrgTextsWhileWritten(store, nullptr);
        QBX_INFO(kLog, "end zqo prase");
        QueryPending();
        return;
    }
    QBX_INFO(kLog, "begin zqo prase");
    // Dropped by OnTreeGroupMsg: built afresh here.
    const OrgTexts texts = OrgTreeTexts(store);
    QBX_INFO(kLog, "end zqo prase");
    QBX_TRACE(kLog, "groupParser = \r\n%s", WithoutPasswords(JoinTreeText(texts.first)).c_str());
    QBX_TRACE(kLog, "secondGroupParser = \r\n%s", WithoutPasswords(JoinTreeText(texts.second)).c_str());
    bool given = false;
    ForEachListener([&](ITreeMsgListener* l, int kind) {
        if (kind == 1) {
            l->NotifySecondTree(texts.hasSecond ? 1 : 0);
            l->NotifyGroupInfoShared(texts.first, texts.second, texts.hasSecond);
            given = true;
        } else if (kind == 3) {
            SendFileHistory(l);
        }
    });
    // Given to a tree: from now on kept only while a tree holds them.
    if (given) {
        m_orgTexts.first.clear();
        m_orgTexts.second.clear();
    }
    QueryPending();
}

bool CTreeMsgTransfer::StreamsOrgText(ITreeMsgListener* asking)
{
    if (!m_orgTexts.first.empty() || !HeldTreeText(m_orgFirstHeld).empty())
        return false;
    if (asking)
        return asking->ReadsTextWhileWritten();
    std::lock_guard<std::recursive_mutex> g(m_listenerLock);
    bool any = false;
    for (const auto& l : m_mapListener)
        if (l.second == 1) {
            if (!l.first->ReadsTextWhileWritten())
                return false;
            any = true;
        }
    return any;
}

void CTreeMsgTransfer::GiveOrgTextsWhileWritten(Zqo::DGroupParser* store, ITreeMsgListener* asking)
{
    OrgTexts texts;
    {
        StoreLock lock(store);
        WriteSecondTree(store, texts);
    }
    // The trees are told first: each reads the pieces as they are written.
    const std::shared_ptr<TreeTextStream> first = TreeTextStream::Make();
    // Traced whole once written (held for it until then).
    TreeTextStream::Reader traced;
    if (!asking && qbx::DPrintLog::instance()->IsEnabled(qbx::LOG_TRACE))
        traced = first->AddReader();
    if (asking) {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        if (!m_mapListener.count(asking))
            return;
        asking->NotifySecondTree(texts.hasSecond ? 1 : 0);
        asking->NotifyReCreateTreeWhileWritten(first->AddReader(), texts.second);
    } else {
        ForEachListener([&](ITreeMsgListener* l, int kind) {
            if (kind == 1) {
                l->NotifySecondTree(texts.hasSecond ? 1 : 0);
                l->NotifyGroupInfoWhileWritten(first->AddReader(), texts.second, texts.hasSecond);
            } else if (kind == 3) {
                SendFileHistory(l);
            }
        });
    }
    {
        // Finished however the writing ends: a reader never waits for a text that stopped.
        struct Finished {
            TreeTextStream& stream;
            ~Finished() { stream.Finish(); }
        } finished{*first};
        StoreLock lock(store);
        CTreeXmlBuilder builder(this);
        builder.BuildOrgTree(store, false, [&](std::string piece) { first->Append(std::move(piece)); });
    }
    if (traced) {
        std::string text;
        while (std::shared_ptr<const std::string> piece = traced.Next())
            text += *piece;
        traced = TreeTextStream::Reader();
        QBX_TRACE(kLog, "groupParser = \r\n%s", WithoutPasswords(text).c_str());
        QBX_TRACE(kLog, "secondGroupParser = \r\n%s", WithoutPasswords(JoinTreeText(texts.second)).c_str());
    }
    // Given to the trees, whose readers let each piece go once read: nothing is kept.
    m_orgTexts = OrgTexts();
    m_orgTexts.hasSecond = texts.hasSecond;
    m_orgFirstHeld.clear();
    m_orgSecondHeld = WatchTreeText(texts.second);
}

void CTreeMsgTransfer::SendFileHistory(ITreeMsgListener* listener)
{
    if (!m_bGroupLoaded)
        return;
    auto path = m_mapListenerPath.find(listener);
    if (path != m_mapListenerPath.end())
        SendHistory(listener, path->second);
}

void CTreeMsgTransfer::QueryPending()
{
    Pavo::IPavoPec* pec = Pec();
    for (const auto& q : m_mapPendingQuery) {
        if (!pec)
            break;
        if (q.second == 701) {
            const int r = pec->QueryDoorInfo(q.first.c_str());
            if (r < 0)
                QBX_ERROR(kLog, "Fail to QueryDoorStatus, Id = %s,nRet = %d", q.first.c_str(), r);
        } else if (q.second == 601) {
            const int r = pec->QueryAHostDefence(q.first.c_str(), 0);
            if (r < 0)
                QBX_ERROR(kLog, "Fail to QueryAHostDefenceInfo, Id = %s,nRet = %d", q.first.c_str(), r);
        }
    }
    m_mapPendingQuery.clear();
}

// ---- favourites ----

void CTreeMsgTransfer::ConvertFavourites()
{
    Zqo::DGroupParser* store = Store();
    StoreLock lock(store);
    const qbx::DStr text = FavouritesText();
    qbx::DStr converted = text;
    XMLHistoryDoc old;
    if (!text.empty() && old.ParseString(text.c_str()) == 0) {
        qbx::DStr v310;
        ConvertFav002To310(&old, v310);
        UpgradeFavourites(v310, converted);
    } else if (GetFavouriteVersion(text.c_str()) < 311) {
        UpgradeFavourites(text, converted);
    }
    {
        std::lock_guard<std::mutex> g(m_favLock);
        m_strFavXml = converted;
    }
    RebuildFavouriteTree();
}

void CTreeMsgTransfer::PublishFavourites()
{
    if (!Store())
        return;
    ConvertFavourites();
    qbx::DStr tree;
    {
        std::lock_guard<std::mutex> g(m_favLock);
        tree = m_strFavTreeXml;
    }
    ForEachListener([&](ITreeMsgListener* l, int kind) {
        if (kind == 2)
            l->NotifyFavourite(tree);
    });
}

void CTreeMsgTransfer::RebuildFavouriteTree()
{
    Zqo::DGroupParser* store = Store();
    StoreLock lock(store);
    CTreeXmlBuilder builder(this);
    builder.LoadFavouriteTree(FavouritesText().c_str(), store);
    qbx::DStr tree;
    builder.ToString(tree);
    std::lock_guard<std::mutex> g(m_favLock);
    m_strFavTreeXml = tree;
}

void CTreeMsgTransfer::UpgradeFavourites(const qbx::DStr& text, qbx::DStr& out)
{
    Zqo::DGroupParser* store = Store();
    StoreLock lock(store);
    UpgradeFavouriteText(text.c_str(), store, out);
}

namespace {

// Folder ids of converted old documents: process-wide, only growing.
std::atomic<int> g_folderId{0};

void WriteFavNode(XMLHistoryBase* item, pugi::xml_node parent)
{
    pugi::xml_node e = parent.append_child("Favourite");
    if (item->IsFavorite()) {
        auto* fav = static_cast<XMLFavorite*>(item);
        e.append_attribute("id").set_value(fav->GetChnlId().c_str());
        e.append_attribute("type").set_value(fav->GetFavType());
        return;
    }
    e.append_attribute("id").set_value(g_folderId++);
    e.append_attribute("name").set_value(item->GetName().c_str());
    e.append_attribute("type").set_value(4);
    auto* dir = static_cast<XMLDirectory*>(item);
    for (XMLHistoryBase* c = dir->GetFirstChild(); c; c = dir->GetNextChild())
        WriteFavNode(c, e);
}

void SetTypeAttributes(pugi::xml_node node, Zqo::DGroupParser* store)
{
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        const char* id = n.attribute("id").as_string("");
        Zqo::DeviceInfo device;
        qbx::DStr devId;
        Zqo::EncChannelInfo channel;
        if (store && store->GetDeviceInfo(&device, id) == 0) {
            n.attribute("type").set_value(GetFav310DeviceType(device.nType));
            SetTypeAttributes(n, store);
        } else if (store && store->GetDevIdOfChnl(id, devId) == 0 &&
                   store->GetDeviceInfo(&device, devId.c_str()) == 0) {
            if (store->GetChnlUnitType(id) == 1 && store->GetChnlInfo(&channel, id) == 0)
                n.attribute("type").set_value(
                    GetFav310ChannelType(1, device.nType, channel.nCameraType, channel.nChannelType));
        } else {
            SetTypeAttributes(n, store);
        }
    }
}

} // namespace

void CTreeMsgTransfer::ConvertFav002To310(XMLHistoryDoc* old, qbx::DStr& out)
{
    if (!old) {
        QBX_ERROR(kLog, "ReadFavNodeToTree:: pFavXML is NULL");
        return;
    }
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    for (XMLHistoryBase* item = old->GetFirst(); item; item = old->GetNext())
        WriteFavNode(item, doc);
    SetTypeAttributes(doc, Store());
    out = Print(doc);
}

} // namespace Wyn
