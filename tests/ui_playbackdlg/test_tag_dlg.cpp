// The tag dialog: its form, the checks of name and content with their
// messages, the proposal, the add and modify paths and the signals of every
// way of closing it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <memory>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/fakes/HeapScan.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/QTagDlg.h"

using namespace dlgtest;
using Wyn::QTagDlg;

namespace {

const QString kNameChars = QStringLiteral("\"&<>'\" can't exist in tag name");
const QString kContentChars = QStringLiteral("\"&<>'\" can't exist in tag content");

class TagDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices.channels["1000001$1$0$1"] = {"Roof North", "HQ Roof Encoder"};
        devices.channels["1000009$1$0$1"] = {std::string(50, 'C'), std::string(50, 'D')};
    }
    std::unique_ptr<QTagDlg> Make(int mode)
    {
        auto d = std::make_unique<QTagDlg>(&owner, mode);
        EXPECT_EQ(0, d->SetComponents(&playback, &client, &devices));
        if (mode == QTagDlg::MODE_ADD) {
            d->SetPlayBackCtrl(&owner, &listener);
            d->SetCameraId(QStringLiteral("1000001$1$0$1"));
        }
        return d;
    }
    // Clicks OK with these texts and returns the messages shown.
    QStringList Ok(QTagDlg* d, const QString& name, const QString& content)
    {
        d->nameEdit->setText(name);
        d->contentEdit->setText(content);
        QStringList texts;
        ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
            texts << box->m_txtMsg->text();
            box->m_btnOk->click();
        });
        d->show();
        d->okBtn->click();
        return texts;
    }

    FakePlayback playback;
    FakeClientInit client;
    FakeDeviceInfo devices;
    TestOwner owner;
    Wyn::QPlayBackListener listener;
};

TEST_F(TagDlgTest, FormAsDrawn)
{
    auto d = Make(QTagDlg::MODE_ADD);
    EXPECT_EQ("QTagDlg", d->objectName());
    EXPECT_EQ(QSize(297, 188), d->size());
    EXPECT_EQ("QTagDlg", d->windowTitle());
    EXPECT_EQ(Qt::ApplicationModal, d->windowModality());
    EXPECT_TRUE(d->windowFlags() & Qt::Dialog);
    struct W {
        QWidget* w;
        const char* name;
        QRect geometry;
    } const widgets[] = {
        {d->labelvideodownload, "labelvideodownload", {10, 3, 120, 23}},
        {d->m_btnClose, "m_btnClose", {247, 0, 36, 23}},
        {d->nameLabel, "nameLabel", {30, 50, 54, 15}},
        {d->nameEdit, "nameEdit", {82, 46, 141, 20}},
        {d->contentLabel, "contentLabel", {30, 82, 54, 15}},
        {d->contentEdit, "contentEdit", {82, 78, 141, 20}},
        {d->continueTagChkBox, "continueTagChkBox", {70, 116, 141, 16}},
        {d->okBtn, "okBtn", {70, 140, 75, 23}},
        {d->cancelBtn, "cancelBtn", {170, 140, 75, 23}},
    };
    for (const W& w : widgets) {
        EXPECT_EQ(w.name, w.w->objectName());
        EXPECT_EQ(w.geometry, w.w->geometry()) << w.name;
    }
    EXPECT_EQ("add tag", d->labelvideodownload->text());
    EXPECT_EQ(QString::fromUtf8("名称"), d->nameLabel->text());
    EXPECT_EQ(QString::fromUtf8("内容"), d->contentLabel->text());
    EXPECT_EQ(QString::fromUtf8("连续打标"), d->continueTagChkBox->text());
    EXPECT_EQ(QString::fromUtf8("确定"), d->okBtn->text());
    EXPECT_EQ(QString::fromUtf8("取消"), d->cancelBtn->text());
    EXPECT_EQ(25, d->nameEdit->maxLength());
    EXPECT_FALSE(d->continueTagChkBox->isChecked());
    d->show();
    EXPECT_TRUE(d->continueTagChkBox->isVisible());
    auto m = Make(QTagDlg::MODE_MODIFY);
    EXPECT_EQ("modify tag", m->labelvideodownload->text());
    m->show();
    EXPECT_FALSE(m->continueTagChkBox->isVisible());
}

