// The page's text check on small windows, offscreen: what it must report as cut
// or as a text key, and what it must leave alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <functional>

#include "TextFit.h"

namespace {

// The faults of a window holding one widget made by make, as "kind:text".
QStringList FaultsOf(const std::function<QWidget*(QWidget*)>& make, TextFit::Tips tips = TextFit::Tips::Pass)
{
    QWidget window;
    window.resize(400, 300);
    QWidget* w = make(&window);
    window.show();
    w->show();
    QApplication::processEvents();
    QStringList out;
    for (const TextFit::Fault& f : TextFit::Check(&window, tips))
        out << f.kind + QLatin1Char(':') + f.text;
    return out;
}

QLabel* Label(QWidget* parent, const QString& text, int width, const QString& tip = QString())
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(10, 10, width, 24);
    l->setToolTip(tip);
    return l;
}

// A table whose first column is width wide, titled title, with a tool tip when given.
QTableView* Table(QWidget* parent, const QString& title, int width, const QString& tip = QString())
{
    auto* model = new QStandardItemModel(1, 2, parent);
    model->setHorizontalHeaderLabels({title, QStringLiteral("x")});
    if (!tip.isEmpty())
        model->setHeaderData(0, Qt::Horizontal, tip, Qt::ToolTipRole);
    auto* t = new QTableView(parent);
    t->setModel(model);
    t->setGeometry(0, 0, 380, 200);
    t->setColumnWidth(0, width);
    return t;
}

// A tree of one item named text, width wide; the item has a tool tip when given.
QTreeView* Tree(QWidget* parent, const QString& text, int width, const QString& tip = QString())
{
    auto* model = new QStandardItemModel(parent);
    auto* item = new QStandardItem(text);
    item->setToolTip(tip);
    model->appendRow(item);
    auto* t = new QTreeView(parent);
    t->setHeaderHidden(true);
    t->setModel(model);
    t->setGeometry(0, 0, width, 200);
    return t;
}

const QString kLong = QStringLiteral("HQ Reception IPC-Reception Dome");

// A tree of columns, as a folder list shows them, width wide: a first column of 360, then two
// of 120, brought into view by the horizontal scroll bar unless policy turns it off.
QTreeView* ColumnTree(QWidget* parent, int width, Qt::ScrollBarPolicy policy = Qt::ScrollBarAsNeeded)
{
    auto* model = new QStandardItemModel(1, 3, parent);
    model->setItem(0, 0, new QStandardItem(kLong));
    model->setItem(0, 1, new QStandardItem(QStringLiteral("Folder")));
    model->setItem(0, 2, new QStandardItem(QStringLiteral("31/12/2026 18:01")));
    auto* t = new QTreeView(parent);
    t->setModel(model);
    t->header()->setStretchLastSection(false);
    t->setGeometry(0, 0, width, 200);
    t->setColumnWidth(0, 360);
    t->setColumnWidth(1, 120);
    t->setColumnWidth(2, 120);
    t->setHorizontalScrollBarPolicy(policy);
    return t;
}

// A tree of one name at the depth of a camera under its site and device, its column sized to
// its contents as the device trees are, width wide.
QTreeView* DeepTree(QWidget* parent, int width)
{
    auto* model = new QStandardItemModel(parent);
    auto* site = new QStandardItem(QStringLiteral("North Site"));
    auto* device = new QStandardItem(QStringLiteral("North Site NVR"));
    device->appendRow(new QStandardItem(kLong));
    site->appendRow(device);
    model->appendRow(site);
    auto* t = new QTreeView(parent);
    t->setHeaderHidden(true);
    t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->header()->setStretchLastSection(false);
    t->setModel(model);
    t->expandAll();
    t->setGeometry(0, 0, width, 200);
    return t;
}

// A tree of two roof cameras whose names differ at their ends, elided as mode says, with their names as tool tips.
QTreeView* RoofTree(QWidget* parent, Qt::TextElideMode mode)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& name : {QStringLiteral("HQ Roof North"), QStringLiteral("HQ Roof East")}) {
        auto* item = new QStandardItem(name);
        item->setToolTip(name);
        model->appendRow(item);
    }
    auto* t = new QTreeView(parent);
    t->setHeaderHidden(true);
    t->setModel(model);
    t->setTextElideMode(mode);
    t->setGeometry(0, 0, 90, 200);
    return t;
}

QLineEdit* Edit(QWidget* parent, const QString& text, int width, bool enabled)
{
    auto* e = new QLineEdit(text, parent);
    e->setGeometry(10, 10, width, 24);
    e->setEnabled(enabled);
    return e;
}

