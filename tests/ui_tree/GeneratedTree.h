#pragma once
// A tree data manager over a tree made here: departments, devices and
// channels, changed on a worker thread of its own and told to the listener
// as the real manager does (on its thread, with the tree lock held).
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/TreeDataManager/CTreeData.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/TreeDataManager/ITreeDataMgrListener.h"
#include "components/TreeDataManager/TreeItems.h"
#include "qbx/DMutex.h"

namespace treetest {

// The organisation of GeneratedTree::Generate as the store holds it: departments
// 001<d> under 001, network cameras D<d>-<v> (online for even v) with encoder
// channels D<d>-<v>$1$0$<c>.
inline std::string GeneratedOrgText(int departments, int devicesPer, int channelsPer)
{
    std::string deps, devices;
    for (int d = 0; d < departments; ++d) {
        deps += "<Department coding=\"001" + std::to_string(d) + "\" name=\"Department " + std::to_string(d) + "\">";
        for (int v = 0; v < devicesPer; ++v) {
            const std::string id = "D" + std::to_string(d) + "-" + std::to_string(v);
            deps += "<Device id=\"" + id + "\"/>";
            devices += "<Device id=\"" + id + "\" type=\"65538\" name=\"Device " + id + "\" status=\"" +
                       (v % 2 == 0 ? "1" : "0") + "\" deviceSN=\"SN" + id + "\"><UnitNodes type=\"1\" index=\"0\">";
            for (int c = 0; c < channelsPer; ++c)
                devices += "<Channel id=\"" + id + "$1$0$" + std::to_string(c) + "\" name=\"Camera " + id + "/" +
                           std::to_string(c) + "\" channelType=\"1\"/>";
            devices += "</UnitNodes></Device>";
        }
        deps += "</Department>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Organization><Department coding=\"001\" "
           "name=\"Generated Group\">" +
           deps + "</Department><Devices>" + devices + "</Devices></Organization>";
}

class GeneratedTree : public Wyn::ITreeDataMgrComponent {
public:
    GeneratedTree() : m_worker([this] { Run(); }) {}
    ~GeneratedTree() override
    {
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    // departments x devices x channels, device i online when i is even,
    // channel j of a device offline when j is odd (the manager's bit 0 marks offline).
    void Generate(int departments, int devicesPer, int channelsPer)
    {
        m_tree.reset(new Wyn::CTreeData());
        Wyn::Device_Tree_Item_Dep root;
        root.nType = Wyn::TREE_ITEM_ORG_ROOT;
        root.strName = "Generated Group";
        root.strDepCode = "001";
        m_root = m_tree->AppendNode(nullptr, root);
        for (int d = 0; d < departments; ++d) {
            Wyn::TreeDataNode* dep =
                AddDepartment(m_root, "Department " + std::to_string(d), "001" + std::to_string(d));
            for (int v = 0; v < devicesPer; ++v)
                AddDevice(dep, "D" + std::to_string(d) + "-" + std::to_string(v), channelsPer, v % 2 == 0 ? 1 : 0);
        }
    }

    Wyn::TreeDataNode* AddDepartment(Wyn::TreeDataNode* parent, const std::string& name, const std::string& code)
    {
        Wyn::Device_Tree_Item_Dep dep;
        dep.nType = Wyn::TREE_ITEM_DEP;
        dep.strName = name;
        dep.strDepCode = code;
        return m_tree->AppendNode(parent, dep);
    }

    // A network camera device (item type 7) with encoder channels (item type 44).
    Wyn::TreeDataNode* AddDevice(Wyn::TreeDataNode* parent, const std::string& id, int channels, int state)
    {
        Wyn::Device_Tree_Item_Dev dev;
        dev.nType = 7;
        dev.nState = state;
        dev.strName = "Device " + id;
        dev.strDeviceId = id;
        dev.strDeviceSN = "SN" + id;
        Wyn::TreeDataNode* node = m_tree->AppendNode(parent, dev);
        for (int c = 0; c < channels; ++c) {
            Wyn::Device_Tree_Item_Chnl ch;
            ch.nType = 44;
            ch.nState = c % 2;
            ch.strName = "Camera " + id + "/" + std::to_string(c);
            ch.strChannelId = id + "$1$0$" + std::to_string(c);
            m_tree->AppendNode(node, ch);
        }
        return node;
    }

    // A device of its own name, serial number and channel names.
    Wyn::TreeDataNode* AddNamedDevice(Wyn::TreeDataNode* parent, const std::string& id, const std::string& name,
                                      const std::string& sn, const std::vector<std::string>& channels, int state,
                                      const std::string& ip = std::string())
    {
        Wyn::Device_Tree_Item_Dev dev;
        dev.nType = 7;
        dev.nState = state;
        dev.strName = name;
        dev.strIp = ip;
        dev.strDeviceId = id;
        dev.strDeviceSN = sn;
        Wyn::TreeDataNode* node = m_tree->AppendNode(parent, dev);
        for (size_t c = 0; c < channels.size(); ++c) {
            Wyn::Device_Tree_Item_Chnl ch;
            ch.nType = 44;
            ch.nState = state == 1 ? 0 : 1;
            ch.strName = channels[c];
            ch.strChannelId = id + "$1$0$" + std::to_string(c);
            m_tree->AppendNode(node, ch);
        }
        return node;
    }

    // An organisation root alone, for trees made by hand.
    void Empty(const std::string& rootName, int rootType = Wyn::TREE_ITEM_ORG_ROOT)
    {
        m_tree.reset(new Wyn::CTreeData());
        Wyn::Device_Tree_Item_Dep root;
        root.nType = rootType;
        root.strName = rootName;
        root.strDepCode = "001";
        m_root = m_tree->AppendNode(nullptr, root);
    }

    Wyn::TreeDataNode* AddFolder(Wyn::TreeDataNode* parent, const std::string& name, const std::string& id)
    {
        Wyn::Device_Tree_Item_Dir dir;
        dir.nType = Wyn::TREE_ITEM_DIR;
        dir.strName = name;
        dir.strDirId = id;
        return m_tree->AppendNode(parent, dir);
    }

    Wyn::TreeDataNode* AddChannel(Wyn::TreeDataNode* parent, const std::string& name, const std::string& id, int state)
    {
        Wyn::Device_Tree_Item_Chnl ch;
        ch.nType = 44;
        ch.nState = state;
        ch.strName = name;
        ch.strChannelId = id;
        return m_tree->AppendNode(parent, ch);
    }

    Wyn::TreeDataNode* Root() const { return m_root; }

    // Runs fn on the worker thread with the tree lock held; waits for it.
    void OnWorker(std::function<void(Wyn::ITreeDataMgrListener*)> fn)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_jobs.push_back(std::move(fn));
        m_wake.notify_all();
        m_wake.wait(g, [this] { return m_jobs.empty() && !m_busy; });
    }

    // Sets the states of nodes and tells each one.
    void SetStates(const std::vector<Wyn::TreeDataNode*>& nodes, int state)
    {
        OnWorker([&](Wyn::ITreeDataMgrListener* l) {
            for (Wyn::TreeDataNode* n : nodes) {
                n->pItem->nState = state;
                if (l)
                    l->OnItemStateChange(n, true);
            }
        });
    }

    // Inserts a device with channels as the last child of parent and tells it.
    Wyn::TreeDataNode* InsertDevice(Wyn::TreeDataNode* parent, const std::string& id, int channels, int state)
    {
        Wyn::TreeDataNode* made = nullptr;
        OnWorker([&](Wyn::ITreeDataMgrListener* l) {
            made = AddDevice(parent, id, channels, state);
            if (l)
                l->OnDeviceInsert(made, parent, made->pPrevSibling);
        });
        return made;
    }

    // Tells the removal, then frees the node.
    void Remove(Wyn::TreeDataNode* node)
    {
        OnWorker([&](Wyn::ITreeDataMgrListener* l) {
            if (l)
                l->OnItemDelete(node);
            m_tree->RemoveNode(node);
        });
    }

    void Rename(Wyn::TreeDataNode* node, const std::string& name)
    {
        OnWorker([&](Wyn::ITreeDataMgrListener* l) {
            node->pItem->strName = name;
            if (l)
                l->OnItemModify(node);
        });
    }

    void Move(Wyn::TreeDataNode* node, Wyn::TreeDataNode* parent)
    {
        OnWorker([&](Wyn::ITreeDataMgrListener* l) {
            m_tree->MoveNode(node, nullptr, parent);
            if (l)
                l->OnItemMove(node, parent, node->pPrevSibling);
        });
    }

    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int SetDataMgrModule(Wyn::IDeviceInfoComponent*) override { return 0; }
    int SetListener(Wyn::ITreeDataMgrListener* listener) override
    {
        qbx::DMutexGuard g(m_treeLock);
        m_listener = listener;
        return 0;
    }
    int SetPXK(Pavo::IPavoEntity*) override { return 0; }
    void ClearAll() override {}
    int GetFavFromSvr() override { return -1; }
    Wyn::TreeDataNode* GetDevice(int, int, int) override { return m_root; }
    Wyn::TreeDataNode* GetFavorite(int, int, int) override { return m_root; }
    Wyn::TreeDataNode* GetHistory(int, int, int) override { return m_root; }
    void ClearTree() override {}
    int UnInit() override { return 0; }
    void SetHistoryTag(const char*) override {}
    int UpdateHistory(std::vector<Wyn::Device_Tree_Item_Chnl*>) override { return 0; }
    int SetClientInfo(Wyn::IClientInfoSource*) override { return 0; }
    void ClearHistory() override {}
    void LockTree() override { m_treeLock.Lock(); }
    void UnlockTree() override { m_treeLock.Unlock(); }
    // Saves are counted; edits change the tree and are told as the manager tells them
    // (on the calling thread, the tree lock held), moves fail.
    int SaveOwnerFile() override
    {
        ++m_saves;
        return 0;
    }
    int Saves() const { return m_saves; }
    int SaveOwnerTempFile() override { return -1; }
    void SetSortType(int, int, int) override {}
    void SetDevSortMode(int) override {}
    void DeleteItemNode(Wyn::TreeDataNode* node) override
    {
        qbx::DMutexGuard g(m_treeLock);
        if (m_tree && node && node != m_root)
            m_tree->RemoveNode(node);
    }
    Wyn::TreeDataNode* InsertItemNode(const Wyn::Device_Tree_Item& item, Wyn::TreeDataNode* parent,
                                      Wyn::TreeDataNode** after) override
    {
        qbx::DMutexGuard g(m_treeLock);
        if (!m_tree || !parent)
            return nullptr;
        Wyn::Device_Tree_Item_Dir dir;
        const Wyn::Device_Tree_Item* what = &item;
        if (item.nType == Wyn::TREE_ITEM_DIR) {
            Wyn::SetTreeItem(dir, item);
            dir.strDirId = "new" + std::to_string(++m_folders);
            what = &dir;
        }
        Wyn::TreeDataNode* a = after ? *after : nullptr;
        Wyn::TreeDataNode* node = a ? m_tree->InsertNodeAfter(a, *what) : m_tree->AppendNode(parent, *what);
        if (node && m_listener)
            m_listener->OnItemInsert(node, parent, node->pPrevSibling);
        return node;
    }
    int ModifyItemNodeName(Wyn::TreeDataNode* node, const std::string& name) override
    {
        qbx::DMutexGuard g(m_treeLock);
        if (!node || !node->pItem)
            return -7001;
        node->pItem->strName = name;
        if (m_listener)
            m_listener->OnItemModify(node);
        return 0;
    }
    int ModifyItemNode(Wyn::TreeDataNode*, const Wyn::Device_Tree_Item&) override { return -1; }
    int SetItemNode(Wyn::TreeDataNode*, Wyn::TreeDataNode*, Wyn::TreeDataNode**) override { return -1; }
    int GetNodeItem(Wyn::TreeDataNode*, Wyn::Device_Tree_Item*) override { return -1; }
    Wyn::TreeDataNode* GetNodeParentPtr(Wyn::TreeDataNode* n) override { return n ? n->pParent : nullptr; }
    Wyn::TreeDataNode* GetNodeFirstChildPtr(Wyn::TreeDataNode* n) override { return n ? n->pFirstChild : nullptr; }
    Wyn::TreeDataNode* GetNodePrevSiblingPtr(Wyn::TreeDataNode* n) override { return n ? n->pPrevSibling : nullptr; }
    Wyn::TreeDataNode* GetNodeNextSiblingPtr(Wyn::TreeDataNode* n) override { return n ? n->pNextSibling : nullptr; }
    void SaveHistory() override {}
    void SetFavChangeNotify(bool) override {}
    bool IsDeviceHasRight(const char*, int) override { return true; }
    bool IsChannelHasRight(const char*, int, int) override { return true; }
    void SetFavoriteRootName(const char*) override {}
    void GetNvrChnlIp(const char*, std::string* out) override
    {
        if (out)
            out->clear();
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> g(m_lock);
        for (;;) {
            m_wake.wait(g, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                return;
            auto job = std::move(m_jobs.front());
            m_jobs.erase(m_jobs.begin());
            m_busy = true;
            g.unlock();
            {
                qbx::DMutexGuard t(m_treeLock);
                job(m_listener);
            }
            g.lock();
            m_busy = false;
            m_wake.notify_all();
        }
    }

    std::unique_ptr<Wyn::CTreeData> m_tree;
    Wyn::TreeDataNode* m_root = nullptr;
    Wyn::ITreeDataMgrListener* m_listener = nullptr;
    int m_saves = 0;
    int m_folders = 0;
    qbx::DMutex m_treeLock;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<std::function<void(Wyn::ITreeDataMgrListener*)>> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace treetest
