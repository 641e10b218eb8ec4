#pragma once
// The record tag manager: a table of the record tags of one playback window.
// From it the operator plays the recording at a tag, deletes a tag after a
// question or edits its name and content in the tag dialog. Deletions and
// edits go to the platform through the playback component; the table changes
// only when their results come back, and each result shows as a notice.
#include <QModelIndex>
#include <QString>
#include <vector>

#include "components/Common/Subscription.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/common/QBmpDialog.h"

class QHBoxLayout;
class QHeaderView;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

namespace Wyn {

class BaseWndInfo;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPlaybackComponent;
class IRecordTagListListener;
class QNotifyDlg;

// The widgets of the manager's form.
struct QTagMgrDlgForm {
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* bgex = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_1 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelvideodownload = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* wgtBtnAnTable = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QTableView* tagMgrTableView = nullptr;
    QWidget* wgtBtns = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QTagMgrDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Column {
        COL_SEQUENCE = 0,
        COL_NAME,
        COL_CONTENT,
        COL_CHANNEL,
        COL_RECORD_TIME,
        COL_SOURCE,
        COL_TAG_TIME,
        COL_OPERATION,
        COLUMN_COUNT
    };

    explicit QTagMgrDlg(QWidget* parent = nullptr);
    ~QTagMgrDlg() override;

    virtual void CreateChildren();
    virtual QStandardItemModel* CreateModel(int rows, int columns, QObject* parent);

    // -1, storing nothing, when one is null; registers the manager's own bridge.
    int SetComponents(IPlaybackComponent* playback, IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientInit);
    void SetTagListListener(IRecordTagListListener* listener) { m_pTagListListener = listener; }
    // Replaces the table by the window's record tags; nothing for null.
    void FillTagList(const BaseWndInfo* info);
    void HandleDeleteTag(int nResult, int nTagId);
    void HandleDeleteTag(int nResult, int nTagId, const Pavo::RecordTagInfo& tag);
    void HandleModifyTag(int nResult, int nTagId, const QString& subject, const QString& content);
    // -1 for an empty name or an identifier no entry carries.
    int UpdateTagInfo(int nTagId, const QString& name, const QString& content, int ownerId, int64_t ownerTime);
    // Unregisters the bridge; before the manager is destroyed.
    void UnInit();

    // For the opener and tests.
    const QTagMgrDlgForm& Form() const { return *m_pForm; }
    QStandardItemModel* Model() const { return m_pModel; }
    int CurrentRow() const { return m_nCurRow; }
    const std::vector<Pavo::RecordTagInfo>& TagList() const { return m_vecTags; }
    QPlayBackListener* Bridge() const { return m_pBridge; }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgnDlgClose();

public slots:
    virtual void OnPlayBtnClicked();
    void OnDelBtnClicked();
    void OnModiBtnClikced();
    void OnClose();
    void OnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent, int nSequence,
                           Wyn::IPlaybackListener* pListener);
    void OnEnterTagView(QModelIndex index);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void AddTagRow(const Pavo::RecordTagInfo& tag);
    void ShowOperateButtons(int row, int column);
    void RemoveOperateButtons();
    void PlayTag();
    // The tag identifier of a row's Sequence cell.
    int RowTagId(int row) const;
    // 0 and the first entry with the identifier, -1 when none.
    int FindTagById(int nTagId, Pavo::RecordTagInfo* out) const;
    int RemoveTagRow(int nTagId);
    int RemoveTagRecord(int nTagId);
    int RenumberRows();
    void UpdateTagRow(const Pavo::RecordTagInfo& tag);
    void ShowNotifyDlg(const QString& text, bool success = false);

    QTagMgrDlgForm* m_pForm = nullptr;
    int m_nCurRow = -1;
    QStandardItemModel* m_pModel = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    std::vector<Pavo::RecordTagInfo> m_vecTags;
    IRecordTagListListener* m_pTagListListener = nullptr;
    QPlayBackListener* m_pBridge = nullptr;
    Subscription m_listening; // m_pBridge's, with m_pPlayback
};

} // namespace Wyn
