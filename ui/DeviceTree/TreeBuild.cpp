// Items read beside the model and put in place whole, or under a parent as one row insertion.
#include "ui/DeviceTree/TreeBuild.h"

#include <malloc.h>

#include <algorithm>

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeCheckSpread.h"
#include "ui/DeviceTree/TreeDocReader.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeItemRules.h"
#include "ui/DeviceTree/TreeModel.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

// Reads an organisation text into a build: the first top-level element is
// the top department; each element goes through the reader of one element
// as the document's walk meets it.
class OrgTreeVisitor : public TreeDocReader::Visitor {
public:
    typedef std::function<TreeItem*(pugi::xml_node, TreeItem*, TreeItem*)> ReadNode;
    explicit OrgTreeVisitor(ReadNode read) : m_read(std::move(read)) {}
    TreeItem* Top() const { return m_top; }

    bool Department(pugi::xml_node start) override
    {
        // Read as an empty element: its children follow under the item made.
        TreeItem* made = ReadNext(start);
        if (!made)
            return false;
        m_levels.push_back({made, nullptr});
        return true;
    }
    void Leave() override { m_levels.pop_back(); }
    void Element(pugi::xml_node element) override { ReadNext(element); }

private:
    struct Level {
        TreeItem* parent;
        TreeItem* after;
    };
    TreeItem* ReadNext(pugi::xml_node element)
    {
        if (m_levels.empty()) {
            // Only the first top-level element is read.
            if (m_topRead)
                return nullptr;
            m_topRead = true;
            m_top = m_read(element, nullptr, nullptr);
            return m_top;
        }
        Level& l = m_levels.back();
        // An element that makes nothing leaves the place of the next one as it was.
        TreeItem* made = m_read(element, l.parent, l.after);
        if (made)
            l.after = made;
        return made;
    }

    ReadNode m_read;
    std::vector<Level> m_levels;
    TreeItem* m_top = nullptr;
    bool m_topRead = false;
};

} // namespace

TreeBuild::Built::~Built()
{
    delete top;
}

TreeBuild::TreeBuild(TreeIdIndex& ids, TreeDepCounts& counts, TreeCheckSpread& checked, TreeModel* model)
    : m_ids(ids), m_counts(counts), m_checked(checked), m_model(model)
{
}

TreeBuild::~TreeBuild()
{
    if (m_reaper.joinable())
        m_reaper.join();
}

bool TreeBuild::ReadWhole(SharedTreeText text)
{
    return ReadWholeWith(
        [&](TreeDocReader& reader, TreeDocReader::Visitor& visitor) { return reader.Read(std::move(text), visitor); });
}

bool TreeBuild::ReadWhole(TreeTextStream::Reader text)
{
    return ReadWholeWith(
        [&](TreeDocReader& reader, TreeDocReader::Visitor& visitor) { return reader.Read(std::move(text), visitor); });
}

bool TreeBuild::ReadWholeWith(const std::function<bool(TreeDocReader&, TreeDocReader::Visitor&)>& read)
{
    QBX_TRACE(kLog, "Begin ReadNodeToTree");
    std::unique_ptr<Built> built(new Built);
    {
        Built* b = built.get();
        OrgTreeVisitor visitor([this, b](pugi::xml_node e, TreeItem* parent, TreeItem* prev) {
            // Each element is parsed on its own: an element judged before may share its address.
            b->moduleDevice = pugi::xml_node();
            return readNode(b, e, parent, prev);
        });
        TreeDocReader reader;
        // A whole organisation's text is as large as its items: each piece goes once read.
        const bool done = read(reader, visitor);
        built->top = visitor.Top();
        if (!done) {
            QBX_ERROR(kLog, "organisation tree not readable, shown empty");
            built.reset(new Built);
        }
    }
    m_counts.ShowCounts(built->counts);
    QBX_TRACE(kLog, "End ReadNodeToTree");
    const bool shown = built->top != nullptr;
    Swap(std::move(built));
    return shown;
}

void TreeBuild::Swap(std::unique_ptr<Built> b)
{
    TreeItem* root = m_model->RootItem();
    m_model->BeginResetModel();
    TreeItem* old = m_model->TopItem();
    if (old)
        root->removeChild(old);
    m_ids.swap(b->idItem);
    m_checked.clear();
    m_counts.swap(b->counts);
    m_model->EndResetModel();
    m_model->SetTopItem(nullptr);
    if (TreeItem* top = b->top) {
        m_model->BeginInsertRows(root, 0, 0);
        top->setParent(root);
        root->insertChild(0, top);
        m_model->SetTopItem(top);
        m_model->EndInsertRows();
    }
    // The old tree and maps are freed off the user-interface thread (an empty
    // build, here: no thread and no trim for nothing).
    b->top = old;
    if (old || b->idItem.size() > 0 || !b->counts.isEmpty()) {
        if (m_reaper.joinable())
            m_reaper.join();
        m_reaper = std::thread([dead = b.release()] {
            delete dead;
            malloc_trim(0);
        });
    }
    if (swapped)
        swapped();
}

int TreeBuild::ReadUnder(TreeItem* parent, int row, const std::vector<pugi::xml_node>& elements)
{
    // Read beside the model under a stand-in parent, then moved in as one row insertion.
    Built built;
    TreeItem holder(nullptr, nullptr);
    holder.SetTypeMask(parent->GetTypeMask());
    TreeItem* after = nullptr;
    for (pugi::xml_node e : elements)
        if (TreeItem* made = readNode(&built, e, &holder, after))
            after = made;
    const QList<TreeItem*> made = holder.children();
    if (made.isEmpty())
        return 0;
    for (TreeItem* i : made)
        holder.removeChild(i);
    row = std::max(0, std::min(row, parent->childCount()));
    m_model->BeginInsertRows(parent, row, row + made.size() - 1);
    for (int k = 0; k < made.size(); ++k) {
        made[k]->setParent(parent);
        parent->insertChild(row + k, made[k]);
    }
    m_model->EndInsertRows();
    // Indexed and counted where they now are.
    std::vector<TreeItem*> stack(made.begin(), made.end());
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (!i->GetId().isEmpty())
            m_ids.insert(i);
        if (IsDepartmentKindItem(i))
            m_counts.Add(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
    stack.assign(made.begin(), made.end());
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        if (CountsAsDevice(i))
            m_counts.CountDevice(i, +1);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
    return made.size();
}

} // namespace Wyn
