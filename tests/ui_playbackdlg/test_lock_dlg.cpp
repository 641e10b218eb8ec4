// The record lock dialog: its form, the fields it fills, and the checks of
// the lock reason with their messages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/fakes/HeapScan.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/QLockDlg.h"

using namespace dlgtest;
using Wyn::QLockDlg;

namespace {

QNoDstDateTime Begin()
{
    return QNoDstDateTime(QDate(2024, 1, 5), QTime(8, 0, 0));
}
QNoDstDateTime End()
{
    return QNoDstDateTime(QDate(2024, 1, 5), QTime(9, 30, 5));
}

TEST(LockDlg, FormAsDrawn)
{
    QWidget opener;
    QLockDlg d(&opener);
    EXPECT_EQ("QLockDlg", d.objectName());
    EXPECT_EQ(QSize(364, 300), d.size());
    EXPECT_EQ("QLockDlg", d.windowTitle());
    EXPECT_TRUE(d.windowFlags() & Qt::Dialog);
    struct W {
        QWidget* w;
        const char* name;
        QRect geometry;
        QString text;
    } const widgets[] = {
        {d.label, "label", {10, 10, 90, 16}, "Record Lock"},
        {d.m_btnClose, "m_btnClose", {320, 0, 36, 23}, ""},
        {d.label_2, "label_2", {10, 52, 90, 20}, QString::fromUtf8("beginTime：")},
        {d.label_3, "label_3", {10, 80, 90, 20}, QString::fromUtf8("endTime：")},
        {d.label_4, "label_4", {10, 110, 90, 20}, QString::fromUtf8("RecordType：")},
        {d.label_5, "label_5", {10, 140, 90, 20}, QString::fromUtf8("UserName：")},
        {d.label_6, "label_6", {10, 170, 90, 20}, QString::fromUtf8("Reason：")},
        {d.m_lEditBegin, "m_lEditBegin", {110, 50, 151, 20}, ""},
        {d.m_lEditEnd, "m_lEditEnd", {110, 80, 151, 20}, ""},
        {d.m_lEditType, "m_lEditType", {110, 110, 151, 20}, ""},
        {d.m_lEditUserName, "m_lEditUserName", {110, 140, 151, 20}, ""},
        {d.m_TextEditReason, "m_TextEditReason", {110, 170, 201, 71}, ""},
        {d.m_btnLock, "m_btnLock", {50, 260, 75, 23}, "LockRec"},
        {d.m_btnCancel, "m_btnCancel", {200, 260, 75, 23}, "Cancel"},
    };
    for (const W& w : widgets) {
        EXPECT_EQ(w.name, w.w->objectName());
        EXPECT_EQ(w.geometry, w.w->geometry()) << w.name;
        if (auto* l = qobject_cast<QLabel*>(w.w)) {
            EXPECT_EQ(w.text, l->text()) << w.name;
        }
        if (auto* b = qobject_cast<QPushButton*>(w.w)) {
            EXPECT_EQ(w.text, b->text()) << w.name;
        }
    }
    EXPECT_EQ(QString(QChar(0xFF1A)), d.label_2->text().right(1));
    for (QLabel* l : {d.label_2, d.label_3, d.label_4, d.label_5, d.label_6})
        EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, l->alignment());
    for (QLineEdit* e : {d.m_lEditBegin, d.m_lEditEnd, d.m_lEditType, d.m_lEditUserName})
        EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(d.m_TextEditReason->isReadOnly());
}

