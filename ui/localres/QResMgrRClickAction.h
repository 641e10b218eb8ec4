#pragma once
// The right-click handler of the local resources view: opens the menu, checks
// the choice (size warning, delete question, items still under an operation),
// hands it to the command object and, when an operation has finished, updates
// the view or shows a notice.
#include <QMap>
#include <QPointer>
#include <QVector>
#include <mutex>

#include "ui/common/QWndRClickAction.h"
#include "ui/localres/FileOperatorListener.h"
#include "ui/localres/ResFileItem.h"

namespace Wyn {

class IPicAccessComponent;
class IRecordAccessComponent;
class QNotifyDlg;
class QResMgrMenu;
class QResMgrMenuCmd;
class QResViewWidget;

class QResMgrRClickAction : public QWndRClickAction, public FileOperatorListener {
    Q_OBJECT
public:
    explicit QResMgrRClickAction(QObject* parent = nullptr);
    ~QResMgrRClickAction() override;

    void SetView(QResViewWidget* view) { m_pView = view; }
    int SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records);
    // At logout: the file operator lets go of the components before they go.
    void ForgetComponents();
    void OnFileOperFinished(int nOperType, int result, ResFile_List all, ResFile_List failed,
                            QString destination) override;
    // The chosen entry's command on the selected items (0: the menu was dismissed).
    void OnMenuAction(int command);

    QResMgrMenu* Menu() const { return m_pMenu; }
    QResMgrMenuCmd* Command() const { return m_pCmd; }
    QNotifyDlg* Notice() const { return m_pNotify; }
    bool IsBusy(const ResFileItem_Info_t& item);
    // Size from which copy, cut and delete ask first.
    static constexpr qint64 kLargeBytes = 20LL * 1024 * 1024;

signals:
    void sgnDeleteRecordFile(QVector<QString>& vecPath);
    void sgnOperSucceed(int nType, Wyn::ResFile_List lstSucceed, QString strDestPath);

public slots:
    int DoAction(int window, int, int) override;
    void OnOperSucceed(int nType, Wyn::ResFile_List lstSucceed, QString strDestPath);

private:
    void ShowNotice(const QString& text);
    void ShowBusyNotice(const ResFile_List& busy);
    QWidget* ParentWidget() const;

    QResMgrMenu* m_pMenu = nullptr;
    QResMgrMenuCmd* m_pCmd = nullptr;
    QResViewWidget* m_pView = nullptr;
    QNotifyDlg* m_pNotify = nullptr;
    std::mutex m_busyMutex;
    QMap<int, int> m_busy; // nId -> nResType
};

} // namespace Wyn
