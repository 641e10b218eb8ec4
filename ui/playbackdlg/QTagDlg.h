#pragma once
// The tag dialog: names and describes a record tag. In add mode (1) it
// proposes a name and a content, takes the focused window's play position
// from its opener on OK, sends the new tag through the playback component
// and hands it to the opener; with continuous tagging it stays open for the
// next one. In modify mode (2) it checks the edited texts, stamps the time
// and closes; the tag manager sends the change itself.
#include <QString>
#include <cstdint>

#include "components/Login/IClientInitComponent.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/common/QBmpDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Wyn {

class IDeviceInfoComponent;
class IPlaybackComponent;
class IPlayBackDlgOwner;

class QTagDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum { MODE_ADD = 1, MODE_MODIFY = 2 };

    QTagDlg(QWidget* parent, int mode);
    ~QTagDlg() override;

    // -1, storing nothing, when one is null; reads the logged-in user's record.
    int SetComponents(IPlaybackComponent* playback, IClientInitComponent* clientInit, IDeviceInfoComponent* deviceInfo);
    // The opener and its playback listener (add mode).
    void SetPlayBackCtrl(IPlayBackDlgOwner* owner, IPlaybackListener* listener);
    // Add mode: proposes the name and the content for the channel.
    void SetCameraId(const QString& channelId);
    void SetTagName(const QString& name);
    void SetTagContent(const QString& content);
    QString GetTagName() const { return m_strTagName; }
    QString GetTagContent() const { return m_strTagContent; }
    int64_t GetOperateTime() const { return m_nOperateTime; }
    int GetUserId() const { return m_clientInfo.nUserId; }
    int Mode() const { return m_nMode; }

    // The shared number of the next proposed name ("Tag1", "Tag2", ...).
    static int NextTagNumber();

    // form
    QLabel* labelvideodownload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* contentLabel = nullptr;
    QLineEdit* contentEdit = nullptr;
    QCheckBox* continueTagChkBox = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;

signals:
    void sgnContinuePlay();
    // The opener pauses its playback on it; this dialog pauses nothing itself.
    void sgnPause();
    // Only when the add path cannot obtain the play position.
    void SgnOnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent,
                              int nSequence, Wyn::IPlaybackListener* pListener);
    void sgnDlgClose();

protected:
    virtual void keyPressEvent(QKeyEvent* event) override;
    virtual void hideEvent(QHideEvent* event) override;

protected slots:
    void OnOkBtnClicked();
    void OnCancelBtnClicked();
    void OnClose();

private:
    void setupUi();
    void retranslateUi();
    void InitControls();
    void FillDefaultTagInfo(const QString& channelId);
    // The first failed check's message, or an empty text.
    QString CheckTexts() const;

    IPlaybackComponent* m_pPlayback = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    IPlayBackDlgOwner* m_pOwner = nullptr;
    IPlaybackListener* m_pListener = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int m_nMode = MODE_ADD;
    int64_t m_nOperateTime = 0;
    QString m_strTagName;
    QString m_strTagContent;
    ClientInfo m_clientInfo;
    bool m_bResume = true;
};

} // namespace Wyn
