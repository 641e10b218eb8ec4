// The live view's own prompts, not a recording in their place: the device
// configuration program gets the password through its environment only, the
// information window takes the list and title, and a message box answers
// with the button pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "hub/DevConfigTool.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QMessageBoxEx.h"

namespace Wyn {
namespace {

QByteArray WaitForFile(const QString& path)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QFile f(path);
        if (f.exists() && f.open(QIODevice::ReadOnly)) {
            const QByteArray data = f.readAll();
            if (data.endsWith("END"))
                return data.left(data.size() - 3);
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return "(not written)";
}

TEST(LiveViewPromptsTest, TheProgramGetsThePasswordOnlyThroughItsEnvironment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("cfg.sh"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nout=\"$1\"\nshift\n"
                "printf '%s' \"$" + QByteArray(kDevConfigPasswordVariable) + "\" > \"$out.tmp\"; printf END >> \"$out.tmp\"; "
                "mv \"$out.tmp\" \"$out.pw\"\n"
                "printf '%s|' \"$@\" > \"$out.tmp2\"; printf END >> \"$out.tmp2\"; mv \"$out.tmp2\" \"$out.args\"\n");
    }
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString out = dir.filePath(QStringLiteral("run"));
    const QString password = QStringLiteral("p a$s'w\"d;rm -rf x");
    LiveViewPrompts prompts(nullptr, nullptr);
    ASSERT_TRUE(prompts.StartDetached(script, {out, QStringLiteral("IP:10.0.0.9"), QStringLiteral("Password:")},
                                      password));
    EXPECT_EQ(password.toUtf8(), WaitForFile(out + QStringLiteral(".pw")));
    EXPECT_EQ(QByteArray("IP:10.0.0.9|Password:|"), WaitForFile(out + QStringLiteral(".args")));
    EXPECT_TRUE(qgetenv(kDevConfigPasswordVariable).isEmpty()) << "the console's own environment keeps no password";
    EXPECT_FALSE(prompts.StartDetached(dir.filePath(QStringLiteral("missing")), {}, password));
}

TEST(LiveViewPromptsTest, TheInformationWindowTakesTheListAndTitle)
{
    LiveViewPrompts none(nullptr, nullptr);
    none.ShowInfoList({QStringLiteral("Name"), QStringLiteral("Gate")}, QStringLiteral("DeviceInfo")); // nothing to show
    QAddDevInfoDlg dlg;
    LiveViewPrompts prompts(nullptr, &dlg);
    prompts.ShowInfoList({QStringLiteral("Name"), QStringLiteral("Gate"), QStringLiteral("IP"), QStringLiteral("10.0.0.9")},
                         QStringLiteral("DeviceInfo"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QStringLiteral("DeviceInfo"), dlg.labelTitle->text());
    EXPECT_EQ(QStringLiteral("Gate"), dlg.Info[0]->text());
    EXPECT_EQ(QStringLiteral("10.0.0.9"), dlg.Info[1]->text());
    dlg.hide();
}

// The box is answered by pressing one of its buttons once it is up.
int Answer(LiveViewPrompts& prompts, int buttons, bool ok, QString* text)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        *text = box->m_txtMsg->text();
        (ok ? box->m_btnOk : box->m_btnCancel)->click();
    });
    timer.start();
    return prompts.ShowMessage(QStringLiteral("Reboot the device?"), buttons);
}

TEST(LiveViewPromptsTest, AMessageBoxAnswersWithTheButtonPressed)
{
    QWidget owner;
    owner.show();
    LiveViewPrompts prompts(&owner, nullptr);
    QString text;
    EXPECT_EQ(QCommon::AnswerOk, Answer(prompts, QCommon::MsgOkCancel, true, &text));
    EXPECT_EQ(QStringLiteral("Reboot the device?"), text);
    EXPECT_EQ(QCommon::AnswerCancel, Answer(prompts, QCommon::MsgOkCancel, false, &text));
}

} // namespace
} // namespace Wyn
