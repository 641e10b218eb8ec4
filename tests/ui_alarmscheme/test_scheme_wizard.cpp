// The configuration wizard with scripted pages: the steps and their
// buttons, refused checks keeping the step, finishing with and without
// sources, the working copy's lock, the alarm-type tables, and the module
// moving between list and wizard.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "components/AlarmAnalyse/AlarmTypeInfo.h"
#include "tests/ui_alarmscheme/SchemeFakes.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/QAlarmSchemeConfigDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeMainDlg.h"
#include "ui/common/QCommonNames.h"

namespace {

// What the scripted pages answer and saw; one instance per test.
struct Script {
    int checkInput = 0, saveScheme = 0, checkSources = 0, checkSourcesFinishing = 0, checkLink = 0;
    int loads = 0, saves = 0, linkChecks = 0, linkInits = 0, shows = 0;
    std::string savedName = "Saved";
    Wyn::IConfigAlarmSchemeProvider* config = nullptr;
};
Script* g_script = nullptr;

class GeneralPage : public Wyn::ISchemeGeneralPage {
public:
    using ISchemeGeneralPage::ISchemeGeneralPage;
    void SetListProvider(Wyn::IAlarmSchemeListProvider*) override {}
    void SetConfigProvider(Wyn::IConfigAlarmSchemeProvider* p) override { g_script->config = p; }
    void LoadScheme(Wyn::AlarmTypeSoundMap, Wyn::Operator_Scheme_e) override { ++g_script->loads; }
    int CheckInput() override { return g_script->checkInput; }
    int SaveScheme() override
    {
        ++g_script->saves;
        if (g_script->saveScheme)
            return g_script->saveScheme;
        g_script->config->LockConfigAlarmScheme();
        g_script->config->GetConfigAlarmScheme()->strName = g_script->savedName;
        g_script->config->UnLockConfigAlarmScheme();
        return 0;
    }
    void SelectSound(bool own) { emit sgnSelUseDefineSound(own); }
};

class SourcePage : public Wyn::ISchemeSourcePage {
public:
    using ISchemeSourcePage::ISchemeSourcePage;
    void SetConfigProvider(Wyn::IConfigAlarmSchemeProvider*) override {}
    void Init(Wyn::IDeviceInfoComponent*, Wyn::IClientInitComponent*, Wyn::CTreeMsgTransfer*) override {}
    void UnInit() override {}
    void LoadScheme(const Wyn::AlarmTypeSoundMap*, const Wyn::SourceAlarmTypeMap*) override {}
    int CheckSources(bool finishing) override
    {
        return finishing ? g_script->checkSourcesFinishing : g_script->checkSources;
    }
    void OnShowPage() override { ++g_script->shows; }
};

class LinkPage : public Wyn::ISchemeLinkPage {
public:
    using ISchemeLinkPage::ISchemeLinkPage;
    void SetConfigProvider(Wyn::IConfigAlarmSchemeProvider*) override {}
    void Init(Wyn::IDeviceInfoComponent*, Wyn::IClientInitComponent*, Wyn::IPtzComponent*,
              Wyn::CTreeMsgTransfer*) override
    {
    }
    void UnInit() override {}
    void InitLinkSources(const Wyn::AlarmTypeSoundMap*) override { ++g_script->linkInits; }
    int CheckLinkInfo() override
    {
        ++g_script->linkChecks;
        return g_script->checkLink;
    }
};

Wyn::SchemeWizardPages TestPages()
{
    Wyn::SchemeWizardPages pages;
    pages.general = [](QWidget* parent) -> Wyn::ISchemeGeneralPage* { return new GeneralPage(parent); };
    pages.source = [](QWidget* parent) -> Wyn::ISchemeSourcePage* { return new SourcePage(parent); };
    pages.link = [](QWidget* parent) -> Wyn::ISchemeLinkPage* { return new LinkPage(parent); };
    return pages;
}

class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_script = &script;
        wizard = std::make_unique<Wyn::QAlarmSchemeConfigDlg>(nullptr, TestPages());
        wizard->show();
        Wyn::AlarmScheme_t scheme;
        scheme.strName = "Loaded";
        ASSERT_EQ(0, wizard->InitAlarmScheme(&scheme, Wyn::OPERATOR_SCHEME_ADD));
    }
    void TearDown() override { g_script = nullptr; }
    // Which command buttons the operator sees, in the order Cancel, Previous, Next, OK.
    std::string Buttons() const
    {
        std::string out;
        for (QPushButton* b : {wizard->m_btnCancel, wizard->m_btnPre, wizard->m_btnNext, wizard->m_btnFinsh})
            out += b->isVisible() ? b->objectName().toStdString().substr(5) + " " : "";
        return out;
    }
    QRadioButton* Checked() const
    {
        for (QRadioButton* b : {wizard->m_btnGlobal, wizard->m_btnAlarmSource, wizard->m_btnLinkVideo})
            if (b->isChecked())
                return b;
        return nullptr;
    }
    template <class T>
    T* Page() const
    {
        return wizard->findChild<T*>();
    }

    Script script;
    schemetest::BoxAnswerer boxes;
    std::unique_ptr<Wyn::QAlarmSchemeConfigDlg> wizard;
};

