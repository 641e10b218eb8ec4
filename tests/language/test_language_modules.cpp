// Modules built with the console's Chinese translators, as the control loads
// them at a zh login: no text the operator sees in them is English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "AlarmCentreMaker.h"
#include "ConsoleLook.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmScheme/QAlarmSchemeGlobalDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/localres/QPicPreviewCtrl.h"
#include "ui/localres/QSnapPicCtrl.h"
#include "ui/localres/QUploadPicDlg.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/talk/QTalkMediaTranDlg.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QTVPlanFixedTimeDlg.h"
#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"
#include "ui/RealMonitor/face/MatchPicInfo.h"
#include "ui/RealMonitor/face/QMatchItemView.h"
#include "ui/RealMonitor/face/QMatchView.h"
#include "ui/emap/QRealPlayWnd.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicViewWnd.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/localconfig/QLocalConfigCtrl.h"
#include "ui/localres/QLocalResMgrCtrl.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/talk/QTalkMonitorCtrl.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

using namespace Wyn;
using testkit::Translators;

namespace {

// One application for the widgets, made before the tests run.
QApplication* App()
{
    static int argc = 1;
    static char name[] = "test_language_modules";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}
[[maybe_unused]] QApplication* const kApp = App();

// A word of three Latin letters or more, the last two small, is English ("Pic"); "IPC", "OSD" or "1X" are not.
bool IsEnglish(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]{2,}"));
    return text.contains(word);
}

bool IsChinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(han);
}

struct Texts {
    QStringList english;
    int chinese = 0;
};

void Add(Texts& into, const QString& where, const QString& text)
{
    if (IsEnglish(text))
        into.english << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    else if (IsChinese(text))
        ++into.chinese;
}

