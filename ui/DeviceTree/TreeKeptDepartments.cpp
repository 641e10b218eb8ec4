// The document of kept departments, and their items made again.
#include "ui/DeviceTree/TreeKeptDepartments.h"

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeModel.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

bool IsDepartment(const TreeItem* item)
{
    return item->GetTypeMask().Test(KIND_DEPARTMENT) || item->GetTypeMask().Test(KIND_TOP_DEPARTMENT);
}

std::string IdOf(const TreeItem* item)
{
    return item->GetId().toStdString();
}

pugi::xml_node FindNodeById(pugi::xml_node from, const std::string& id)
{
    return CTreeXmlBuilder::FindNodeById(from, "id", id.c_str());
}

void SetAttribute(pugi::xml_node e, const char* name, const std::string& value)
{
    pugi::xml_attribute a = e.attribute(name);
    if (!a)
        a = e.append_attribute(name);
    a.set_value(value.c_str());
}

int ElementChildren(pugi::xml_node n)
{
    int count = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        count += c.type() == pugi::node_element;
    return count;
}

bool IsTopLevel(pugi::xml_node n)
{
    return n.parent().type() == pugi::node_document;
}

// The element child of parent with that id, null when none.
pugi::xml_node ChildById(pugi::xml_node parent, const std::string& id)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && id == c.attribute("id").as_string(""))
            return c;
    return pugi::xml_node();
}

// The row after the parent's leading department children.
int AfterLeadingDepartments(TreeItem* parent)
{
    int row = 0;
    while (row < parent->childCount() && IsDepartment(parent->child(row)))
        ++row;
    return row;
}

} // namespace

TreeKeptDepartments::TreeKeptDepartments(pugi::xml_document& doc, TreeIdIndex& ids, TreeDepCounts& counts,
                                         const TreeCtrlOptions& options, const int& iconFlags, QTreeCtrlEx* view,
                                         TreeModel* model)
    : m_doc(doc), m_ids(ids), m_counts(counts), m_options(options), m_iconFlags(iconFlags), m_view(view), m_model(model)
{
}

std::vector<TreeItem*> TreeKeptDepartments::EmptyDepartments(TreeItem* top) const
{
    std::vector<TreeItem*> chosen;
    if (!top)
        return chosen;
    std::vector<TreeItem*> stack{top};
    while (!stack.empty()) {
        TreeItem* parent = stack.back();
        stack.pop_back();
        std::vector<TreeItem*> deeper;
        for (TreeItem* k : parent->children()) {
            if (!IsDepartment(k))
                continue;
            if (!m_counts.Contains(k) || m_counts.Value(k).total != 0)
                deeper.push_back(k);
            else
                chosen.push_back(k);
        }
        stack.insert(stack.end(), deeper.rbegin(), deeper.rend());
    }
    return chosen;
}

void TreeKeptDepartments::Keep(TreeItem* dep)
{
    TreeItem* parent = dep ? dep->parent() : nullptr;
    if (!parent)
        return;
    const std::string parentId = IdOf(parent);
    pugi::xml_node holder = ChildById(m_doc, parentId);
    if (!holder) {
        holder = m_doc.append_child("Department");
        holder.append_attribute("id") = parentId.c_str();
        holder.append_attribute("name") = parent->GetName().toStdString().c_str();
    }
    MoveDepartment(dep, holder);
}

void TreeKeptDepartments::MoveDepartment(TreeItem* item, pugi::xml_node parent)
{
    if (!item || !parent || !IsDepartment(item))
        return;
    const std::string id = IdOf(item);
    pugi::xml_node placed;
    if (pugi::xml_node old = FindNodeById(m_doc, id)) {
        placed = parent.append_copy(old);
        old.parent().remove_child(old);
    } else {
        placed = parent.append_child("Department");
        placed.append_attribute("id") = id.c_str();
    }
    SetAttribute(placed, "name", item->GetName().toStdString());
    for (TreeItem* c : item->children())
        MoveDepartment(c, placed);
}

