#pragma once
// Custom split editor: pick one of the custom layouts, merge or split its
// cells, and on OK store it in the custom table, write "WndSplit.xml" and
// report the layout's id (100 + entry).
#include <QString>

#include "ui/common/QBmpDialog.h"
#include "ui/VideoWnd/SmartWndSplitInfo.h"

class QComboBox;
class QPushButton;

namespace Wyn {

class QSplitEditArea;

class QCustomSplitDlg : public QBmpDialog {
    Q_OBJECT
public:
    // table: the twelve custom layouts; maxWnds: layouts of more windows are not offered.
    QCustomSplitDlg(SmartWnd_SplitInfo_t* table, QWidget* parent = nullptr, int maxWnds = 64);

    void SetFilePath(const QString& path) { m_path = path; }
    // Layout id being edited.
    int CurrentId() const;
    int SelectId(int id);
    QSplitEditArea* EditArea() const { return m_area; }
    QPushButton* MergeButton() const { return m_btnMerge; }
    QPushButton* SplitButton() const { return m_btnSplit; }
    QPushButton* ResetButton() const { return m_btnReset; }
    QPushButton* OkButton() const { return m_btnOk; }

signals:
    void sgnOnCustomSplit(int id);

private:
    void OnLayoutChosen(int index);
    void OnOk();

    SmartWnd_SplitInfo_t* m_table;
    QString m_path;
    QComboBox* m_combo = nullptr;
    QSplitEditArea* m_area = nullptr;
    QPushButton* m_btnMerge = nullptr;
    QPushButton* m_btnSplit = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace Wyn