// The English console's translations, as the console loads them, name the form's fields.
TEST_F(TagDlgTest, EnglishConsoleShowsEnglishLabels)
{
    QTranslator en;
    ASSERT_TRUE(en.load(qEnvironmentVariable("TOLVA_BIN_DIR") + "/Language/Language_en/UiPlaybackDlg_en.qm"));
    QCoreApplication::installTranslator(&en);
    auto d = Make(QTagDlg::MODE_ADD);
    QCoreApplication::removeTranslator(&en);
    EXPECT_EQ("Name", d->nameLabel->text());
    EXPECT_EQ("Content", d->contentLabel->text());
    EXPECT_EQ("Continuous tagging", d->continueTagChkBox->text());
    EXPECT_EQ("OK", d->okBtn->text());
    EXPECT_EQ("Cancel", d->cancelBtn->text());
}

TEST_F(TagDlgTest, NamesAndContentsGiveTheirMessageOrPass)
{
    struct Case {
        QString name, content, message;
    };
    std::vector<Case> cases = {
        {"", "x", "Tag name can't be empty"},
        {"", "a<b", "Tag name can't be empty"},
        {"a b", "", "Space can't exist in tag name"},
        {"a\tb", "", ""},
        {"Gate", "", ""},
        {"Gate", "van at the gate", ""},
        {"Gate", QString(80, 'x'), ""},
        {"Gate", QString(81, 'x'), "the length of content must be less than 80!"},
        {"Gate", QString(81, 'x') + "&", kContentChars},
        {QString::fromUtf8("门口"), QString::fromUtf8("货车"), ""},
    };
    for (const QString c : {"\\", "\"", "&", "<", ">", "'"}) {
        cases.push_back({"a" + c + "b", "ok", kNameChars});
        cases.push_back({"ok", "a" + c + "b", kContentChars});
    }
    for (const Case& c : cases) {
        auto d = Make(QTagDlg::MODE_ADD);
        const size_t sent = playback.ops.size();
        const QStringList shown = Ok(d.get(), c.name, c.content);
        const std::string what = (c.name + " | " + c.content).toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << what << ": " << shown.join('|').toStdString();
            EXPECT_EQ(QDialog::Accepted, d->result()) << what;
            ASSERT_EQ(sent + 1, playback.ops.size()) << what;
            EXPECT_EQ(c.name.toUtf8(), QByteArray(playback.ops.back().tag.szSubject)) << what;
            EXPECT_EQ(c.content.toUtf8(), QByteArray(playback.ops.back().tag.szContent)) << what;
        } else {
            EXPECT_EQ(QStringList{c.message}, shown) << what;
            EXPECT_TRUE(d->isVisible()) << what;
            EXPECT_EQ(sent, playback.ops.size()) << what;
            EXPECT_EQ(c.name, d->nameEdit->text()) << "the texts stay as typed";
        }
    }
}

TEST_F(TagDlgTest, TypedLengths)
{
    auto d = Make(QTagDlg::MODE_MODIFY);
    d->show();
    d->nameEdit->clear();
    QTest::keyClicks(d->nameEdit, QString(26, 'n'));
    EXPECT_EQ(QString(25, 'n'), d->nameEdit->text());
    d->SetTagName(QString(30, 'm'));
    EXPECT_EQ(QString(25, 'm'), d->GetTagName());
    EXPECT_EQ(QString(25, 'm'), d->nameEdit->text());

    QStringList texts;
    ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
        texts << box->m_txtMsg->text();
        box->m_btnOk->click();
    });
    d->contentEdit->clear();
    QTest::keyClicks(d->contentEdit, QString(81, 'c'));
    EXPECT_EQ(81, d->contentEdit->text().size());
    d->okBtn->click();
    EXPECT_EQ(QStringList{"the length of content must be less than 80!"}, texts);
    QTest::keyClick(d->contentEdit, Qt::Key_Backspace);
    d->okBtn->click();
    EXPECT_EQ(1, texts.size());
    EXPECT_EQ(QDialog::Accepted, d->result());
    EXPECT_EQ(QString(80, 'c'), d->GetTagContent());
}

TEST_F(TagDlgTest, EnterInTheContentRunsTheChecks)
{
    auto d = Make(QTagDlg::MODE_ADD);
    d->show();
    QStringList texts;
    ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
        texts << box->m_txtMsg->text();
        box->m_btnOk->click();
    });
    d->nameEdit->clear();
    QTest::keyClick(d->contentEdit, Qt::Key_Return);
    EXPECT_EQ(QStringList{"Tag name can't be empty"}, texts);
    EXPECT_TRUE(d->isVisible());
    d->nameEdit->setText("Gate");
    QTest::keyClick(d->contentEdit, Qt::Key_Enter);
    EXPECT_EQ(1, texts.size());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(QDialog::Accepted, d->result());
    EXPECT_EQ(1u, owner.added.size());
}

