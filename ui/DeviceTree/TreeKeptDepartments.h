#pragma once
// The departments kept out of an organisation tree while they hold no device, and their return.
#include <string>
#include <vector>

#include "qbx/DXml.h"

namespace Wyn {

class QTreeCtrlEx;
class TreeDepCounts;
class TreeIdIndex;
class TreeItem;
class TreeModel;
struct TreeCtrlOptions;

class TreeKeptDepartments {
public:
    // doc: the document of kept departments, top-level "Department" elements
    // of shown departments holding the kept ones as they nest. Items are made
    // for the view (null: none) and announced to the model.
    TreeKeptDepartments(pugi::xml_document& doc, TreeIdIndex& ids, TreeDepCounts& counts,
                        const TreeCtrlOptions& options, const int& iconFlags, QTreeCtrlEx* view, TreeModel* model);

    // In tree order, the departments without devices whose parent holds some
    // (or is the top item); their empty sub-departments go along with them.
    std::vector<TreeItem*> EmptyDepartments(TreeItem* top) const;
    // A department item's subtree kept, under the element of its parent
    // (a top-level one, made when missing); the caller removes the item.
    void Keep(TreeItem* dep);
    // A department item's subtree placed under the parent element.
    void MoveDepartment(TreeItem* item, pugi::xml_node parent);
    // A node out with its branch; the other children along it stay kept
    // under top-level copies of their parents.
    void Extract(pugi::xml_node node);
    // A kept department of that id back in the tree, with the kept ones above
    // it, each after its parent's leading departments; the department's item,
    // null when none was made.
    TreeItem* ReadBack(const std::string& id);
    // Every kept department back in the tree; the document empties.
    void ReadAllBack();
    // A kept department removed from the document; false when none is kept.
    bool Forget(const std::string& id);

private:
    TreeItem* NewDepItem(pugi::xml_node element, TreeItem* parent);

    pugi::xml_document& m_doc;
    TreeIdIndex& m_ids;
    TreeDepCounts& m_counts;
    const TreeCtrlOptions& m_options;
    const int& m_iconFlags;
    QTreeCtrlEx* m_view;
    TreeModel* m_model;
};

} // namespace Wyn
