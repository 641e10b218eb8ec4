#pragma once
// Header that remembers section widths and applies them again at its first show.
#include <QHeaderView>
#include <QMap>

namespace Wyn {

class QResizeHeaderView : public QHeaderView {
    Q_OBJECT
public:
    QResizeHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    const QMap<int, int>& RememberedSizes() const { return m_mapSizes; }

public slots:
    void sltSectionResized(int logicalIndex, int oldSize, int newSize);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMap<int, int> m_mapSizes;
    bool m_bFirstShow = true;
};

} // namespace Wyn