TEST_F(TagDlgTest, ProposalOfTheChannel)
{
    auto d = Make(QTagDlg::MODE_ADD);
    const QString number = QString::number(QTagDlg::NextTagNumber());
    EXPECT_EQ("Tag" + number, d->nameEdit->text());
    EXPECT_EQ("Device:HQ Roof Encoder:Channel:Roof North", d->contentEdit->text());
    EXPECT_EQ("Device:HQ Roof Encoder:Channel:Roof North", d->GetTagContent());

    // long device and channel names: cut to exactly 80
    d->SetCameraId("1000009$1$0$1");
    const QString full = "Device:" + QString(50, 'D') + ":Channel:" + QString(50, 'C');
    EXPECT_EQ(full.left(80), d->contentEdit->text());
    EXPECT_EQ(80, d->contentEdit->text().size());

    // an unknown channel: the name is proposed, the content stays
    d->SetTagContent("kept");
    d->SetCameraId("9999999$1$0$1");
    EXPECT_EQ("Tag" + number, d->nameEdit->text());
    EXPECT_EQ("kept", d->contentEdit->text());
    // an empty channel proposes nothing; modify mode ignores the channel
    d->nameEdit->setText("mine");
    d->SetCameraId(QString());
    EXPECT_EQ("mine", d->nameEdit->text());
    auto m = Make(QTagDlg::MODE_MODIFY);
    m->SetCameraId("1000001$1$0$1");
    EXPECT_TRUE(m->nameEdit->text().isEmpty());
}

TEST_F(TagDlgTest, AddSendsTheTagAndHandsTheOwnerTheSequence)
{
    auto d = Make(QTagDlg::MODE_ADD);
    const int before = QTagDlg::NextTagNumber();
    const uint now = QNoDstDateTime::currentDateTime().toTime_t();
    EXPECT_TRUE(Ok(d.get(), QString::fromUtf8("Gate€"), "van").isEmpty());
    ASSERT_EQ(1u, playback.ops.size());
    const Pavo::RecordTagInfo& sent = playback.ops[0].tag;
    EXPECT_EQ(1, playback.ops[0].operation);
    EXPECT_EQ(0, sent.nTagId);
    EXPECT_EQ(3, sent.nSource);
    EXPECT_STREQ("1000001$1$0$1", sent.szCameraId);
    EXPECT_EQ(1704441600, sent.nTime);
    EXPECT_STREQ("tag_pic.jpg", sent.szUrl);
    EXPECT_STREQ("Gate\xE2\x82\xAC", sent.szSubject);
    EXPECT_STREQ("van", sent.szContent);
    EXPECT_EQ(7, sent.nOwner);
    EXPECT_GE(sent.nOwnerTime, int64_t(now));
    EXPECT_LE(sent.nOwnerTime, int64_t(now) + 5);
    EXPECT_EQ(sent.nOwnerTime, d->GetOperateTime());
    ASSERT_EQ(1u, owner.added.size());
    EXPECT_EQ(40, owner.added[0].nTagId);
    EXPECT_STREQ("van", owner.added[0].szContent);
    EXPECT_EQ(before + 1, QTagDlg::NextTagNumber());

    // a refused request: nothing for the owner, the number still advances
    playback.nextSequence = -7001;
    auto again = Make(QTagDlg::MODE_ADD);
    EXPECT_TRUE(Ok(again.get(), "Gate", "").isEmpty());
    EXPECT_EQ(1u, owner.added.size());
    EXPECT_EQ(QDialog::Accepted, again->result());
    EXPECT_EQ(before + 2, QTagDlg::NextTagNumber());
}

TEST_F(TagDlgTest, NoPlayPositionIsReportedAndAdvancesNothing)
{
    for (int failure : {-1, -2, -3}) {
        owner.positionResult = failure;
        auto d = Make(QTagDlg::MODE_ADD);
        QSignalSpy notify(d.get(), &QTagDlg::SgnOnRecordTagNotify);
        const int before = QTagDlg::NextTagNumber();
        EXPECT_TRUE(Ok(d.get(), "Gate", "x").isEmpty());
        ASSERT_EQ(1, notify.size());
        const QList<QVariant> a = notify[0];
        EXPECT_EQ(-1, a[0].toInt());
        EXPECT_EQ(1, a[1].toInt());
        EXPECT_EQ(-1, a[2].toInt());
        EXPECT_TRUE(a[3].toString().isEmpty());
        EXPECT_TRUE(a[4].toString().isEmpty());
        EXPECT_EQ(-1, a[5].toInt());
        EXPECT_EQ(static_cast<Wyn::IPlaybackListener*>(&listener), a[6].value<Wyn::IPlaybackListener*>());
        EXPECT_TRUE(playback.ops.empty());
        EXPECT_EQ(before, QTagDlg::NextTagNumber());
        EXPECT_FALSE(d->isVisible());
    }
}

