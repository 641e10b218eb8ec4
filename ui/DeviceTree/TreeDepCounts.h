#pragma once
// Device counts of a tree's departments, kept as devices come, go and change state, and shown in their labels.
#include <QHash>
#include <QString>
#include <functional>

namespace Wyn {

class TreeItem;
struct TreeCtrlOptions;

class TreeDepCounts {
public:
    // Devices below a department at any depth, and those of them online (status bit 0).
    struct DepCount {
        int total = 0;
        int online = 0;
    };
    using Map = QHash<TreeItem*, DepCount>;

    // Labels carry the counts while the options' m_bShowCount is set.
    explicit TreeDepCounts(const TreeCtrlOptions& options) : m_options(options) {}
    // The walks up from an item stop at the model's invisible root.
    void SetInvisibleRoot(const TreeItem* root) { m_root = root; }

    // Told of a department whose label changed (to repaint it), and of one
    // whose total changed (to show or hide it).
    std::function<void(TreeItem*)> relabelled;
    std::function<void(TreeItem*)> totalChanged;

    // The counts of a department (0 and 0 when it has no entry).
    DepCount Value(TreeItem* dep) const { return m_map.value(dep); }
    bool Contains(TreeItem* dep) const { return m_map.contains(dep); }
    int size() const { return m_map.size(); }
    // A department entered with 0 and 0 and labelled.
    void Add(TreeItem* dep);
    void Forget(TreeItem* item) { m_map.remove(item); }
    void ForgetSubtree(TreeItem* item);
    void clear() { m_map.clear(); }
    // Trades the counts whole with those of a tree built beside it.
    void swap(Map& other) { m_map.swap(other); }

    // Raises (sign 1) or lowers (-1) the counts of every department above an
    // item counted as a device, by its status; the labels follow.
    void CountDevice(TreeItem* device, int sign);
    // Lowers the counts above every item of the subtree counted as a device.
    void TakeBack(TreeItem* item);
    // An item above departments went online (true) or offline.
    void RaiseOnline(TreeItem* from, bool online);
    // The department's label from its name and counts; every counted department's.
    void Relabel(TreeItem* dep);
    void RelabelAll();

    // The label of a name with counts: "%1 (%2/%3)" (name, online, total).
    static QString CountLabel(const QString& name, const DepCount& c);
    // The counts of a tree built beside the model: the departments above an
    // item raised (sign 1) or lowered by one device of that status.
    static void CountInBuild(Map& counts, TreeItem* from, int status, int sign);
    // The departments of a build labelled with their counts, when counts show.
    void ShowCounts(Map& counts) const;

private:
    const TreeCtrlOptions& m_options;
    const TreeItem* m_root = nullptr;
    Map m_map;
};

} // namespace Wyn