TEST(TextFit, CutTextsAreFoundAndWholeOrTippedOnesAreNot)
{
    const struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        QStringList faults;
    } cases[] = {
        {"label too narrow",
         [](QWidget* p) { return Label(p, QStringLiteral("AdvanceQuery"), 30); },
         {"cut:AdvanceQuery"}},
        {"label wide enough", [](QWidget* p) { return Label(p, QStringLiteral("AdvanceQuery"), 200); }, {}},
        {"label cut by its parent's edge",
         [](QWidget* p) {
             auto* box = new QWidget(p);
             box->setGeometry(0, 0, 40, 40);
             Label(box, QStringLiteral("AdvanceQuery"), 200);
             return box;
         },
         {"cut:AdvanceQuery"}},
        {"elided label without its tool tip",
         [](QWidget* p) { return Label(p, QStringLiteral("Nigh\u2026unds"), 200); },
         {QStringLiteral("cut:Nigh\u2026unds")}},
        {"elided label with the whole text in its tool tip",
         [](QWidget* p) { return Label(p, QStringLiteral("Nigh\u2026unds"), 200, QStringLiteral("Night rounds")); },
         {}},
        {"button too narrow",
         [](QWidget* p) {
             auto* b = new QPushButton(QStringLiteral("alarmmanager"), p);
             b->setGeometry(0, 0, 60, 24);
             return b;
         },
         {"cut:alarmmanager"}},
        {"button wide enough",
         [](QWidget* p) {
             auto* b = new QPushButton(QStringLiteral("alarmmanager"), p);
             b->setGeometry(0, 0, 200, 24);
             return b;
         },
         {}},
        {"combo box too narrow",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItem(QStringLiteral("main stream"));
             c->setGeometry(0, 0, 50, 24);
             return c;
         },
         {"cut:main stream"}},
        {"header section too narrow",
         [](QWidget* p) { return Table(p, QStringLiteral("CarPlateColor"), 30); },
         {"cut:CarPlateColor"}},
        {"header section elided with its tool tip",
         [](QWidget* p) { return Table(p, QStringLiteral("CarPlateColor"), 30, QStringLiteral("CarPlateColor")); },
         {}},
        {"header section wide enough", [](QWidget* p) { return Table(p, QStringLiteral("CarPlateColor"), 200); }, {}},
        {"tree item cut at the panel's edge",
         [](QWidget* p) { return Tree(p, kLong, 80); },
         {QStringLiteral("cut:") + kLong}},
        {"tree item with its whole name in the tool tip", [](QWidget* p) { return Tree(p, kLong, 80, kLong); }, {}},
        {"tree item that fits", [](QWidget* p) { return Tree(p, kLong, 380); }, {}},
        {"tree's later columns past the panel's edge scroll into view",
         [](QWidget* p) { return ColumnTree(p, 390); },
         {}},
        {"tree's first column past the panel's edge scrolls into view",
         [](QWidget* p) { return ColumnTree(p, 200); },
         {}},
        {"tree's first column cut at the panel's edge, no scroll bar to reach it",
         [](QWidget* p) { return ColumnTree(p, 200, Qt::ScrollBarAlwaysOff); },
         {QStringLiteral("cut:") + kLong}},
        {"deep tree sized to its names scrolls sideways", [](QWidget* p) { return DeepTree(p, 120); }, {}},
        {"tree items elided alike, tool tips or not",
         [](QWidget* p) { return RoofTree(p, Qt::ElideRight); },
         {QStringLiteral("alike:HQ Roof East / HQ Roof North")}},
        {"tree items elided so that they differ", [](QWidget* p) { return RoofTree(p, Qt::ElideMiddle); }, {}},
        {"disabled field too narrow for its value",
         [](QWidget* p) { return Edit(p, QStringLiteral("0.87"), 16, false); },
         {"cut:0.87"}},
        {"disabled field wide enough", [](QWidget* p) { return Edit(p, QStringLiteral("0.87"), 80, false); }, {}},
        {"field being edited scrolls its text",
         [](QWidget* p) { return Edit(p, QStringLiteral("0.87"), 16, true); },
         {}},
        {"hidden label",
         [](QWidget* p) {
             QLabel* l = Label(p, QStringLiteral("AdvanceQuery"), 30);
             l->setVisible(false);
             auto* shown = new QWidget(p);
             return shown;
         },
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultsOf(c.make), c.faults) << c.what;
}