// Every text the module shows: labels, buttons and their tool tips, group titles,
// tabs, combo items, empty-field hints and table headers of visible widgets, and menu entries.
Texts ShownTexts(QWidget* module)
{
    Texts english;
    const QList<QWidget*> widgets = module->findChildren<QWidget*>() << module;
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(module) && w != module)
            continue;
        const QString where = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            Add(english, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Add(english, where, button->text());
            Add(english, where + QStringLiteral(" tool tip"), button->toolTip());
        }
        if (auto* group = qobject_cast<QGroupBox*>(w))
            Add(english, where, group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                Add(english, where, tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Add(english, where, combo->itemText(i));
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            Add(english, where, edit->placeholderText());
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            if (QAbstractItemModel* model = view->model())
                for (int c = 0; c < model->columnCount(); ++c)
                    Add(english, where + QStringLiteral(" header"), model->headerData(c, Qt::Horizontal).toString());
    }
    // Menus are hidden until they pop up: their entries are what they will show.
    for (QMenu* menu : module->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            Add(english, QStringLiteral("menu ") + menu->objectName(), action->text());
    english.english.removeDuplicates();
    return english;
}

struct Module {
    const char* name;
    std::function<QWidget*()> make;
};

const Module kModules[] = {
    {"settings", [] { return new QLocalConfigCtrl; }},
    {"people count", [] { return new QIvsPcStatCtrl; }},
    {"local resources", [] { return new QLocalResMgrCtrl; }},
    {"alarm query", [] { return new QQueryAlarmCtrl; }},
    {"TV wall editor", [] { return new QSetMatrixTaskDlg(nullptr, 0); }},
    {"tasks", [] { return new QTaskCtrl(nullptr); }},
    {"task editor", [] { return new QTaskSetDlg(nullptr); }},
    {"talk", [] { return new QTalkMonitorCtrl; }},
    {"live view", [] { return new QRealMonitorCtrl; }},
    {"alarm centre", [] { return MakeAlarmCentre(); }},
    {"plates", [] { return new QANPRMonitorCtrl(nullptr, 0); }},
    {"alarm schemes", [] { return new QAlarmSchemeListDlg(nullptr); }},
    {"playback",
     [] {
         auto* playback = new QTimePlayBackCtrl;
         playback->InitCtrl();
         return playback;
     }},
};

// Dialogs and panels the modules open.
const Module kDialogs[] = {
    {"TV wall fixed time plan", [] { return new QTVPlanFixedTimeDlg; }},
    {"TV wall relative time plan", [] { return new QTVPlanRelativeTimeDlg; }},
    {"TV wall plan", [] { return new QSetMatrixPlanDlg; }},
    {"download", [] { return new QDownloadByDlg; }},
    {"download manager", [] { return new QDownLoadMgrDlg; }},
    {"record filter", [] { return new QRecFilterWnd; }},
    {"record lock", [] { return new QLockDlg; }},
    {"record tag", [] { return new QTagDlg(nullptr, 0); }},
    {"tag manager", [] { return new QTagMgrDlg; }},
    {"PTZ panel", [] { return new QPtzCtrl; }},
    {"alarm linkage", [] { return new QAlarmLinkCtrl; }},
    {"alarm query", [] { return MakeAlarmQuery(); }},
    {"alarm scheme settings", [] { return new QAlarmSchemeGlobalDlg(nullptr); }},
    {"absolute time project", [] { return new QProjAbsoluteSetDlg(nullptr); }},
    {"relative time project", [] { return new QProjRelativeSetDlg(nullptr); }},
    {"picture preview", [] { return new QPicPreviewCtrl; }},
    {"snapshot", [] { return new QSnapPicCtrl; }},
    {"picture upload", [] { return new QUploadPicDlg; }},
    {"talk settings", [] { return new QTalkMediaTranDlg; }},
    {"plate picture view", [] { return new QPicViewWnd; }},
    {"face pictures", [] { return new CIvsFDlg; }},
    {"map live window", [] { return new QRealPlayWnd(1, 0, 0); }},
};

void PrintTo(const Module& module, std::ostream* out)
{
    *out << module.name;
}

std::string TestName(const Module& module)
{
    QString name = QString::fromLatin1(module.name);
    name.remove(QLatin1Char(' '));
    return name.toStdString();
}

// The modules read their sheets and pictures from skin/ under the current folder, as beside the control.
class ChineseModules : public ::testing::TestWithParam<Module>, protected testkit::SkinWorkFolder {
protected:
    void SetUp() override { EnterWith(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin")); }
    void TearDown() override { Leave(); }
};

TEST_P(ChineseModules, ShowNoEnglishText)
{
    const QString bin = QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR"));
    Translators zh(bin + QStringLiteral("/Language/Language_zh"));
    ASSERT_GT(zh.Count(), 10u);
    // Inside a holder with the console's sheet, which the control sets on itself for every module.
    QWidget console;
    QFile sheet(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    console.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    std::unique_ptr<QWidget> module(GetParam().make());
    module->setParent(&console, module->windowFlags());
    console.resize(1270, 860);
    module->resize(1270, 860);
    console.show();
    module->show();
    QCoreApplication::processEvents();
    // Kept for a look: the build's tests/language/screens/NAME_zh.png.
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (!screens.isEmpty() && QDir().mkpath(screens))
        module->grab().save(screens + QStringLiteral("/%1_zh.png").arg(QString::fromStdString(TestName(GetParam()))));
    const Texts shown = ShownTexts(module.get());
    EXPECT_GE(shown.chinese, 1) << GetParam().name;
    const QStringList& english = shown.english;
    EXPECT_TRUE(english.isEmpty()) << GetParam().name << ":\n  " << english.join(QStringLiteral("\n  ")).toStdString();
}

// The walk itself: the same modules in English show their English texts.
TEST(EnglishModules, TheWalkFindsTheSourceTexts)
{
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    std::unique_ptr<QWidget> module(new QLocalConfigCtrl);
    module->show();
    QCoreApplication::processEvents();
    const QStringList english = ShownTexts(module.get()).english;
    QDir::setCurrent(before);
    EXPECT_TRUE(english.join(QLatin1Char('\n')).contains(QStringLiteral("\"save\"")))
        << english.join(QLatin1Char('\n')).toStdString();
}

// The date column of a file in the open file dialog, once its folder is read; the dialog is
// closed after.
QString DateOfFileInDialog(const QString& name)
{
    QElapsedTimer waited;
    waited.start();
    QString date;
    while (waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (!view || !view->model())
            continue;
        // The dialog opens where the last one was left: the operator goes to the folder.
        if (dialog->directory() != QDir::current())
            dialog->setDirectory(QDir::current());
        const QAbstractItemModel* files = view->model();
        for (int row = 0; row < files->rowCount(view->rootIndex()); ++row)
            if (files->index(row, 0, view->rootIndex()).data().toString() == name)
                date = files->index(row, 3, view->rootIndex()).data().toString();
        if (!date.isEmpty())
            break;
    }
    if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close();
    return date;
}

// The people count's picture export asks for its file in the console's language: the
// dialog writes the dates of the files it lists as the console's locale does (Chinese in
// the zh console), not as the system's.
TEST(ExportDialog, ListsTheDatesOfFilesInTheConsolesLanguage)
{
    const struct {
        const char* language;
        QLocale dates;
    } cases[] = {{"zh", QLocale(QLocale::Chinese, QLocale::China)}, {"en", QLocale::system()}};
    const QDateTime modified(QDate(2026, 3, 4), QTime(15, 6));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        struct Folder : testkit::SkinWorkFolder {
            Folder() { EnterWith(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin")); }
            ~Folder() { Leave(); }
        } folder;
        // The dialog opens on the current folder with the file the export proposes.
        QFile old(QStringLiteral("old.jpg"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_TRUE(old.setFileTime(modified, QFileDevice::FileModificationTime));
        old.close();
        Translators translation(testkit::LanguageFolder(QString::fromLatin1(c.language)));
        ASSERT_GT(translation.Count(), 10u);
        QIvsPcStatCtrl page;
        page.show();
        QString shown;
        QTimer::singleShot(0, [&] { shown = DateOfFileInDialog(QStringLiteral("old.jpg")); });
        auto* exportPic = page.findChild<QAbstractButton*>(QStringLiteral("btnExportPic"));
        ASSERT_NE(exportPic, nullptr);
        exportPic->click();
        EXPECT_EQ(c.dates.toString(modified, QLocale::ShortFormat), shown);
    }
}

// A face match as the face panel lists it: its headings and captions read in the console's
// language and each fits its fixed place (60 pixels for a caption).
class FacePanel : public ::testing::Test, protected testkit::ConsoleHolder {
protected:
    void SetUp() override { EnterConsole(); }
    void TearDown() override { LeaveConsole(); }
};

TEST_F(FacePanel, ItsHeadingsAndCaptionsReadInTheConsolesLanguageAndFit)
{
    const struct {
        const char* language;
        QStringList texts; // info labels 0, 1, 3, 5, 7, 8, 10, 12
    } cases[] = {
        {"en", {"Match in database", "Name:", "ID:", "Sex:", "Video information", "Device:", "Channel:", "Time:"}},
        {"zh",
         {QString::fromUtf8("库中目标信息"), QString::fromUtf8("姓名："), QString::fromUtf8("证件号："),
          QString::fromUtf8("性别："), QString::fromUtf8("视频信息"), QString::fromUtf8("设备："),
          QString::fromUtf8("通道："), QString::fromUtf8("时间：")}},
    };
    const int shown[] = {0, 1, 3, 5, 7, 8, 10, 12};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Translators translation(testkit::LanguageFolder(QString::fromLatin1(c.language)));
        ASSERT_GT(translation.Count(), 10u);
        auto* view = static_cast<QMatchView*>(ShowInConsole(new QMatchView, QSize(950, 300)));
        view->LayoutSlots();
        MatchPicInfo match;
        match.strName = "Lin Mei";
        match.strSex = QObject::tr("woman").toStdString();
        view->AddMatch(match);
        view->OnUpdateTimerOut();
        ASSERT_EQ(view->Items().size(), 1);
        const QMatchItemView* item = view->Items()[0];
        for (int i = 0; i < 8; ++i) {
            const QLabel* label = item->Info(shown[i]);
            EXPECT_EQ(c.texts[i], label->text()) << shown[i];
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << shown[i];
        }
        EXPECT_EQ(QString::fromUtf8(c.language[0] == 'e' ? "Female" : "女"), item->Info(6)->text());
    }
}

std::string ParamName(const ::testing::TestParamInfo<Module>& info)
{
    return TestName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Modules, ChineseModules, ::testing::ValuesIn(kModules), ParamName);
INSTANTIATE_TEST_SUITE_P(Dialogs, ChineseModules, ::testing::ValuesIn(kDialogs), ParamName);

} // namespace
