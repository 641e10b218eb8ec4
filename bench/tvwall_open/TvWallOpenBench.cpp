// Opening a wall with 100 stored tasks of 64 windows each: the task list
// answer, every task's content answer parsed by the component, and every
// task thumbnail drawn, against bare pugixml parsing the same 100 task
// documents. BM_TvWallOpen_Ours times each later open and a pugixml pass
// right after it, and reports the median open over the median pass as
// ratio_to_pugi (mean_to_fastest_pugi: the mean open over the fastest pass),
// and the first open (which also makes the tiles, done before the timed ones)
// as first_open_ms.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRegistry.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_tvwall/EditorProbe.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/tvwall/QThumbnailButton.h"

namespace {

const int kWall = 4;
const int kTasks = 100;
const int kScreens = 4;
const int kWindowsPerScreen = 16;

QApplication* App()
{
    static int argc = 1;
    static char name[] = "tvwall_open";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Server modules that take every request and never answer: the bench answers.
class Silent : public Pavo::PavoModule {
public:
    Silent(int type, Pavo::PavoEntityImpl* entity) : Pavo::PavoModule(type, entity) {}
    int PushMsg(qbx::DMessage*) override { return 0; }
};

template <int Type>
Pavo::PavoModule* NewSilent(Pavo::PavoEntityImpl* e)
{
    return new Silent(Type, e);
}

using LoggedIn = testkit::ClientInitStub;

// A 2 x 2 wall, each screen on its own decoder output, in percent of the wall.
std::string WallLayout()
{
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tvwall id=\"4\" name=\"Wall\" code=\"W4\" "
                      "xmultiple=\"2\" ymultiple=\"2\" state=\"1\">\n";
    for (int s = 0; s < kScreens; ++s) {
        char line[512];
        std::snprintf(line, sizeof line,
                      "\t<screen id=\"%d\" type=\"0\" name=\"S%d\" top=\"%d\" left=\"%d\" width=\"50\" height=\"50\" "
                      "code=\"DEC-%d\" unit=\"0\" seq=\"%d\" deviceType=\"0\"/>\n",
                      s + 1, s + 1, (s / 2) * 50, (s % 2) * 50, s + 1, s);
        out += line;
    }
    return out + "</tvwall>\n";
}

// One stored task: every screen in open-window mode with a 4 x 4 grid of
// windows, each showing one channel.
std::string TaskDocument(int taskId)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVWallScheme>\n\t<Tasks>\n";
    char line[1024];
    std::snprintf(line, sizeof line,
                  "\t\t<Task id=\"%d\" name=\"task %d\" screen=\"%d\" tvWallCfgId=\"%d\" desc=\"\" "
                  "isOnlineSend=\"false\" isAlarmTime=\"0\" prefTime=\"0\" recordType=\"0\" taskType=\"0\">\n",
                  taskId, taskId, kScreens, kWall);
    out += line;
    for (int s = 0; s < kScreens; ++s) {
        std::snprintf(line, sizeof line,
                      "\t\t\t<Screen wndNo=\"%d\" decodeId=\"DEC-%d\" tvIdx=\"%d\" splitNum=\"%d\" visitorMode=\"1\" "
                      "screenId=\"%d\" screenMode=\"2\" isCombined=\"false\" name=\"S%d\" left=\"0\" top=\"0\" "
                      "width=\"1920\" height=\"1080\" screenAlarmWall=\"0\" screenSeq=\"0\">\n",
                      s, s + 1, s, kWindowsPerScreen, s + 1, s + 1);
        out += line;
        for (int w = 0; w < kWindowsPerScreen; ++w) {
            const int channel = (taskId * 64 + s * kWindowsPerScreen + w) % 50;
            std::snprintf(line, sizeof line,
                          "\t\t\t\t<SubTv id=\"%d\" left=\"%d\" top=\"%d\" width=\"25\" height=\"25\" name=\"\" "
                          "zorder=\"%d\" isAlarm=\"0\" isHighLight=\"-1\" isOpenAudio=\"-1\">\n"
                          "\t\t\t\t\t<Channel id=\"1000%03d$1$0$0\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\" "
                          "deviceId=\"1000%03d\" no=\"0\" devType=\"1\" alarmType=\"0\" manufacturerType=\"1\" "
                          "trackID=\"701\" OsdText=\"\" enableOsd=\"false\" connType=\"-1\" patrolMode=\"0\" "
                          "fishFitMode=\"0\" fishShowMode=\"0\" groupId=\"\" />\n"
                          "\t\t\t\t</SubTv>\n",
                          w, (w % 4) * 25, (w / 4) * 25, w, channel, channel);
            out += line;
        }
        out += "\t\t\t</Screen>\n";
    }
    return out + "\t\t</Task>\n\t</Tasks>\n</TVWallScheme>\n";
}

const std::vector<std::string>& Documents()
{
    static const std::vector<std::string> docs = [] {
        std::vector<std::string> d;
        for (int t = 1; t <= kTasks; ++t)
            d.push_back(TaskDocument(t));
        return d;
    }();
    return docs;
}

size_t DocumentBytes()
{
    size_t n = 0;
    for (const std::string& d : Documents())
        n += d.size();
    return n;
}

void ParseWithPugi()
{
    for (const std::string& d : Documents()) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(d.data(), d.size());
        benchmark::DoNotOptimize(r);
    }
}