// Asked for, a text that only its tool tip shows whole is found as "tipped" with what it shows;
// a whole text, and a cut one without its tool tip, are judged as ever.
TEST(TextFit, TextsWholeOnlyInTheirToolTipsAreFoundWhenAskedFor)
{
    const struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        QStringList faults;
    } cases[] = {
        {"elided label with its tool tip",
         [](QWidget* p) { return Label(p, QStringLiteral("Nigh\u2026unds"), 200, QStringLiteral("Night rounds")); },
         {QStringLiteral("tipped:Nigh\u2026unds")}},
        {"header section cut with its tool tip",
         [](QWidget* p) { return Table(p, QStringLiteral("CarPlateColor"), 30, QStringLiteral("CarPlateColor")); },
         {"tipped:CarPlateColor"}},
        {"tree item cut with its tool tip",
         [](QWidget* p) { return Tree(p, kLong, 80, kLong); },
         {QStringLiteral("tipped:") + kLong}},
        {"tree item that fits, with its tool tip", [](QWidget* p) { return Tree(p, kLong, 380, kLong); }, {}},
        {"label too narrow, no tool tip",
         [](QWidget* p) { return Label(p, QStringLiteral("AdvanceQuery"), 30); },
         {"cut:AdvanceQuery"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultsOf(c.make, TextFit::Tips::Find), c.faults) << c.what;
}

TEST(TextFit, TextKeysShownInPlaceOfTextsAreFound)
{
    const struct Case {
        const char* text;
        bool key;
    } cases[] = {
        {"STR_PRJ_ARG_INCLUDE_TASKID_UNDEL", true},
        {"tooltip_close", true},
        {"Error: STR_TASK_NAME", true},
        {"IDS_LOGIN_FAIL", true},
        {"Live view", false},
        {"CarSpeed(Km/h)", false},
        {"1000002$1", false},
        {"HQ_Roof", false},
        {"报警中心", false},
        // A snapshot's file name: a device and camera name, then the time in figures.
        {"North Site NVR_Yard PTZ_2026_12_31_18_01_54.bmp", false},
        {"CAM_2026_12_31", false},
        {"ALARM_TYPE_MOTION", true},
        {"MSG_LINK_404_FAIL", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFit::IsTextKey(QString::fromUtf8(c.text)), c.key) << c.text;
        const QStringList faults = FaultsOf([&](QWidget* p) { return Label(p, QString::fromUtf8(c.text), 390); });
        EXPECT_EQ(faults.contains(QStringLiteral("key:") + QString::fromUtf8(c.text)), c.key) << c.text;
    }
}

// A button without text whose picture does not draw shows one flat colour: found;
// one that draws its picture, or a check box's box, is left alone.
TEST(TextFit, ButtonsWithoutTextThatDrawNoPictureAreFound)
{
    const auto plain = [](QWidget* p) {
        auto* b = new QPushButton(p);
        b->setGeometry(10, 10, 24, 24);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #1e6091; border: none; }"));
        return b;
    };
    EXPECT_EQ(FaultsOf(plain), QStringList{QStringLiteral("blank:")});
    const auto pictured = [](QWidget* p) {
        auto* b = new QPushButton(p);
        b->setGeometry(10, 10, 24, 24);
        QPixmap cross(16, 16);
        cross.fill(Qt::white);
        b->setIcon(QIcon(cross));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #1e6091; border: none; }"));
        return b;
    };
    EXPECT_EQ(FaultsOf(pictured), QStringList());
    const auto box = [](QWidget* p) {
        auto* c = new QCheckBox(p);
        c->setGeometry(10, 10, 24, 24);
        return c;
    };
    EXPECT_EQ(FaultsOf(box), QStringList());
    // A border of its own is not a picture: flat inside it, the picture is missing.
    const auto framed = [](QWidget* p) {
        auto* b = new QPushButton(p);
        b->setGeometry(10, 10, 50, 24);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #2b3240; border: 1px solid #5c6576; }"));
        return b;
    };
    EXPECT_EQ(FaultsOf(framed), QStringList{QStringLiteral("blank:")});
    const auto framedPictured = [](QWidget* p) {
        auto* b = new QPushButton(p);
        b->setGeometry(10, 10, 50, 24);
        QPixmap cross(12, 12);
        cross.fill(Qt::white);
        b->setIcon(QIcon(cross));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: #2b3240; border: 1px solid #5c6576; }"));
        return b;
    };
    EXPECT_EQ(FaultsOf(framedPictured), QStringList());
    // An empty box drawn as its outline alone is a check box's look, not a missing picture.
    const auto outlined = [](QWidget* p) {
        auto* c = new QCheckBox(p);
        c->setGeometry(10, 10, 24, 24);
        c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; border: 1px solid #d8dde6; "
                                        "background: #2b3240; }"));
        return c;
    };
    EXPECT_EQ(FaultsOf(outlined), QStringList());
}

