#pragma once
// What the fixed-time and relative-time plan editors share: the task
// component, add or modify mode, the modified mark, the save and cancel
// buttons and the checks around saving and giving up.
#include <QString>
#include <QWidget>
#include <list>

#include "components/Task/ITVMatrixTaskComponent.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace Wyn {

class QZVLineEdit;

class QTVPlanEditor : public QWidget {
    Q_OBJECT
public:
    void SetTVMatrixComponent(ITVMatrixTaskComponent* component);
    void ReleaseTVMatrixComponent();
    bool IsModified() const { return m_bModified; }
    int Mode() const { return m_nMode; }

    QPushButton* SaveButton() const { return m_btnSave; }
    QPushButton* CancelButton() const { return m_btnCancel; }

protected:
    explicit QTVPlanEditor(QWidget* parent);

    // The head row, added to v: an icon, the caption and a 160 px name field.
    QHBoxLayout* AddNameRow(QVBoxLayout* v, const QString& caption, const char* editName, QZVLineEdit** edit);
    // The body's container, added to v with all the stretch; its layout.
    QVBoxLayout* AddContainer(QVBoxLayout* v);
    // A 75 x 24 button of the editor.
    QPushButton* MakeButton(const char* name, const QString& text);
    // The save and cancel buttons, at the end of row.
    void AddSaveAndCancel(QHBoxLayout* row, const QString& save, const QString& cancel);
    // Stores the plan as projectKind (0 fixed, 1 relative) unless its name is
    // refused or it has nothing in it; false, with the refusal shown, then.
    bool SavePlan(const QString& name, bool empty, std::list<TVWallPlanItem>& items, int projectKind);
    // True when nothing changed or the operator gives the changes up.
    bool MayGiveUp();

    ITVMatrixTaskComponent* m_pComponent = nullptr;
    int m_nMode = 0;
    bool m_bModified = false;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace Wyn