TEST_F(TagDlgTest, WithoutComponentsOrOwnerOkDoesNothing)
{
    QTagDlg bare(&owner, QTagDlg::MODE_ADD);
    EXPECT_EQ(-1, bare.SetComponents(&playback, &client, nullptr));
    EXPECT_EQ(-1, bare.SetComponents(nullptr, &client, &devices));
    EXPECT_EQ(-1, bare.SetComponents(&playback, nullptr, &devices));
    EXPECT_TRUE(Ok(&bare, "", "").isEmpty()) << "no playback component: not even the checks";
    EXPECT_TRUE(bare.isVisible());

    QTagDlg noOwner(&owner, QTagDlg::MODE_ADD);
    ASSERT_EQ(0, noOwner.SetComponents(&playback, &client, &devices));
    EXPECT_TRUE(Ok(&noOwner, "Gate", "").isEmpty());
    EXPECT_TRUE(noOwner.isVisible());
    EXPECT_TRUE(playback.ops.empty());
}

TEST_F(TagDlgTest, SignalsOfEveryWayOfClosing)
{
    struct Case {
        int mode;
        const char* way;
        QStringList emitted;
        int result;
    } const cases[] = {
        {QTagDlg::MODE_ADD, "ok", {"continue", "close"}, QDialog::Accepted},
        {QTagDlg::MODE_ADD, "cancel", {"continue", "close"}, QDialog::Rejected},
        {QTagDlg::MODE_ADD, "close", {"continue", "close"}, 0},
        {QTagDlg::MODE_ADD, "escape", {"continue", "close"}, QDialog::Rejected},
        {QTagDlg::MODE_MODIFY, "ok", {"close"}, QDialog::Accepted},
        {QTagDlg::MODE_MODIFY, "cancel", {"continue", "close"}, QDialog::Rejected},
        {QTagDlg::MODE_MODIFY, "close", {"continue", "close"}, 0},
        {QTagDlg::MODE_MODIFY, "escape", {"continue", "close"}, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        auto d = Make(c.mode);
        d->SetTagName("Gate");
        QStringList got;
        QObject::connect(d.get(), &QTagDlg::sgnContinuePlay, [&] { got << "continue"; });
        QObject::connect(d.get(), &QTagDlg::sgnDlgClose, [&] { got << "close"; });
        d->show();
        const QString way = c.way;
        if (way == "ok")
            d->okBtn->click();
        else if (way == "cancel")
            d->cancelBtn->click();
        else if (way == "close")
            d->m_btnClose->click();
        else
            QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible()) << c.mode << c.way;
        EXPECT_EQ(c.emitted, got) << c.mode << c.way;
        EXPECT_EQ(c.result, d->result()) << c.mode << c.way;
    }
}

TEST_F(TagDlgTest, ContinuousTaggingStaysOpenWithTheNextProposal)
{
    auto d = Make(QTagDlg::MODE_ADD);
    d->continueTagChkBox->setChecked(true);
    QStringList got;
    QObject::connect(d.get(), &QTagDlg::sgnContinuePlay, [&] { got << "continue"; });
    QObject::connect(d.get(), &QTagDlg::sgnDlgClose, [&] { got << "close"; });
    d->show();
    const int first = QTagDlg::NextTagNumber();
    d->okBtn->click();
    d->okBtn->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(QStringList({"continue", "continue"}), got);
    EXPECT_EQ(2u, owner.added.size());
    EXPECT_STREQ(("Tag" + std::to_string(first)).c_str(), owner.added[0].szSubject);
    EXPECT_STREQ(("Tag" + std::to_string(first + 1)).c_str(), owner.added[1].szSubject);
    EXPECT_EQ("Tag" + QString::number(first + 2), d->nameEdit->text());
    d->m_btnClose->click();
    EXPECT_EQ(QStringList({"continue", "continue", "continue", "close"}), got);
}

TEST_F(TagDlgTest, KeepsNoPassword)
{
    auto d = Make(QTagDlg::MODE_ADD);
    EXPECT_EQ(7, d->GetUserId());
    const char* begin = reinterpret_cast<const char*>(d.get());
    const char* end = begin + sizeof(QTagDlg);
    const char* pw = FakeClientInit::kPassword;
    EXPECT_EQ(end, std::search(begin, end, pw, pw + std::strlen(pw)));
    // Nor anywhere it points to: no copy in the heap, as bytes or as a QString.
    EXPECT_FALSE(testkit::HeapHolds(pw));
}

} // namespace
