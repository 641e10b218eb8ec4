#pragma once
// The search box above a tree: an edit field with a clear button, and a
// search button. It only reports what the operator asks for.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Wyn {

class QTreeSearch : public QWidget {
    Q_OBJECT
public:
    explicit QTreeSearch(QWidget* parent);

    // Empties the edit field and the last search.
    void ClearSearch();
    // The text of the search the tree window last carried out.
    void SetLastSearch(const QString& text) { m_strLastSearch = text; }
    QString LastSearch() const { return m_strLastSearch; }
    QLineEdit* Edit() const { return m_editFilter; }
    QPushButton* ClearButton() const { return m_btnClearFilter; }
    QPushButton* SearchButton() const { return m_btnSearch; }

signals:
    void sgnSearchBtnClicked(QString text);
    void sgnSearchBtnClickedShortCut();
    void sgnClearFileterShortCut();
    void sgnExpandRoot();

public slots:
    void OnTreeReCreate(bool fromControl);
    void OnBtnClickedSearch();
    void OnBtnClickedClearFilter();
    void OnEnChangeSearch(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_strLastSearch;
    QWidget* m_widget_1;
    QLineEdit* m_editFilter;
    QPushButton* m_btnClearFilter;
    QPushButton* m_btnSearch;
};

} // namespace Wyn
