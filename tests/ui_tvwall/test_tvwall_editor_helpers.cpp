// The task editor's helper classes without the editor: its edit state, the
// thumbnails of the list area, the table's in-place editors, the floating
// widgets, the busy indicator, the notices and the preview's stream check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <map>
#include <string>
#include <vector>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "model/ChannelInfo.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/WaitingWidget.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/TVWallBusyIndicator.h"
#include "ui/tvwall/TVWallCellEditors.h"
#include "ui/tvwall/TVWallChannelRules.h"
#include "ui/tvwall/TVWallEditState.h"
#include "ui/tvwall/TVWallFloatingWidgets.h"
#include "ui/tvwall/TVWallNotice.h"
#include "ui/tvwall/TVWallSelection.h"
#include "ui/tvwall/TVWallThumbs.h"
#include "ui/tvwall/TVWallTreeBinding.h"
#include "ui/tvwall/TVPlanName.h"
#include "ui/tvwall/TVWallDropGuard.h"
#include "ui/tvwall/TVWallPopupPlace.h"
#include <QDragEnterEvent>
#include <QMimeData>
#include "tests/ui_tvwall/TVMatrixTaskFake.h"

using namespace Wyn;

namespace {

// Clearing the task keeps the wall and the device checks.
TEST(TvWallEditState, ClearTaskKeepsTheWall)
{
    TVWallEditState s;
    EXPECT_EQ(-1, s.CurTVWallId());
    EXPECT_EQ(-1, s.CurTaskId());
    s.SetCurTVWallId(3);
    s.SetCurTaskId(7);
    s.SetModified(true);
    s.SetOnline(true);
    s.SetCheckDevice(true);
    s.ClearTask();
    EXPECT_EQ(3, s.CurTVWallId());
    EXPECT_EQ(-1, s.CurTaskId());
    EXPECT_FALSE(s.IsModified());
    EXPECT_FALSE(s.IsOnline());
    EXPECT_TRUE(s.CheckDevice());
}

// The codes a thumbnail's signal carries are the ones its producers send.
TEST(TvWallThumbs, CodesAndMadeThumbnails)
{
    EXPECT_EQ(0, TVWallThumbs::kWallThumb);
    EXPECT_EQ(1, TVWallThumbs::kTaskThumb);
    EXPECT_EQ(0, TVWallThumbs::kThumbClicked);
    EXPECT_EQ(1, TVWallThumbs::kThumbDeleted);
    EXPECT_EQ(2, TVWallThumbs::kThumbRenamed);

    TVWallThumbs thumbs;
    EXPECT_EQ(nullptr, thumbs.Make(TVWallThumbs::kWallThumb, 1, QStringLiteral("Hall"))) << "no area yet";
    QListShowArea area;
    thumbs.Attach(&area, nullptr);
    QScreenThumbnail* t = thumbs.Make(TVWallThumbs::kTaskThumb, 4, QStringLiteral("Night"));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(static_cast<QWidget*>(area.GetThumbWidget()), t->parentWidget());
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(QSize(120, 120), t->size());
    int id = 0;
    QString text;
    t->GetScreenInfo(&id, &text);
    EXPECT_EQ(4, id);
    EXPECT_EQ(QStringLiteral("Night"), text);
}

// A thumbnail leaves its map and is deleted, through the area when it shows
// that kind; unknown ids change nothing.
TEST(TvWallThumbs, RemoveAndClearDeleteTheThumbnails)
{
    QListShowArea area;
    TVWallThumbs thumbs;
    thumbs.Attach(&area, nullptr);
    for (bool shown : {false, true}) {
        QPointer<QScreenThumbnail> a = thumbs.Make(TVWallThumbs::kWallThumb, 1, QStringLiteral("a"));
        QPointer<QScreenThumbnail> b = thumbs.Make(TVWallThumbs::kWallThumb, 2, QStringLiteral("b"));
        QPointer<QScreenThumbnail> c = thumbs.Make(TVWallThumbs::kWallThumb, 3, QStringLiteral("c"));
        thumbs.Walls().insert(1, a);
        thumbs.Walls().insert(2, b);
        thumbs.Walls().insert(3, c);
        if (shown) // the area shows the whole map
            for (QScreenThumbnail* t : thumbs.Walls())
                area.AddThumb(t);
        thumbs.Remove(thumbs.Walls(), 9, shown);
        EXPECT_EQ(3, thumbs.Walls().size()) << shown;
        thumbs.Remove(thumbs.Walls(), 1, shown);
        EXPECT_TRUE(a.isNull()) << shown;
        EXPECT_EQ((QList<int>{2, 3}), thumbs.Walls().keys()) << shown;
        thumbs.Clear(thumbs.Walls(), shown);
        EXPECT_TRUE(thumbs.Walls().isEmpty()) << shown;
        EXPECT_TRUE(b.isNull() && c.isNull()) << shown;
    }
}

struct CellTable {
    QWidget keeper;
    QTableView view;
    QStandardItemModel model{3, 9};
    TVWallCellEditors editors;
    CellTable()
    {
        view.setModel(&model);
        editors.Attach(&view, &keeper);
    }
    QLineEdit* Put(int row, int col)
    {
        auto* edit = new QLineEdit(QStringLiteral("12"));
        view.setIndexWidget(model.index(row, col), edit);
        return edit;
    }
};

// Only the cell being edited gives its widget up, never the operation column.
TEST(TvWallCellEditors, TakeOnlyTheEditedCell)
{
    CellTable t;
    QLineEdit* stay = t.Put(1, 3);
    QLineEdit* operation = t.Put(1, 8);
    const struct {
        int row, col, wanted;
    } refused[] = {{-1, 3, -1}, {1, -1, -1}, {1, 3, 4}, {2, 3, -1}, {1, 8, -1}};
    for (const auto& c : refused)
        EXPECT_EQ(nullptr, t.editors.Take(c.row, c.col, c.wanted)) << c.row << "," << c.col << " for " << c.wanted;
    EXPECT_EQ(stay, t.view.indexWidget(t.model.index(1, 3))) << "left in its cell";
    EXPECT_EQ(nullptr, t.editors.TakeLineEdit(1, 8));
    EXPECT_EQ(operation, t.view.indexWidget(t.model.index(1, 8))) << "the operation column keeps its widget";
    EXPECT_EQ(stay, t.editors.Take(1, 3, 3));
    EXPECT_EQ(nullptr, t.view.indexWidget(t.model.index(1, 3)));
}

// A taken editor survives the view's deferred deletion and events until the
// next click deletes it; a cell without a line editor keeps its widget.
TEST(TvWallCellEditors, ATakenEditorLivesUntilDeleteRetired)
{
    CellTable t;
    QPointer<QLineEdit> edit = t.Put(0, 6);
    ASSERT_EQ(edit.data(), t.editors.TakeLineEdit(0, 6));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_FALSE(edit.isNull()) << "the view's deferred deletion was withdrawn";
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(&t.keeper, edit->parentWidget());
    t.editors.DeleteRetired();
    EXPECT_TRUE(edit.isNull());

    auto* other = new QWidget;
    t.view.setIndexWidget(t.model.index(2, 4), other);
    EXPECT_EQ(nullptr, t.editors.TakeLineEdit(2, 4));
    EXPECT_EQ(other, t.view.indexWidget(t.model.index(2, 4)));
}

// The batch popups by column, and the places of the floating widgets.
TEST(TvWallFloatingWidgets, ColumnsAndPlaces)
{
    QWidget editor;
    editor.resize(900, 600);
    QWidget area(&editor), drawing(&area), list(&editor), button(&editor);
    QEyeControlDlg eye(&editor);
    area.setGeometry(10, 40, 600, 300);
    QWidget stay, stream, osd, del;
    TVWallFloatingWidgets f;
    f.SetBatchPopups(&stay, &stream, &osd, &del);
    const std::map<int, QWidget*> popups = {{3, &stay}, {4, &stream}, {5, &osd}, {8, &del}, {0, nullptr},
                                            {7, nullptr}, {9, nullptr}};
    for (const auto& p : popups)
        EXPECT_EQ(p.second, f.ColumnPopup(p.first)) << p.first;

    f.SetParts({&editor, &area, &drawing, &list, nullptr, &button, &eye});
    std::vector<int> placed;
    stream.show();
    del.show();
    osd.show();
    f.Place([&](int column) { placed.push_back(column); });
    EXPECT_EQ((std::vector<int>{4, 8, 5}), placed) << "visible ones, stay time, stream, delete, OSD";
    const QRect bk = area.geometry();
    EXPECT_EQ(QRect(bk.left() + 16, bk.top() + 9, bk.width(), 140), list.geometry());
    EXPECT_EQ(QRect(QPoint(bk.right() - 7, bk.bottom() - 13), QPoint(bk.right() + 16, bk.bottom() + 10)),
              button.geometry());
    EXPECT_EQ(QPoint(bk.right() + 16 - eye.width() + 1, bk.bottom() + 10 - eye.height() + 1), eye.pos());
}

// Closing stops and hides a shown indicator; null and hidden ones are left.
TEST(TvWallBusyIndicator, ShowThenClose)
{
    TVWallBusyIndicator::Close(nullptr);
    TVWallBusyIndicator::Show(nullptr, nullptr);
    QWidget editor;
    WaitingWidget busy(&editor);
    TVWallBusyIndicator::Close(&busy);
    EXPECT_FALSE(busy.isVisible());
    editor.show();
    TVWallBusyIndicator::Show(&busy, &editor);
    EXPECT_TRUE(busy.isVisible());
    TVWallBusyIndicator::Close(&busy);
    EXPECT_FALSE(busy.isVisible());
}

// An empty notice shows nothing.
TEST(TvWallNotice, QueueShowsTheDialogForText)
{
    TVWallNotice::Queue(nullptr, QStringLiteral("x"));
    QWidget host;
    host.show();
    QNotifyDlg dlg(&host);
    dlg.hide();
    TVWallNotice::Queue(&dlg, QString());
    EXPECT_FALSE(dlg.isVisible());
    TVWallNotice::Queue(&dlg, QStringLiteral("delete a tvwall"));
    EXPECT_TRUE(dlg.isVisible());
}

// Channels with their unit's stream count and the device's manufacturer.
class PreviewDevices : public DeviceInfoFake {
public:
    std::map<std::string, int> streams; // channel -> stream count of its unit
    int GetChnlInfo(const char* id, ChannelInfo* out, int unitType) override
    {
        if (!streams.count(id) || unitType != 1)
            return -1;
        static_cast<EncChannelInfo*>(out)->strDeviceId = std::string("dev-") + id;
        return 0;
    }
    int GetUnitAttr(const char* dev, int, int) override
    {
        const std::string d = dev;
        return d.rfind("dev-", 0) == 0 && streams.count(d.substr(4)) ? streams[d.substr(4)] : -1;
    }
    int GetChnlDeviceInfoEx(const std::string& id, DeviceInfo* out) override
    {
        if (!streams.count(id))
            return -1;
        out->strManufacturer = "7";
        return 0;
    }
};

// Main stream always; the sub stream needs two, the third stream three.
TEST(TvWallChannelRules, PreviewStreamTable)
{
    PreviewDevices devices;
    devices.streams = {{"one", 1}, {"two", 2}, {"three", 3}};
    TVWallChannelRules rules;
    rules.SetComponents(&devices, nullptr);
    const struct {
        const char* channel;
        int stream, result;
        const char* refusal;
    } cases[] = {
        {"one", 1, 0, nullptr},
        {"one", 2, -1, "This device has no AssisStream!"},
        {"two", 2, 0, nullptr},
        {"two", 3, -1, "This device has no ThirdStream!"},
        {"three", 3, 0, nullptr},
        {"three", 2, 0, nullptr},
        {"unknown", 1, -1, nullptr},
        {"unknown", 2, -1, nullptr},
        {"", 1, -1, nullptr},
    };
    for (const auto& c : cases) {
        int maker = 0;
        const char* refusal = "unset";
        EXPECT_EQ(c.result, rules.PreviewStream(c.channel, c.stream, &maker, &refusal)) << c.channel << c.stream;
        EXPECT_EQ(c.refusal ? std::string(c.refusal) : std::string(),
                  refusal ? std::string(refusal) : std::string())
            << c.channel << c.stream;
        if (c.result == 0) {
            EXPECT_EQ(7, maker) << c.channel << c.stream;
        }
    }
    TVWallChannelRules none;
    int maker = 0;
    const char* refusal = nullptr;
    EXPECT_EQ(-1, none.PreviewStream("one", 1, &maker, &refusal)) << "no component";
}

// A wall made current: the edit state takes it and the TV-wall component is
// told, in that order of calls; missing widgets or component are passed over.
TEST(TVWallSelectionTest, StateAndComponentTakeTheWall)
{
    struct Recording : tvwalltest::TVMatrixTaskFake {
        std::vector<int> selected;
        int SelectTVWall(int wallId) override
        {
            selected.push_back(wallId);
            return 0;
        }
    } tvWall;
    TVWallEditState state;
    TVWallSelection::MakeCurrent(7, state, nullptr, nullptr, &tvWall);
    EXPECT_EQ(7, state.CurTVWallId());
    EXPECT_EQ(std::vector<int>{7}, tvWall.selected);
    TVWallSelection::MakeCurrent(3, state, nullptr, nullptr, nullptr);
    EXPECT_EQ(3, state.CurTVWallId());
    EXPECT_EQ(std::vector<int>{7}, tvWall.selected);
}

// Nothing to bind without an item or a layout: refused, nothing said.
TEST(TVWallTreeBindingTest, NoItemOrLayoutIsRefusedSilently)
{
    const char* refusal = "unset";
    EXPECT_EQ(-1, TVWallTreeBinding::Check(nullptr, true, nullptr, nullptr, &refusal));
    EXPECT_EQ(nullptr, refusal);
}

// The plan-name checks of both plan editors, first failure first, with the
// editors' texts; the name is trimmed before the later checks.
TEST(TVPlanNameTest, NameRefusalsInTheirOrder)
{
    const std::map<std::string, int> plans{{"Night", 1}, {"\xE4\xB8\x9C", 2}};
    const QString han(QChar(0x4E1C)); // three bytes in UTF-8
    const struct {
        QString name;
        bool checkUnique;
        const char* want;
    } cases[] = {
        {QString(), true, "Be true that the projName is not empty."},
        {QStringLiteral("   "), true, "Be true that the projName is not include space."},
        {QStringLiteral(" a%b "), true, "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("a\\b"), false, "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("it's"), false, "Be true that the projName is not include \\%\"&<>'"},
        {QStringLiteral("<x>"), false, "Be true that the projName is not include \\%\"&<>'"},
        {han.repeated(20), false, nullptr},                                                      // 60 bytes
        {han.repeated(20) + QStringLiteral("a"), false, "Be sure that the length of projName is not more than 20"},
        {QStringLiteral("  ") + han.repeated(20) + QStringLiteral("  "), false, nullptr},        // trimmed first
        {QStringLiteral("Night"), true, "The projName has used, please use other name!"},
        {QStringLiteral(" Night "), true, "The projName has used, please use other name!"},
        {han, true, "The projName has used, please use other name!"},
        {QStringLiteral("Night"), false, nullptr},
        {QStringLiteral("night"), true, nullptr},
    };
    for (const auto& c : cases) {
        const char* got = TVPlanName::Refusal(c.name, c.checkUnique, plans);
        if (c.want)
            EXPECT_STREQ(c.want, got) << c.name.toStdString();
        else
            EXPECT_EQ(nullptr, got) << c.name.toStdString() << ": " << (got ? got : "");
    }
}

// A stay time is digits only, 1 to 1440 minutes; the empty text reads as 0.
TEST(TVPlanNameTest, StayRefusals)
{
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"1", nullptr},
        {"30", nullptr},
        {"1440", nullptr},
        {"01440", nullptr},
        {"1441", "Stay time must must be within 1min-24h"},
        {"0", "Stay time must must be within 1min-24h"},
        {"", "Stay time must must be within 1min-24h"},
        {"99999999999", "Stay time must must be within 1min-24h"},
        {"-5", "Stay time must be digit!"},
        {"3 0", "Stay time must be digit!"},
        {"1.5", "Stay time must be digit!"},
        {"abc", "Stay time must be digit!"},
    };
    for (const auto& c : cases) {
        const char* got = TVPlanName::StayRefusal(QString::fromLatin1(c.text));
        if (c.want)
            EXPECT_STREQ(c.want, got) << '"' << c.text << '"';
        else
            EXPECT_EQ(nullptr, got) << '"' << c.text << '"' << ": " << (got ? got : "");
    }
}

