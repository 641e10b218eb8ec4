// The task save dialog's name rules and the open-window-number dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/tvwall/QTVWallSetOpenWndNumDlg.h"
#include "ui/tvwall/QTaskSaveDlg.h"

using namespace Wyn;

namespace {

// Knows the task "Morning".
class Named : public tvwalltest::TVMatrixTaskFake {
public:
    int CheckTaskName(const char* name) override { return std::string(name) == "Morning" ? 0 : -1; }
};

TEST(SaveDlg, NameRules)
{
    Named task;
    const struct {
        const char* typed;
        bool accepted;
        const char* result;
    } cases[] = {
        {"  Evening  ", true, "Evening"},
        {"", false, "Task name can't be empty"},
        {"   ", false, "Task name can't be empty"},
        {"a&b", false, "%%&\\<>'\" can't exist in task name"},
        {"&xxxxxxxxxxxxxxxxxxxxxxxxxx", false, "%%&\\<>'\" can't exist in task name"},
        {"it's", false, "%%&\\<>'\" can't exist in task name"},
        {"123456789012345678901", true, "123456789012345678901"},
        {"1234567890123456789012", false, "Task name should be within 21"},
        {" Morning ", false, "Task name already exists"},
    };
    for (const auto& c : cases) {
        QTaskSaveDlg dlg;
        dlg.SetTaskComponent(&task);
        dlg.NameEdit()->setText(QString::fromLatin1(c.typed));
        QString message;
        QTimer::singleShot(30, [&] {
            if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget())) {
                message = box->m_txtMsg->text();
                box->m_btnOk->click();
            }
        });
        EXPECT_EQ(c.accepted, dlg.CheckName()) << c.typed;
        if (c.accepted)
            EXPECT_EQ(QString::fromLatin1(c.result), dlg.GetTaskName()) << c.typed;
        else
            EXPECT_EQ(QString::fromLatin1(c.result), message) << c.typed;
        QApplication::processEvents();
    }
}

TEST(SaveDlg, CancelCloseAndEscape)
{
    QTaskSaveDlg dlg;
    dlg.NameEdit()->setText(QStringLiteral("Evening"));
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible()) << "Escape does nothing";
    dlg.CancelButton()->click();
    EXPECT_EQ(QDialog::Rejected, dlg.result());
    EXPECT_TRUE(dlg.GetTaskName().isEmpty());
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, dlg.result());
    EXPECT_EQ(QStringLiteral("Evening"), dlg.GetTaskName());
}

TEST(OpenNumDlg, InputsErrorsAndTheGrid)
{
    QTVWallSetOpenWndNumDlg dlg;
    QSignalSpy grid(&dlg, &QTVWallSetOpenWndNumDlg::sgnSetNumFinish);
    dlg.show();
    for (const char* bad : {"0", "100", "05"}) {
        dlg.RowEdit()->clear();
        QTest::keyClicks(dlg.RowEdit(), QString::fromLatin1(bad));
        EXPECT_NE(QString::fromLatin1(bad), dlg.RowEdit()->text()) << bad;
    }
    dlg.RowEdit()->clear();
    dlg.OkButton()->click();
    EXPECT_EQ(QStringLiteral("Be true the input row is Digital"), dlg.ErrorLabel()->text());
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClicks(dlg.RowEdit(), QStringLiteral("3"));
    EXPECT_TRUE(dlg.ErrorLabel()->text().isEmpty()) << "typing clears the message";
    dlg.OkButton()->click();
    EXPECT_EQ(QStringLiteral("Be true the input col is Digital"), dlg.ErrorLabel()->text());
    QTest::keyClicks(dlg.ColEdit(), QStringLiteral("99"));
    dlg.OkButton()->click();
    ASSERT_EQ(1, grid.count());
    EXPECT_EQ(3, grid.at(0).at(0).toInt());
    EXPECT_EQ(99, grid.at(0).at(1).toInt());
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    EXPECT_TRUE(dlg.RowEdit()->text().isEmpty());
    EXPECT_TRUE(dlg.ColEdit()->text().isEmpty());
}

} // namespace