// A text the skin draws in a transparent colour is not shown: however little room it has, the
// button is judged by its picture alone; a text drawn is still measured.
TEST(TextFit, UnseenTextsOfPictureTilesAreNotMeasured)
{
    const auto tile = [](const QString& sheet) {
        return [sheet](QWidget* p) {
            auto* c = new QCheckBox(QStringLiteral("Track the target"), p);
            c->setGeometry(10, 10, 38, 38);
            c->setStyleSheet(sheet);
            return c;
        };
    };
    const QString ground = QStringLiteral("QCheckBox { background-color: #202733; border: 1px solid #3c4656; ");
    EXPECT_EQ(FaultsOf(tile(ground + QStringLiteral("color: transparent; } QCheckBox::indicator { width: 24px; "
                                                    "height: 24px; background: #d8dde6; }"))),
              QStringList());
    EXPECT_EQ(FaultsOf(tile(ground + QStringLiteral("color: #d8dde6; }"))),
              QStringList{QStringLiteral("cut:Track the target")});
}

// A picture a style sheet gives a button (by object name or class, its own sheet or an ancestor's, in any
// state or sub-control) that does not exist or does not decode is found with its file, text or no text;
// pictures that load, and rules for other buttons, are left alone.
TEST(TextFit, PictureButtonsWhosePictureDoesNotLoadAreFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.png"));
    QImage dot(12, 12, QImage::Format_ARGB32);
    dot.fill(Qt::white);
    ASSERT_TRUE(dot.save(good));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    const QString missing = dir.filePath(QStringLiteral("missing.svg"));
    struct Case {
        const char* name;
        QString text;        // the button's text
        QString ownSheet;    // the button's own sheet
        QString windowSheet; // the window's sheet
        QStringList faults;
    };
    const QString bg = QStringLiteral("background-color: #1e6091; border: none;");
    const Case cases[] = {
        {"own sheet, missing, with text",
         QStringLiteral("Add"),
         QStringLiteral("QPushButton#b { %1 image: url(%2); }").arg(bg, missing),
         QString(),
         {QStringLiteral("blank:") + missing}},
        {"own sheet, does not decode, no text",
         QString(),
         QStringLiteral("QPushButton#b { %1 image: url(\"%2\"); }").arg(bg, broken),
         QString(),
         {QStringLiteral("blank:") + broken}},
        {"window's sheet, hover state missing",
         QString(),
         QString(),
         QStringLiteral("QWidget#holder QPushButton#b { %1 image: url(%2); }\n"
                        "/* the hover picture */ QPushButton#b:hover { image: url(%3); }")
             .arg(bg, good, missing),
         {QStringLiteral("blank:") + missing}},
        {"by class, border image",
         QStringLiteral("Add"),
         QString(),
         QStringLiteral("QAbstractButton { border-image: url(%1); }").arg(missing),
         {QStringLiteral("blank:") + missing}},
        {"loads", QString(), QStringLiteral("QPushButton#b { %1 image: url(%2); }").arg(bg, good), QString(), {}},
        {"another button's picture",
         QStringLiteral("Add"),
         QStringLiteral("QPushButton#other { image: url(%1); } QPushButton { %2 }").arg(missing, bg),
         QString(),
         {}},
        {"only by attribute",
         QStringLiteral("Add"),
         QString(),
         QStringLiteral("QPushButton[flat=\"true\"] { image: url(%1); }").arg(missing),
         {}},
    };
    for (const Case& c : cases) {
        const QStringList found = FaultsOf([&](QWidget* window) {
            window->setObjectName(QStringLiteral("holder"));
            window->setStyleSheet(c.windowSheet);
            auto* b = new QPushButton(c.text, window);
            b->setObjectName(QStringLiteral("b"));
            b->setGeometry(10, 10, 80, 24);
            b->setStyleSheet(c.ownSheet);
            return b;
        });
        EXPECT_EQ(found, c.faults) << c.name;
    }
    // A picture check box whose indicator picture for the ticked state is missing.
    const QStringList box = FaultsOf([&](QWidget* window) {
        auto* c = new QCheckBox(QStringLiteral("3D"), window);
        c->setObjectName(QStringLiteral("m_pChx3DSit"));
        c->setGeometry(10, 10, 80, 24);
        c->setStyleSheet(QStringLiteral("QCheckBox#m_pChx3DSit::indicator { image: url(%1); }\n"
                                        "QCheckBox#m_pChx3DSit::indicator:checked { image: url(%2); }")
                             .arg(good, missing));
        return c;
    });
    EXPECT_EQ(box, QStringList{QStringLiteral("blank:") + missing});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