// A drag that did not begin in this program is refused before the grid sees
// it; other events go on to the grid.
TEST(TVWallDropGuardTest, ForeignDragsStopAtTheGuard)
{
    struct Grid : QWidget {
        int drags = 0;
        int drops = 0;
        void dragEnterEvent(QDragEnterEvent* e) override
        {
            ++drags;
            e->acceptProposedAction();
        }
        void dragMoveEvent(QDragMoveEvent* e) override
        {
            ++drags;
            e->acceptProposedAction();
        }
        void dropEvent(QDropEvent* e) override
        {
            ++drops;
            e->acceptProposedAction();
        }
    } grid;
    grid.setAcceptDrops(true);
    grid.installEventFilter(TVWallDropGuard::Instance());
    EXPECT_EQ(TVWallDropGuard::Instance(), TVWallDropGuard::Instance());
    QMimeData data;
    data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("\xff\xff\xff\xff", 4));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(0, grid.drags);
    EXPECT_EQ(0, grid.drops);
    QResizeEvent resize(QSize(10, 10), QSize(5, 5));
    bool seen = false;
    struct Resized : QObject {
        bool* seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            *seen = *seen || e->type() == QEvent::Resize;
            return false;
        }
    } after;
    after.seen = &seen;
    grid.installEventFilter(&after); // runs before the guard
    grid.removeEventFilter(TVWallDropGuard::Instance());
    grid.installEventFilter(TVWallDropGuard::Instance());
    QApplication::sendEvent(&grid, &resize);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(TVWallDropGuard::Instance()->eventFilter(&grid, &resize)) << "not a drag: passed on";
    grid.removeEventFilter(&after);
}

