#pragma once
// Information window of the live view: label and value texts in two columns.
#include <QDialog>
#include <QStringList>

class QTableWidget;

namespace Wyn {

class QLiveInfoListDlg : public QDialog {
    Q_OBJECT
public:
    explicit QLiveInfoListDlg(QWidget* parent = nullptr);
    // Labels at even positions, values at odd ones.
    void SetList(const QStringList& list, const QString& title);
    QStringList List() const { return m_list; }

private:
    QTableWidget* m_pTable;
    QStringList m_list;
};

} // namespace Wyn
