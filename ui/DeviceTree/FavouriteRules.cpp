#include "ui/DeviceTree/FavouriteRules.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include "qbx/DXml.h"
#include "ui/DeviceTree/TreeItem.h"

namespace Wyn {

namespace {

int AncestorCount(const TreeItem* item)
{
    int n = 0;
    for (const TreeItem* a = item->parent(); a; a = a->parent())
        ++n;
    return n;
}

} // namespace

QString FavouriteRules::AddRefusal(TreeItem* current, const NodeTypeMask& kind, const QString& id)
{
    if (!current)
        return QStringLiteral("-");
    const NodeTypeMask& at = current->GetTypeMask();
    if (!at.Test(KIND_FAV_ROOT) && !at.Test(KIND_FOLDER))
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "Please select a directory");
    // The invisible root counts: a folder goes at most kMaxLevel levels below the favourites root.
    if (kind.Test(KIND_FOLDER) && AncestorCount(current) > kMaxLevel)
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "Favourite level limits 10");
    if (kind.Test(KIND_CHANNEL))
        for (TreeItem* c : current->children())
            if (c->GetId() == id)
                return QCoreApplication::translate("Wyn::QDeviceTreeCtrl",
                                                   "this channel already exit in fold,add failed!");
    return QString();
}

QString FavouriteRules::NameRefusal(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>']"));
    if (name.contains(forbidden))
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "\"&<>' is forbidden!");
    if (name.size() > 50)
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "The max length of favourate name is 50!");
    if (name.isEmpty())
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "favorite name can't be null!");
    return QString();
}

bool FavouriteRules::ContainsId(TreeItem* dragged, TreeItem* folder)
{
    if (!dragged || !folder)
        return false;
    if (!dragged->IsChannel() && !dragged->IsDevice() && !dragged->IsDepartment())
        return false;
    for (TreeItem* c : folder->children())
        if (c->GetId() == dragged->GetId())
            return true;
    return false;
}

QString FavouriteRules::DropRefusal(int treeType, TreeItem* dragged, TreeItem* target)
{
    if (treeType != 2 || !dragged || !target || dragged == target)
        return QStringLiteral("-");
    for (TreeItem* a = target->parent(); a; a = a->parent())
        if (a == dragged)
            return QCoreApplication::translate("Wyn::QDeviceTreeCtrl",
                                               "Do not allow the parent node is moved to the child node below!");
    if (target->IsChannel())
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "Can not move to channel node!");
    if (ContainsId(dragged, target))
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "Move failed! This channel has existed!");
    // Folder levels of the dragged subtree, its own included, breadth first.
    int levels = 0;
    QList<TreeItem*> level{dragged};
    while (!level.isEmpty()) {
        ++levels;
        QList<TreeItem*> next;
        for (TreeItem* i : level)
            for (TreeItem* c : i->children())
                if (c->GetTypeMask().Test(KIND_FOLDER))
                    next << c;
        level = next;
    }
    if (AncestorCount(target) + levels - 1 > kMaxLevel && dragged->GetTypeMask().Test(KIND_FOLDER))
        return QCoreApplication::translate("Wyn::QDeviceTreeCtrl", "Favourite level limits 10");
    return QString();
}

pugi::xml_node FavouriteRules::BeginDocument(pugi::xml_document& doc, const char* name)
{
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node head = doc.append_child(name);
    head.append_attribute("version") = 311;
    head.append_attribute("type") = 4;
    return head;
}

std::string FavouriteRules::HistoryDocument(TreeItem* root)
{
    pugi::xml_document doc;
    BeginDocument(doc, "History");
    // The entries follow the first element as its siblings.
    if (root)
        for (TreeItem* c : root->children()) {
            pugi::xml_node e = doc.append_child("History");
            e.append_attribute("id") = c->GetId().toUtf8().constData();
            e.append_attribute("type") = 3;
        }
    pugi::xml_string_writer w;
    doc.print(w, "\t", pugi::format_indent);
    return w.result;
}

} // namespace Wyn