TEST_F(Wizard, StepsShowTheirButtonsAndPages)
{
    const struct {
        int step;
        QRadioButton* Wyn::QAlarmSchemeConfigDlg::*button;
        const char* buttons;
    } steps[] = {{0, &Wyn::QAlarmSchemeConfigDlg::m_btnGlobal, "Cancel Next "},
                 {1, &Wyn::QAlarmSchemeConfigDlg::m_btnAlarmSource, "Cancel Pre Next Finsh "},
                 {2, &Wyn::QAlarmSchemeConfigDlg::m_btnLinkVideo, "Cancel Pre Finsh "}};
    for (const auto& s : steps) {
        EXPECT_EQ(wizard->Step(), s.step);
        EXPECT_EQ(Buttons(), s.buttons) << s.step;
        EXPECT_EQ(Checked(), wizard.get()->*s.button) << s.step;
        EXPECT_EQ(Page<GeneralPage>()->isVisible(), s.step == 0);
        EXPECT_EQ(Page<SourcePage>()->isVisible(), s.step == 1);
        EXPECT_EQ(Page<LinkPage>()->isVisible(), s.step == 2);
        EXPECT_EQ((wizard.get()->*s.button)->font().weight(), 75);
        if (s.step < 2)
            wizard->m_btnNext->click();
    }
    EXPECT_EQ(script.shows, 1);
    wizard->m_btnPre->click();
    wizard->m_btnPre->click();
    EXPECT_EQ(wizard->Step(), 0);
    wizard->m_btnPre->click();
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(Page<GeneralPage>()->geometry(),
              QRect(wizard->widget->mapTo(wizard.get(), QPoint(0, 0)), wizard->widget->size()));
}

// The wizard offers the dynamic-environment sensor rows beside the fixed ones.
TEST_F(Wizard, SourceTypesHoldTheSensorRows)
{
    Wyn::SourceAlarmTypeMap fixed;
    Wyn::BuildSourceAlarmTypes(fixed);
    const Wyn::SourceAlarmTypeMap& offered = wizard->SourceAlarmTypes();
    EXPECT_EQ(offered.size(), fixed.size() + 6);
    auto it = offered.find(std::make_pair(Wyn::NodeTypeMask::Bits({2, 47, 60}), Wyn::NodeTypeMask(-1)));
    ASSERT_NE(it, offered.end());
    EXPECT_EQ(it->second, std::vector<int>{1850});
}

TEST_F(Wizard, RefusedChecksKeepTheStep)
{
    script.checkInput = 3;
    wizard->m_btnNext->click();
    EXPECT_EQ(wizard->Step(), 0);
    script.checkInput = 0;
    script.checkSources = -1;
    // A click on the link step from step 0 with no source: back on step 0 with its mark.
    wizard->m_btnLinkVideo->click();
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(Checked(), wizard->m_btnGlobal);
    wizard->m_btnAlarmSource->click();
    EXPECT_EQ(wizard->Step(), 1);
    wizard->m_btnNext->click();
    EXPECT_EQ(wizard->Step(), 1);
    script.checkSources = 0;
    wizard->m_btnLinkVideo->click();
    EXPECT_EQ(wizard->Step(), 2);
    // Going back needs no check.
    script.checkInput = 3;
    wizard->m_btnGlobal->click();
    EXPECT_EQ(wizard->Step(), 0);
}

TEST_F(Wizard, FinishingChecksSourcesLinksAndThePageSave)
{
    QSignalSpy done(wizard.get(), &Wyn::QAlarmSchemeConfigDlg::sgnSaveDone);
    wizard->m_btnNext->click();
    // No source, the question refused: stays on step 1.
    script.checkSourcesFinishing = -2;
    wizard->m_btnFinsh->click();
    EXPECT_EQ(wizard->Step(), 1);
    EXPECT_EQ(done.count(), 0);
    // No source, agreed: saved without a link check.
    script.checkSourcesFinishing = -1;
    wizard->m_btnFinsh->click();
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(script.linkChecks, 0);
    // Sources, links refused: step 2.
    script.checkSourcesFinishing = 0;
    script.checkLink = 1;
    wizard->m_btnFinsh->click();
    EXPECT_EQ(wizard->Step(), 2);
    EXPECT_EQ(done.count(), 1);
    // The page refuses its save: step 0.
    script.checkLink = 0;
    script.saveScheme = 1;
    wizard->m_btnFinsh->click();
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(done.count(), 1);
    script.saveScheme = 0;
    wizard->m_btnNext->click();
    wizard->m_btnFinsh->click();
    EXPECT_EQ(done.count(), 2);
}

