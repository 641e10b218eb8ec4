#pragma once
// The plans of one TV wall: a strip of plan tiles behind the add tile, the
// two plan editors on further pages, and starting one plan on the wall.
#include <list>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Wyn {

class QThumbContainer;
class QTVPlanFixedTimeDlg;
class QTVPlanRelativeTimeDlg;
class QTVPlanThumbnail;

class QSetMatrixPlanDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QSetMatrixPlanDlg(QWidget* parent = nullptr);

    void SetTVMatrixComponent(ITVMatrixTaskComponent* component);
    void ReleaseTVMatrixComponent();
    void SetTVWall(int wallId, const QString& wallName, const std::list<TVWallTaskRef>& tasks);
    void SetTaskList(const std::list<TVWallTaskRef>& tasks);
    void SetTVWallName(const QString& name);

    int WallId() const { return m_nWallId; }
    QTVPlanThumbnail* RunningThumb() const { return m_pRunningThumb; }
    QTVPlanThumbnail* AddThumb() const { return m_pAddThumb; }
    QThumbContainer* Strip() const { return m_pThumbContainer; }
    QStackedWidget* Pages() const { return stackedWidget; }
    QLabel* TitleLabel() const { return labTitle; }
    QPushButton* CloseButton() const { return m_btnClose; }
    QTVPlanFixedTimeDlg* FixedEditor() const { return m_pFixedTimeDlg; }
    QTVPlanRelativeTimeDlg* RelativeEditor() const { return m_pRelativeTimeDlg; }

public slots:
    void OnTvTaskThumbAddTask(int kind);
    void OnTvTaskThumbOperator(int operation, int kind, QWidget* thumb);
    void OnTvPlanCancel(int kind);
    void OnTvPlanSave(int mode, int kind, QString name);
    void OnBtnCloseClick();

private:
    void ShowPage(int page);
    QTVPlanThumbnail* AddPlanThumb(int kind, const QString& name);

    ITVMatrixTaskComponent* m_pComponent = nullptr;
    int m_nWallId = -1;
    std::list<TVWallTaskRef> m_tasks;
    QTVPlanThumbnail* m_pRunningThumb = nullptr;
    QString m_strWallName;
    QWidget* wgtTitle = nullptr;
    QLabel* labTVWall = nullptr;
    QLabel* labTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QTVPlanThumbnail* m_pAddThumb = nullptr;
    QTVPlanFixedTimeDlg* m_pFixedTimeDlg = nullptr;
    QTVPlanRelativeTimeDlg* m_pRelativeTimeDlg = nullptr;
};

} // namespace Wyn
