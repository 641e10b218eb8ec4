// The departments of an organisation tree that hold no device: kept out of
// the tree in m_xmlDoc (see TreeKeptDepartments), and read back into the tree
// when a device arrives in one or empty departments are shown.
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace Wyn {

namespace {

const char* const kLog = "QDeviceTreeCtrl";

} // namespace

void QDeviceTreeCtrl::SetShowEmptyDep(bool on)
{
    if (m_nTreeType != 1 || m_bShowEmptyDep == on)
        return;
    m_bShowEmptyDep = on;
    if (!on) {
        CheckDepWithoutDev();
        return;
    }
    // Shown at once, at their places; the worker delivers the whole tree again.
    m_keptDeps.ReadAllBack();
    if (m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->RequestTree(this);
}

void QDeviceTreeCtrl::CheckDepWithoutDev()
{
    if (m_nTreeType != 1)
        return;
    TreeItem* top = GetRootItem();
    // Without device kinds every count is 0: nothing is kept out then.
    const NodeTypeMask& kinds = m_options.m_filter.typeMask;
    if (!top || !(kinds.Test(KIND_DEVICE) || kinds.Test(KIND_CHANNEL)))
        return;
    const std::vector<TreeItem*> chosen = m_keptDeps.EmptyDepartments(top);
    if (chosen.empty())
        return;
    for (TreeItem* dep : chosen) {
        TreeItem* parent = dep->parent();
        m_keptDeps.Keep(dep);
        const int row = dep->row();
        BeginRemoveRows(parent, row, row);
        DeleteItem(dep);
        EndRemoveRows();
    }
    if (!qbx::DPrintLog::instance()->IsEnabled(qbx::LOG_TRACE))
        return;
    pugi::xml_string_writer w;
    m_xmlDoc.print(w, "\t");
    QBX_TRACE(kLog, "Empty Dep:\r\n %s", w.result.c_str());
}

void QDeviceTreeCtrl::MoveDepartmentToXml(TreeItem* item, pugi::xml_node parent)
{
    m_keptDeps.MoveDepartment(item, parent);
}

void QDeviceTreeCtrl::ExtractXmlNode(pugi::xml_node node)
{
    m_keptDeps.Extract(node);
}

TreeItem* QDeviceTreeCtrl::ReadDepXMLToTree(const std::string& id)
{
    return m_keptDeps.ReadBack(id);
}

} // namespace Wyn