void TreeKeptDepartments::Extract(pugi::xml_node node)
{
    while (node && node.parent()) {
        pugi::xml_node parent = node.parent();
        if (parent.type() == pugi::node_document) {
            parent.remove_child(node);
            return;
        }
        // The parent's other children stay kept, under a top-level copy of it.
        if (ElementChildren(parent) > 1) {
            pugi::xml_node copy = m_doc.append_copy(parent);
            copy.remove_child(FindNodeById(copy, node.attribute("id").as_string("")));
        }
        node = parent;
    }
}

TreeItem* TreeKeptDepartments::NewDepItem(pugi::xml_node element, TreeItem* parent)
{
    const NodeTypeMask mask = NodeTypeMask::Bit(KIND_DEPARTMENT);
    auto* item = new TreeItem(m_view, parent);
    item->SetName(QString::fromUtf8(element.attribute("name").as_string("")));
    item->setData(0, m_options.m_bShowCount ? QStringLiteral("%1 (0/0)").arg(item->GetName()) : item->GetName());
    item->SetTypeMask(mask);
    item->SetStatus(0);
    item->setIcon(0, GetTreeIcon(mask, 0, m_iconFlags));
    item->SetId(QString::fromUtf8(element.attribute("id").as_string("")));
    if (m_options.m_bCheckable)
        item->setCheckState(0, Qt::Unchecked);
    const int row = AfterLeadingDepartments(parent);
    m_model->BeginInsertRows(parent, row, row);
    parent->insertChild(row, item);
    m_ids.insert(item);
    m_counts.Add(item);
    QBX_TRACE(kLog, "add %s:%s after %s:%s", item->GetName().toUtf8().constData(), IdOf(item).c_str(),
              parent->GetName().toUtf8().constData(), IdOf(parent).c_str());
    m_model->EndInsertRows();
    return item;
}

TreeItem* TreeKeptDepartments::ReadBack(const std::string& id)
{
    pugi::xml_node element = FindNodeById(m_doc, id);
    if (!element)
        return nullptr;
    // Its own kept departments stay kept, under a top-level element of its id.
    if (ElementChildren(element) > 0)
        m_doc.append_copy(element);
    std::vector<pugi::xml_node> chain; // the element and those above it, below the top-level one
    pugi::xml_node top = element;
    while (!IsTopLevel(top)) {
        chain.push_back(top);
        top = top.parent();
    }
    TreeItem* made = nullptr;
    TreeItem* under = m_ids.DepartmentOfId(QString::fromUtf8(top.attribute("id").as_string("")));
    if (under)
        for (auto e = chain.rbegin(); e != chain.rend(); ++e)
            under = made = NewDepItem(*e, under);
    Extract(element);
    return made;
}

void TreeKeptDepartments::ReadAllBack()
{
    struct Step {
        pugi::xml_node element;
        TreeItem* parent;
    };
    // Depth first, in document order.
    std::vector<Step> steps;
    for (pugi::xml_node top = m_doc.last_child(); top; top = top.previous_sibling()) {
        TreeItem* shown = m_ids.DepartmentOfId(QString::fromUtf8(top.attribute("id").as_string("")));
        if (!shown)
            continue;
        for (pugi::xml_node c = top.last_child(); c; c = c.previous_sibling())
            if (c.type() == pugi::node_element)
                steps.push_back({c, shown});
    }
    while (!steps.empty()) {
        const Step s = steps.back();
        steps.pop_back();
        TreeItem* item = NewDepItem(s.element, s.parent);
        for (pugi::xml_node c = s.element.last_child(); c; c = c.previous_sibling())
            if (c.type() == pugi::node_element)
                steps.push_back({c, item});
    }
    m_doc.reset();
}

bool TreeKeptDepartments::Forget(const std::string& id)
{
    pugi::xml_node element = FindNodeById(m_doc, id);
    if (!element || IsTopLevel(element))
        return false;
    pugi::xml_node parent = element.parent();
    parent.remove_child(element);
    // A shown department's element that keeps nothing more goes too.
    if (IsTopLevel(parent) && ElementChildren(parent) == 0 &&
        m_ids.contains(QString::fromUtf8(parent.attribute("id").as_string(""))))
        m_doc.remove_child(parent);
    return true;
}

} // namespace Wyn