TEST_F(Wizard, CancelResetsAndNullSchemeIsRefused)
{
    QSignalSpy cancelled(wizard.get(), &Wyn::QAlarmSchemeConfigDlg::sgnCancelDone);
    wizard->m_btnNext->click();
    wizard->m_btnCancel->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->GetConfigAlarmScheme()->strName, "");
    EXPECT_EQ(1, wizard->InitAlarmScheme(nullptr, Wyn::OPERATOR_SCHEME_ADD));
    Wyn::AlarmScheme_t next;
    next.strName = "Next";
    ASSERT_EQ(0, wizard->InitAlarmScheme(&next, Wyn::OPERATOR_SCHEME_MODIFY));
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(wizard->GetConfigAlarmScheme()->strName, "Next");
}

TEST_F(Wizard, WorkingCopyIsWrittenUnderItsLock)
{
    // Re-entrant for the holder.
    wizard->LockConfigAlarmScheme();
    wizard->LockConfigAlarmScheme();
    wizard->UnLockConfigAlarmScheme();
    wizard->UnLockConfigAlarmScheme();

    // The sound choice waits for a page that holds the lock on another thread: the holder
    // keeps it until it sees this thread asleep in a futex wait (system call 202) inside
    // the choice, and the choice not yet written.
    std::atomic<bool> held{false}, choosing{false}, chosen{false}, blocked{false};
    std::atomic<int> seen{0};
    const pid_t chooser = pid_t(syscall(SYS_gettid));
    std::thread holder([&] {
        wizard->LockConfigAlarmScheme();
        held = true;
        const std::string file = "/proc/self/task/" + std::to_string(chooser) + "/syscall";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!blocked && std::chrono::steady_clock::now() < until) {
            std::ifstream in(file);
            std::string call;
            in >> call;
            // Read after the system call: a wait after the choice (the join) does not count.
            blocked = call == std::to_string(SYS_futex) && choosing && !chosen;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        seen = wizard->GetConfigAlarmScheme()->nSoundMode;
        wizard->UnLockConfigAlarmScheme();
    });
    while (!held)
        std::this_thread::yield();
    choosing = true;
    Page<GeneralPage>()->SelectSound(true);
    chosen = true;
    holder.join();
    EXPECT_TRUE(blocked) << "the choice did not wait for the lock";
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(wizard->GetConfigAlarmScheme()->nSoundMode, 1);
    Page<GeneralPage>()->SelectSound(false);
    EXPECT_EQ(wizard->GetConfigAlarmScheme()->nSoundMode, -1);
}

TEST(SchemeWizardTables, SourceAlarmTypes)
{
    Wyn::SourceAlarmTypeMap table;
    Wyn::BuildSourceAlarmTypes(table);
    Wyn::AddDynamicSourceTypes(table);
    EXPECT_EQ(table.size(), 89u);
    const Wyn::NodeTypeMask unset(-1);
    auto row = [&](std::initializer_list<int> first, const Wyn::NodeTypeMask& second) {
        auto it = table.find(std::make_pair(Wyn::NodeTypeMask::Bits(first), second));
        return it == table.end() ? std::vector<int>{-1} : it->second;
    };
    const std::vector<int> mdvr = row({1, 38}, unset);
    EXPECT_EQ(std::count(mdvr.begin(), mdvr.end(), 16), 2);
    EXPECT_EQ(mdvr.size(), 20u);
    for (int ivs : {25, 26, 28, 30})
        EXPECT_TRUE(row({1, ivs}, unset).empty()) << ivs;
    EXPECT_EQ(row({1, 15}, Wyn::NodeTypeMask::Bits({2, 54, 7})), (std::vector<int>{1, 3, 4, 13}));
    EXPECT_EQ(row({1, 15}, Wyn::NodeTypeMask::Bits({2, 4})), std::vector<int>{2});
    // An alarm host's inputs are a kind of their own: its alarm types, not "external alarm".
    EXPECT_EQ(row({1, 35}, Wyn::NodeTypeMask::Bits({2, 56})), (std::vector<int>{81, 82, 83, 84, 85}));
    EXPECT_EQ(row({1, 35}, Wyn::NodeTypeMask::Bits({2, 4})), std::vector<int>{-1});
    const std::vector<int> smart = row({1, 49}, Wyn::NodeTypeMask::Bits({2, 54, 6}));
    ASSERT_EQ(smart.size(), 22u);
    EXPECT_EQ(smart[20], 1909);
    EXPECT_EQ(smart[21], 13);
    const std::vector<int> door = row({1, 40}, Wyn::NodeTypeMask::Bits({2, 13}));
    EXPECT_EQ(std::count(door.begin(), door.end(), 58), 0);
    EXPECT_EQ(door.size(), 25u);
    const std::vector<int> other = row({2, 47, 62}, unset);
    EXPECT_EQ(other.size(), 65u + 21u);
    for (int single : {1850, 1855, 1881, 1882, 1884})
        EXPECT_EQ(std::count(other.begin(), other.end(), single), 0) << single;
    EXPECT_EQ(row({2, 47, 59}, unset), std::vector<int>{1884});
}