// One bare parse of the 100 documents, in seconds.
double PugiSeconds()
{
    QElapsedTimer t;
    t.start();
    ParseWithPugi();
    return t.nsecsElapsed() / 1e9;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The component on an SDK entity whose servers stay silent, and the module on
// it, with the wall chosen and its layout loaded.
struct OpenWall {
    OpenWall()
    {
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_CMS, &NewSilent<Pavo::PAVO_MDL_CMS>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_PCS, &NewSilent<Pavo::PAVO_MDL_PCS>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_TRANSIT, &NewSilent<Pavo::PAVO_MDL_TRANSIT>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_FTP, &NewSilent<Pavo::PAVO_MDL_FTP>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_SERVER_MGR, &NewSilent<Pavo::PAVO_MDL_SERVER_MGR>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_EXTRA, &NewSilent<Pavo::PAVO_MDL_EXTRA>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_CMS_SNVD, &NewSilent<Pavo::PAVO_MDL_CMS_SNVD>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_SCS, &NewSilent<Pavo::PAVO_MDL_SCS>);
        Pavo::RegisterFuncModules();
        entity = new Pavo::PavoEntityImpl(1);
        entity->GetCallbackModule()->Start();
        task.Init(&login, entity, &devices);
        module = new Wyn::QTVMatrixTaskCtrl(nullptr, 0);
        module->resize(1300, 800);
        module->show();
        module->Init(&task, &login, &devices, entity, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
        Pavo::GetTvWallListMsg list;
        Pavo::TvWallEntry wall;
        wall.dbid = kWall;
        std::strcpy(wall.name, "Wall");
        wall.stat = 1;
        wall.right = 1;
        list.entries = {wall};
        task.DealWithMsg(&list);
        QCoreApplication::processEvents();
        Pavo::GetTvWallInfoMsg info;
        info.tvWallId = kWall;
        const std::string layout = WallLayout();
        info.layoutText.assign(layout.begin(), layout.end());
        info.layoutText.push_back('\0');
        task.DealWithMsg(&info);
        QCoreApplication::processEvents();
    }
    ~OpenWall()
    {
        delete module;
        task.UnInit();
        delete entity;
    }
    Wyn::QSetMatrixTaskDlg* Editor() const { return module->Editor(); }

    // The task list answer, then every task's content, then every thumbnail drawn.
    int Open(QImage& canvas)
    {
        Pavo::GetTvWallSchemeListMsg list;
        list.tvWallId = kWall;
        for (int t = 1; t <= kTasks; ++t) {
            Pavo::TvWallTaskEntry e;
            e.taskId = t;
            std::snprintf(e.name, sizeof e.name, "task %d", t);
            list.tasks.push_back(e);
        }
        list.taskCount = kTasks;
        task.DealWithMsg(&list);
        QCoreApplication::processEvents();
        for (int t = 1; t <= kTasks; ++t) {
            Pavo::GetTvWallSchemeInfoMsg info;
            info.tvWallId = kWall;
            info.taskId = t;
            info.type = 1;
            const std::string& doc = Documents()[size_t(t - 1)];
            info.taskText.reserve(doc.size() + 1);
            info.taskText.assign(doc.begin(), doc.end());
            info.taskText.push_back('\0');
            info.taskTextSize = int(info.taskText.size());
            task.DealWithMsg(&info);
        }
        QCoreApplication::processEvents();
        // Each tile's picture through its own paint path: a new content redraws it.
        int drawn = 0;
        QPainter painter(&canvas);
        for (Wyn::QScreenThumbnail* thumb : Wyn::TVWallEditorProbe::Thumbs(*Editor()).Tasks()) {
            Wyn::QThumbnailButton* picture = thumb->Picture();
            picture->Paint(painter);
            drawn += picture->Rects().size();
        }
        return drawn;
    }

    Pavo::PavoEntityImpl* entity = nullptr;
    LoggedIn login;
    Wyn::DeviceInfoFake devices;
    Wyn::TVMatrixTask task;
    Wyn::QTVMatrixTaskCtrl* module = nullptr;
};

} // namespace

static void BM_TvWallOpen_Ours(benchmark::State& state)
{
    App();
    OpenWall wall;
    if (Wyn::TVWallEditorProbe::State(*wall.Editor()).CurTVWallId() != kWall) {
        state.SkipWithError("the wall did not become current");
        return;
    }
    QImage canvas(120, 120, QImage::Format_ARGB32_Premultiplied);
    // The first open, untimed in the mean: it also makes the tiles.
    QElapsedTimer firstTimer;
    firstTimer.start();
    int drawn = wall.Open(canvas);
    const double first = firstTimer.nsecsElapsed() / 1e9;
    if (drawn != kTasks * kScreens * kWindowsPerScreen) {
        state.SkipWithError(("thumbnails drew " + std::to_string(drawn) + " windows").c_str());
        return;
    }
    // Each open is paired with a bare parse right after it, so both sides
    // meet the same moments of the machine.
    std::vector<double> ours, pugi;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        drawn = wall.Open(canvas);
        const double seconds = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (drawn != kTasks * kScreens * kWindowsPerScreen) {
            state.SkipWithError(("thumbnails drew " + std::to_string(drawn) + " windows").c_str());
            return;
        }
        ours.push_back(seconds);
        pugi.push_back(PugiSeconds());
    }
    state.counters["tasks"] = kTasks;
    state.counters["doc_bytes"] = double(DocumentBytes());
    state.counters["ratio_to_pugi"] = Median(ours) / Median(pugi);
    state.counters["mean_to_fastest_pugi"] = std::accumulate(ours.begin(), ours.end(), 0.0) / double(ours.size()) /
                                             *std::min_element(pugi.begin(), pugi.end());
    state.counters["first_open_ms"] = first * 1e3;
}
BENCHMARK(BM_TvWallOpen_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_TvWallOpen_Pugi(benchmark::State& state)
{
    for (auto _ : state)
        ParseWithPugi();
    state.counters["tasks"] = kTasks;
    state.counters["doc_bytes"] = double(DocumentBytes());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(DocumentBytes()));
}
BENCHMARK(BM_TvWallOpen_Pugi)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