// The one-key popup: 30 to the right of the tool bar's right group, 85 above
// the drawing area's bottom; one that would pass the area's right edge ends
// 20 pixels right of it.
TEST(TVWallPopupPlaceTest, BesideTheToolBarOrAgainstTheRightEdge)
{
    QWidget editor;
    editor.resize(1000, 700);
    QWidget bar(&editor);
    bar.setGeometry(0, 0, 1000, 30);
    QWidget oper(&bar);
    oper.setObjectName(QStringLiteral("wgtOperator"));
    oper.setGeometry(500, 0, 102, 30);
    QWidget area(&editor);
    area.setGeometry(10, 40, 800, 600); // right 809, bottom 639
    QWidget popup(&editor);
    popup.resize(200, 60);
    PlaceOneKeyPopup(&editor, &area, &popup);
    EXPECT_EQ(QPoint(530, 639 - 85), popup.pos());
    popup.resize(280, 60); // 500 + 280 + 30 = 810 > 809
    PlaceOneKeyPopup(&editor, &area, &popup);
    EXPECT_EQ(QPoint(809 - 280 + 20, 554), popup.pos());
    popup.resize(279, 60); // 809 is not below 809
    PlaceOneKeyPopup(&editor, &area, &popup);
    EXPECT_EQ(QPoint(530, 554), popup.pos());
    PlaceOneKeyPopup(&editor, nullptr, &popup);
    EXPECT_EQ(QPoint(530, 554), popup.pos()) << "without a drawing area nothing moves";
}

} // namespace