TEST(LockDlg, FieldsOfTheRecord)
{
    FakeClientInit client;
    QLockDlg d;
    EXPECT_EQ(-1, d.SetClientInitComponent(nullptr));
    ASSERT_EQ(0, d.SetClientInitComponent(&client));
    struct Case {
        int source;
        QString text;
    } const cases[] = {{2, "Device Record"}, {3, "Center Record"}, {0, ""}, {1, ""}, {4, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(0, d.SetRecordInfo(Begin(), End(), c.source));
        EXPECT_EQ(c.text, d.m_lEditType->text()) << c.source;
    }
    // two blanks between date and time
    EXPECT_EQ("2024-01-05  08:00:00", d.m_lEditBegin->text());
    EXPECT_EQ("2024-01-05  09:30:05", d.m_lEditEnd->text());
    EXPECT_EQ("operator", d.m_lEditUserName->text());
    EXPECT_TRUE(d.m_lEditUserName->toolTip().isEmpty());
}

TEST(LockDlg, WideUserNameIsElidedWithItsToolTip)
{
    FakeClientInit client;
    client.userName = "control-room-night-shift-supervisor-west-wing";
    QLockDlg d;
    ASSERT_EQ(0, d.SetClientInitComponent(&client));
    d.SetRecordInfo(Begin(), End(), 3);
    const QString shown = d.m_lEditUserName->text();
    EXPECT_NE(QString::fromStdString(client.userName), shown);
    EXPECT_TRUE(shown.contains("...")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("control")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("wing")) << shown.toStdString();
    EXPECT_LE(d.m_lEditUserName->fontMetrics().horizontalAdvance(shown), d.m_lEditUserName->width());
    EXPECT_EQ(QString::fromStdString(client.userName), d.m_lEditUserName->toolTip());

    // nobody logged in: no name, and the lock can still be confirmed
    FakeClientInit nobody;
    nobody.loggedIn = false;
    QLockDlg empty;
    ASSERT_EQ(0, empty.SetClientInitComponent(&nobody));
    empty.SetRecordInfo(Begin(), End(), 2);
    EXPECT_TRUE(empty.m_lEditUserName->text().isEmpty());
    empty.show();
    empty.m_btnLock->click();
    EXPECT_EQ(QDialog::Accepted, empty.result());
}

TEST(LockDlg, ReasonsGiveTheirMessageOrPass)
{
    const QString chars = QStringLiteral("&<>'\" can't exist in lock reason");
    const QString length = QStringLiteral("Remark's max length is 80");
    struct Case {
        QString reason, message;
    };
    std::vector<Case> cases = {
        {"", ""},
        {QString(80, 'r'), ""},
        {QString(81, 'r'), length},
        {QString(81, 'r') + "<", chars},
        {"  two\nlines ", ""},
        {QString::fromUtf8("证据保全"), ""},
    };
    for (const QString c : {"\\", "\"", "&", "<", ">", "'"})
        cases.push_back({"keep" + c + "it", chars});
    for (const Case& c : cases) {
        FakeClientInit client;
        QLockDlg d;
        d.SetClientInitComponent(&client);
        d.SetRecordInfo(Begin(), End(), 3);
        d.m_TextEditReason->setPlainText(c.reason);
        QStringList texts;
        ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
            texts << box->m_txtMsg->text();
            box->m_btnOk->click();
        });
        d.show();
        d.m_btnLock->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << c.reason.toStdString();
            EXPECT_EQ(QDialog::Accepted, d.result());
            EXPECT_EQ(c.reason, d.GetLockReason()) << "exactly as typed";
        } else {
            EXPECT_EQ(QStringList{c.message}, texts) << c.reason.toStdString();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(c.reason, d.m_TextEditReason->toPlainText());
        }
    }
    EXPECT_FALSE(chars.contains('\\')) << "the message names five of the six characters";
}

TEST(LockDlg, CancelCloseAndEscapeRejectWithoutChecking)
{
    for (const char* way : {"cancel", "close", "escape"}) {
        QLockDlg d;
        d.m_TextEditReason->setPlainText("bad & reason");
        int boxes = 0;
        ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
            ++boxes;
            box->m_btnOk->click();
        });
        d.show();
        const QString w = way;
        if (w == "cancel")
            d.m_btnCancel->click();
        else if (w == "close")
            d.m_btnClose->click();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_EQ(QDialog::Rejected, d.result()) << way;
        QTest::qWait(30);
        EXPECT_EQ(0, boxes) << way;
    }
}

TEST(LockDlg, KeepsNoPassword)
{
    FakeClientInit client;
    QLockDlg d;
    ASSERT_EQ(0, d.SetClientInitComponent(&client));
    const char* begin = reinterpret_cast<const char*>(&d);
    const char* end = begin + sizeof(QLockDlg);
    const char* pw = FakeClientInit::kPassword;
    EXPECT_EQ(end, std::search(begin, end, pw, pw + std::strlen(pw)));
    // Nor anywhere it points to: no copy in the heap, as bytes or as a QString.
    EXPECT_FALSE(testkit::HeapHolds(pw));
}

} // namespace
