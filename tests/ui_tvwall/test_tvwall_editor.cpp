// The TV-wall task editor on a component without a platform: its form, the
// module's operation results and pending sends, binding refusals and names.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QTVPushButton.h"

using namespace Wyn;

TEST(TvWallEditor, FormNamesAndTexts)
{
    QSetMatrixTaskDlg dlg(nullptr, 0);
    dlg.resize(1094, 560);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(QStringLiteral("QSetMatrixTaskDlg"), dlg.objectName());
    EXPECT_EQ(QStringLiteral("savetask"), dlg.SaveButton()->text());
    EXPECT_EQ(QStringLiteral("matrix"), dlg.MatrixButton()->text());
    EXPECT_TRUE(dlg.SaveButton()->isVisible());
    EXPECT_GT(dlg.SaveButton()->width(), 30);
    EXPECT_FALSE(dlg.StartBox()->isEnabled());
    EXPECT_EQ(9, dlg.Model()->columnCount());
}

