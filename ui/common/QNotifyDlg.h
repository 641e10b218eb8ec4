#pragma once
// Notice popup: rises from the task bar at the bottom right of the primary
// screen, shows one notice, holds, sinks, then shows the next queued one.
// Its title tells the kind of the notice shown: a warning or plain information.
#include <QHash>
#include <QPoint>
#include <QStringList>

#include "qbx/DMutex.h"
#include "ui/common/INotice.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QTextEdit;
class QTimer;

namespace Wyn {

class QNotifyDlg : public QBmpDialog, public INotice {
    Q_OBJECT
public:
    enum NoticeKind { NoticeWarning = 0, NoticeInformation = 1 };

    explicit QNotifyDlg(QWidget* parent = nullptr);
    ~QNotifyDlg() override;

    // A warning, as notices are unless told otherwise.
    void ShowNotify(QString text) override;
    void ShowNotify(QString text, NoticeKind kind);
    int SetInterval(int milliseconds);
    // Drops the notice shown and those waiting, and hides.
    void Withdraw();
    // Whether the pointer rests on the popup, moved there since the notice rose.
    bool IsMouseOver() const;

    // For the owner and for tests: what is shown and what waits.
    QString CurrentNotice() const { return m_strCurrent; }
    QStringList Notices() const { return m_lstNotices; }
    bool IsAnimating() const { return m_nTimerId != 0; }
    QTextEdit* TextBox() const { return m_label; }
    QLabel* PictureLabel() const { return m_labelNotifyPic; }
    QString TitleText() const;
    int BaseY() const { return m_nBaseY; }

public slots:
    void OnTimeout();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void InitPosition();
    void UpdateTitle();

    QTextEdit* m_label = nullptr;
    QLabel* m_labelNotifyPic = nullptr;
    int m_nHoldTicks = 0;
    int m_nShownHeight = 0;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
    int m_nTimerId = 0;
    int m_nInterval = 20;
    bool m_bTextPending = true;
    bool m_bRising = true;
    QLabel* m_pTitleLabel = nullptr;
    QTimer* m_pTimer = nullptr;
    QString m_strCurrent;
    QPoint m_riseCursor; // where the pointer was when the notice shown began to rise
    QStringList m_lstNotices;
    QHash<QString, int> m_kinds; // the kind of each queued notice
    qbx::DMutex m_mutex;
};

} // namespace Wyn
