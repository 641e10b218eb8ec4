#pragma once
// The three pages of the scheme wizard as the wizard drives them. Each page
// reads and writes the wizard's working scheme through the config provider,
// under its lock.
#include <QWidget>

#include "ui/AlarmScheme/SchemeWizardTables.h"

namespace Wyn {

class IAlarmSchemeListProvider;
class IConfigAlarmSchemeProvider;
class IDeviceInfoComponent;
class IClientInitComponent;
class IPtzComponent;
class CTreeMsgTransfer;
class ITreeDataMgrComponent;

// Step 0: name, description, time sections, levels, sounds and flags.
class ISchemeGeneralPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void SetListProvider(IAlarmSchemeListProvider* provider) = 0;
    virtual void SetConfigProvider(IConfigAlarmSchemeProvider* provider) = 0;
    virtual void LoadScheme(AlarmTypeSoundMap alarmTypes, Operator_Scheme_e nOperator) = 0;
    // 0 when the page may be left; else the page has shown its message.
    virtual int CheckInput() = 0;
    // 0 when the page was written into the scheme.
    virtual int SaveScheme() = 0;

signals:
    // The operator picked the user-defined sound (true) or the default one.
    void sgnSelUseDefineSound(bool bUseDefine);
};

// Step 1: the alarm sources and their alarm types.
class ISchemeSourcePage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void SetConfigProvider(IConfigAlarmSchemeProvider* provider) = 0;
    // The organisation the page's trees read; pages without trees ignore it.
    virtual void SetTreeDataManager(ITreeDataMgrComponent*) {}
    virtual void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
                      CTreeMsgTransfer* treeMsgTransfer) = 0;
    virtual void UnInit() = 0;
    virtual void LoadScheme(const AlarmTypeSoundMap* alarmTypes, const SourceAlarmTypeMap* sourceTypes) = 0;
    // 0 with 1 to 500 sources; -1 none (agreed to when finishing), -2 refused.
    virtual int CheckSources(bool finishing) = 0;
    virtual void OnShowPage() = 0;
};

// Step 2: the cameras and alarm outputs linked to each source.
class ISchemeLinkPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void SetConfigProvider(IConfigAlarmSchemeProvider* provider) = 0;
    virtual void SetTreeDataManager(ITreeDataMgrComponent*) {}
    virtual void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, IPtzComponent* ptz,
                      CTreeMsgTransfer* treeMsgTransfer) = 0;
    virtual void UnInit() = 0;
    virtual void InitLinkSources(const AlarmTypeSoundMap* alarmTypes) = 0;
    // 0 when the links may be saved as they are.
    virtual int CheckLinkInfo() = 0;
};

// Makes the pages with the wizard as their parent.
struct SchemeWizardPages {
    ISchemeGeneralPage* (*general)(QWidget* parent) = nullptr;
    ISchemeSourcePage* (*source)(QWidget* parent) = nullptr;
    ISchemeLinkPage* (*link)(QWidget* parent) = nullptr;
};

} // namespace Wyn