TEST(SchemeWizardTables, LanguageSetting)
{
    QFile::remove(QStringLiteral("Localcfg.ini"));
    EXPECT_EQ(Wyn::ReadSchemeLanguage(), 1);
    std::ofstream("Localcfg.ini") << "[Language]\ntype=2\n";
    EXPECT_EQ(Wyn::ReadSchemeLanguage(), 2);
    std::ofstream("Localcfg.ini") << "[Language]\ntype=en\n";
    EXPECT_EQ(Wyn::ReadSchemeLanguage(), 0);
    QFile::remove(QStringLiteral("Localcfg.ini"));
}

// Every alarm type the shipped type files offer the wizard has a name in the
// console's alarm-type texts: no "Unknown alarm" entry and no error logged
// for it (1001 and 1002 are named by the car-alarm fallback).
TEST(SchemeWizardTables, ShippedAlarmTypesAllHaveNames)
{
    const std::string dir = qEnvironmentVariable("TOLVA_SOURCE_DIR").toStdString() + "/resources/";
    for (const char* file : {"AlarmTypeInfo_en.xml", "AlarmTypeInfo_zh.xml"}) {
        AlarmTypeTable table;
        ASSERT_EQ(0, table.LoadFile((dir + file).c_str())) << file;
        ASSERT_FALSE(table.Empty());
        for (const auto& e : table.Entries()) {
            const QString name = Wyn::QCommon::CovertAlarmNameByType(e.first);
            const bool named = e.first < 1000 ? name != QObject::tr("STR_ALARM_UNKNOWN")
                                              : e.first <= 1002 || name != QObject::tr("Wanted car alarm");
            EXPECT_TRUE(named) << file << " " << e.first;
        }
    }
}

class Module : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_script = &script;
        fake.AddTemplate(1, "All day");
        fake.AddScheme(1, "Kept", 0, 1, schemetest::SchemeXml(9001, "Kept", 1));
        module = std::make_unique<Wyn::QAlarmSchemeMainDlg>(nullptr, TestPages());
        module->resize(1000, 700);
        module->show();
        module->Init(nullptr, &fake, nullptr, nullptr, nullptr);
    }
    void TearDown() override { g_script = nullptr; }
    Script script;
    schemetest::BoxAnswerer boxes;
    schemetest::AnalyseFake fake;
    std::unique_ptr<Wyn::QAlarmSchemeMainDlg> module;
};

TEST_F(Module, AddRunsTheWizardAndSubmitsItsScheme)
{
    Wyn::QAlarmSchemeListDlg* list = module->List();
    Wyn::QAlarmSchemeConfigDlg* wizard = module->Wizard();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->geometry(), module->rect());
    list->OnBnClickedBtnAdd();
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(script.loads, 1);
    wizard->m_btnNext->click();
    wizard->m_btnFinsh->click();
    ASSERT_EQ(fake.saves.size(), 1u);
    EXPECT_EQ(fake.saves[0].name, "Saved");
    EXPECT_EQ(fake.saves[0].status, 0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->Step(), 0);

    // Cancelling shows the list again.
    list->OnDoubleClickedAlarmScheme(list->m_listAlarmScheme->model()->index(0, 3));
    EXPECT_TRUE(wizard->isVisible());
    wizard->m_btnCancel->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(Module, CentralServerLossAndReturn)
{
    module->List()->OnBnClickedBtnAdd();
    ASSERT_TRUE(module->Wizard()->isVisible());
    module->OnCmsDisconnected();
    EXPECT_FALSE(module->Wizard()->isVisible());
    EXPECT_TRUE(module->List()->isVisible());
    EXPECT_FALSE(module->List()->m_btnAdd->isEnabled());
    EXPECT_FALSE(module->Wizard()->m_btnNext->isEnabled());
    module->OnLoginComplete();
    EXPECT_TRUE(module->List()->m_btnAdd->isEnabled());
    EXPECT_TRUE(module->Wizard()->m_btnNext->isEnabled());
    EXPECT_FALSE(module->Wizard()->isVisible());
    EXPECT_TRUE(module->List()->isVisible());
}

} // namespace
