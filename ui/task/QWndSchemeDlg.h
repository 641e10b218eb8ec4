#pragma once
// Builds a task's window scheme: the task's layouts on the left, the scheme
// (window count and time span per step, in order) on the right.
#include <QWidget>

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class QWndSchemeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QWndSchemeDlg(QWidget* parent = nullptr);
    ~QWndSchemeDlg() override;

    QStandardItemModel* GetWindowModel() const { return m_pWindowModel; }
    QStandardItemModel* GetSchemeModel() const { return m_pSchemeModel; }
    QTableView* WindowView() const { return m_videoTask; }
    QTableView* SchemeView() const { return m_wndScheme; }

public slots:
    void AddOneSchemeToList();
    void DeleteOneSchemeFromList();
    void OnCancelBtnClicked();

private:
    QStandardItemModel* m_pWindowModel = nullptr;
    QStandardItemModel* m_pSchemeModel = nullptr;
    QTableView* m_videoTask = nullptr;
    QTableView* m_wndScheme = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace Wyn
