#pragma once
// The cameras an alarm source calls up, each with a preset and a stay time.
#include <QTimer>
#include <list>
#include <string>

#include "components/Common/Subscription.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkTableDlg.h"

namespace Wyn {

class IClientInitComponent;
class IPtzComponent;
class QPtzListener;

class QAlarmSchemeLinkVideoDlg : public QAlarmSchemeLinkTableDlg {
    Q_OBJECT
public:
    enum { MAX_LINKS = 36 };
    // How long the table waits for the last preset answer before it redraws anyway.
    enum { PRESET_WAIT_MS = 5000 };
    explicit QAlarmSchemeLinkVideoDlg(QWidget* parent);
    ~QAlarmSchemeLinkVideoDlg() override;

    void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, IPtzComponent* ptz,
              CTreeMsgTransfer* transfer);
    void UnInit();
    void ResetLinkVideo();
    void SetLinkVideoList(const VideoLinkList& list);
    void AddLinkChannels(std::list<std::string> ids);
    int AddLinkVideo(const AlarmLinkChannel_t& entry);
    int RemoveLinkVideo(const std::string& channelId);
    bool FilterNode(const NodeTypeMask&, const NodeTypeMask&, int, int, bool) override { return true; }
    void LoadLocalConfig(const QString& path);
    int Outstanding() const { return m_nOutstanding; }
    void SetPresetWait(int ms) { m_presetWait.setInterval(ms); }
    static NodeTypeMask TreeKinds();
    // "7 name" of the camera's cached preset, "No" otherwise.
    QString PresetText(const std::string& cameraId, int preset) const;

    QPushButton* m_btnGetLinkChl = nullptr;

signals:
    void sgnCheckChosenAlarmSource();
    void sgnSaveLinkVideo(VideoLinkList& listLink);
    void sgnGetLinkChl();

public slots:
    void OnBnClickedBtnAdd() { emit sgnCheckChosenAlarmSource(); }
    void OnNoticeCheckedAlarmSource();
    void OnBnClickedBtnRemove();
    void OnSelectAllLinkVideoRows(int, bool bChecked) { CheckAllRows(bChecked); }
    void OnTableViewLinkVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnCurrentIndexChangedTableView(const QString& text);
    void ShowAlarmLinkVideo();
    void OnQueryPrePoint();
    void OnBnClickedBtnGetLinkChl() { emit sgnGetLinkChl(); }

private:
    IPtzComponent* m_pPtz = nullptr;
    QPtzListener* m_pListener = nullptr;
    int m_nOutstanding = 0;
    QTimer m_presetWait;
    Subscription m_ptzListening; // m_pListener's, with m_pPtz
};

} // namespace Wyn
