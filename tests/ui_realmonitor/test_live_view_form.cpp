// The live-view form on a plain owner widget: the widget tree with its object names.
#include <gtest/gtest.h>

#include <QLayout>
#include <QRadioButton>
#include <QStackedWidget>

#include "ui/RealMonitor/LiveViewForm.h"
#include "ui/RealMonitor/QRealMonitorBar.h"

namespace Wyn {
namespace {

TEST(LiveViewForm, BuildsTheNamedWidgetTree)
{
    QWidget owner;
    LiveViewForm form;
    form.Build(&owner);
    EXPECT_EQ(QSize(771, 584), owner.size());
    for (const char* name :
         {"verticalLayout", "wgtRoot",        "wgtTop",         "m_pPlayerWidget",     "m_pPlayerWnd", "wgtRightBar",
          "stkTreePtz",     "pgTree",         "widget_3",       "buttonGroup",         "pOrgRadioBtn", "pFavRadioBtn",
          "pHisRadioBtn",   "stkTrees",       "pgTreeDev",      "m_pTreeWnd",          "pgTreeFav",    "m_pFavTreeWnd",
          "pgTreeHis",      "m_pHisTreeWnd",  "wgtCameraFun",   "stkCameraFun",        "pgPtz",        "m_pPtzCtrl",
          "pgFishEye",      "m_pFishEyeCtrl", "pgFocusControl", "m_pFocusControlCtrl", "m_pBar"})
        EXPECT_NE(nullptr, owner.findChild<QObject*>(QLatin1String(name))) << name;
    EXPECT_EQ(form.bar, owner.findChild<QRealMonitorBar*>(QStringLiteral("m_pBar")));
    EXPECT_EQ(60, form.bar->height());
    EXPECT_EQ(186, form.rightBar->minimumWidth());
    EXPECT_EQ(186, form.rightBar->maximumWidth());
    EXPECT_TRUE(form.orgRadio->isChecked());
    EXPECT_EQ(QStringLiteral("org"), form.orgRadio->text());
    EXPECT_EQ(3, form.stkCameraFun->count());
    // The column closes the top row, beside the grid's holder.
    ASSERT_EQ(form.rightBar->parentWidget(), form.top);
    QLayout* row = form.top->layout();
    ASSERT_EQ(2, row->count());
    EXPECT_EQ(form.playerWidget, row->itemAt(0)->widget());
    EXPECT_EQ(form.rightBar, row->itemAt(1)->widget());
}

} // namespace
} // namespace Wyn
