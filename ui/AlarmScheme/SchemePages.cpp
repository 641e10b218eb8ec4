#include "ui/AlarmScheme/SchemePages.h"

#include "ui/AlarmScheme/QAlarmSchemeGlobalDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeSourceDlg.h"

namespace Wyn {

SchemeWizardPages DefaultSchemePages()
{
    SchemeWizardPages pages;
    pages.general = [](QWidget* parent) -> ISchemeGeneralPage* { return new QAlarmSchemeGlobalDlg(parent); };
    pages.source = [](QWidget* parent) -> ISchemeSourcePage* { return new QAlarmSchemeSourceDlg(parent); };
    pages.link = [](QWidget* parent) -> ISchemeLinkPage* { return new QAlarmSchemeLinkDlg(parent); };
    return pages;
}

} // namespace Wyn
