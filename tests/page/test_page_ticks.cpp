// The tick boxes of the lists as the operator sees them on the dark theme, with the control
// loaded as tolva-page loads it under Xvfb against tolva-sim: no select-all box in a list's
// header is lighter than the theme's own tick pictures, and every row's box stands out from
// its row. Lists: the alarm schemes, the scheme wizard's pages (its sources and linked
// videos), the alarm list, the alarm query list, the alarm linkage's lock column, playback's
// download records and downloads manager, and the live view's share list. Screenshots under
// screens/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "PageMenu.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("page_ticks", "1440x900x24"));

int Luminance(QRgb p)
{
    return (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
}

// The lightest mean luminance of a 5 x 5 block inside r of img.
int LightestBlock(const QImage& img, const QRect& r)
{
    int best = 0;
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y + 4 <= in.bottom(); ++y)
        for (int x = in.left(); x + 4 <= in.right(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < 5; ++dy)
                for (int dx = 0; dx < 5; ++dx)
                    sum += Luminance(img.pixel(x + dx, y + dy));
            best = qMax(best, sum / 25);
        }
    return best;
}

// The theme's limit: the lightest block of its own tick pictures, ticked or not, drawn at
// the size of a header's mark on the header's ground, and a little more.
int ThemeLimit(const QString& skin, QRgb ground)
{
    int limit = 0;
    for (const char* name : {"check_on.svg", "check_off.svg", "check_part.svg"}) {
        QSvgRenderer svg(skin + QStringLiteral("/theme/public/") + QLatin1String(name));
        EXPECT_TRUE(svg.isValid()) << name;
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(ground);
        QPainter p(&img);
        svg.render(&p, QRectF(1, 1, 14, 14));
        p.end();
        limit = qMax(limit, LightestBlock(img, img.rect()));
    }
    return limit + 12;
}

class PageTicks : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault({"--demo-alarms"}));
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(LogIn());
        QDir().mkpath(qEnvironmentVariable("TOLVA_SCREEN_DIR"));
        // Questions and messages are answered as they come, also inside a dialog's own loop.
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                if (d->objectName() == QLatin1String("QMessageBoxEx"))
                    d->accept();
        });
        answer.start(100);
    }
    void TearDown() override { CloseControl(); }

    bool Menu(const QString& entry)
    {
        QAbstractButton* b = window->Menu()->ButtonOfText(entry);
        if (!b)
            return false;
        b->click();
        return true;
    }
    // The visible button of that object name inside a visible widget of class cls (any when empty).
    QAbstractButton* Button(const QString& name) const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QAbstractButton* b : top->findChildren<QAbstractButton*>(name))
                if (b->isVisible() && b->isEnabled())
                    return b;
        return nullptr;
    }
    // Clicked once the event loop runs again, so that a dialog it opens may run its own loop.
    void ClickLater(QAbstractButton* b)
    {
        QTimer::singleShot(0, b, [b] { b->click(); });
    }
    static bool Shown(const QWidget* w) { return w->isVisible() && w->window()->isVisible(); }
    // The shown widget of class T and that object name, waited for up to ms; null for none.
    template <typename T>
    T* Widget(const QString& name, int ms = 10000) const
    {
        T* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    for (T* w : top->findChildren<T*>(name))
                        if (Shown(w))
                            return (found = w) != nullptr;
                return false;
            },
            ms);
        return found;
    }
    // The first row of that text in a model, searched through every level.
    static QModelIndex Row(const QAbstractItemModel* m, const QString& text, const QModelIndex& parent = {})
    {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, 0, parent);
            if (i.data().toString() == text)
                return i;
            const QModelIndex below = Row(m, text, i);
            if (below.isValid())
                return below;
        }
        return {};
    }
    // Playback's tree: Roof North ticked and its records searched.
    void SearchRoofNorth()
    {
        QModelIndex north;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    for (QTreeView* v : top->findChildren<QTreeView*>())
                        if (Shown(v) && v->model() && (north = Row(v->model(), QStringLiteral("Roof North"))).isValid())
                            return true;
                return false;
            },
            30000));
        ASSERT_TRUE(const_cast<QAbstractItemModel*>(north.model())->setData(north, Qt::Checked, Qt::CheckStateRole));
        QAbstractButton* search = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* holder : top->findChildren<QWidget*>(QStringLiteral("widget_12")))
                for (QAbstractButton* b : holder->findChildren<QAbstractButton*>(QStringLiteral("m_btnSearch")))
                    if (Shown(b))
                        search = b;
        ASSERT_NE(nullptr, search);
        search->click();
        QTest::qWait(2000);
    }
    // The wizard's source page: the motion alarms of Roof North added to its sources.
    void AddSource()
    {
        auto* types = Widget<QTreeWidget>(QStringLiteral("m_treeAlarmType"));
        ASSERT_NE(nullptr, types);
        QTreeWidgetItem* motion = nullptr;
        for (QTreeWidgetItemIterator it(types); *it && !motion; ++it)
            if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toInt() == 3)
                motion = *it;
        ASSERT_NE(nullptr, motion);
        emit types->itemClicked(motion, 0);
        QWidget* holder = Widget<QWidget>(QStringLiteral("m_pTreeWidget"));
        ASSERT_NE(nullptr, holder);
        QModelIndex north;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QTreeView* v : holder->findChildren<QTreeView*>())
                    if (v->model() && (north = Row(v->model(), QStringLiteral("Roof North"))).isValid())
                        return true;
                return false;
            },
            30000));
        ASSERT_TRUE(const_cast<QAbstractItemModel*>(north.model())->setData(north, Qt::Checked, Qt::CheckStateRole));
        for (QWidget* page = types->parentWidget(); page; page = page->parentWidget())
            if (page->objectName() == QLatin1String("QAlarmSchemeSourceDlg")) {
                for (QAbstractButton* add : page->findChildren<QAbstractButton*>(QStringLiteral("m_btnAdd")))
                    add->click();
                break;
            }
        auto* sources = Widget<QAbstractItemView>(QStringLiteral("m_listCtrlSource"));
        ASSERT_NE(nullptr, sources);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sources->model()->rowCount() > 0; }, 10000));
    }

    // Every shown header of the select-all kind: its section 0's mark no lighter than the
    // theme's limit. Every shown list with a checkable first row: its box stands out from
    // the row. Faults noted under where.
    void Check(const QString& where)
    {
        const QString skin = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin");
        // A dialog of the control is found from its own window and from the control's.
        QSet<const QWidget*> seen;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QHeaderView* h : top->findChildren<QHeaderView*>()) {
                if (!Shown(h) || seen.contains(h) ||
                    qstrcmp(h->metaObject()->className(), "Wyn::QCheckBoxHeader") != 0 ||
                    h->orientation() != Qt::Horizontal || h->isSectionHidden(0))
                    continue;
                seen.insert(h);
                const QImage img = h->grab().toImage();
                ++headers;
                const int x = h->sectionViewportPosition(0);
                const QRgb ground = img.pixel(qMin(img.width() - 1, x + h->sectionSize(0) - 3), img.height() / 2);
                const int limit = ThemeLimit(skin, ground);
                const int light = LightestBlock(img, QRect(x, 1, 18, img.height() - 2));
                if (light > limit) {
                    report << QStringLiteral("%1: header of %2: its box is light (%3, the theme's limit %4)")
                                  .arg(where, Name(h->parentWidget()))
                                  .arg(light)
                                  .arg(limit);
                    img.save(QStringLiteral("%1/ticks_header_%2.png")
                                 .arg(qEnvironmentVariable("TOLVA_SCREEN_DIR"))
                                 .arg(report.size()));
                }
            }
            for (QAbstractItemView* v : top->findChildren<QAbstractItemView*>()) {
                if (!Shown(v) || seen.contains(v) || !v->model() || v->model()->rowCount() == 0)
                    continue;
                seen.insert(v);
                for (int c = 0; c < v->model()->columnCount(); ++c) {
                    const QModelIndex i = v->model()->index(0, c);
                    if (!(v->model()->flags(i) & Qt::ItemIsUserCheckable) || !i.data(Qt::CheckStateRole).isValid())
                        continue;
                    const QRect cell = v->visualRect(i);
                    if (cell.isEmpty() || !v->viewport()->rect().contains(cell.center()))
                        continue;
                    ++rows;
                    const QImage img = v->viewport()->grab().toImage();
                    const int ground = Luminance(img.pixel(cell.right() - 2, cell.bottom() - 1));
                    int standing = 0;
                    for (int y = cell.top(); y <= cell.bottom(); ++y)
                        for (int x = cell.left(); x < qMin(cell.right(), cell.left() + 22); ++x)
                            standing += qAbs(Luminance(img.pixel(x, y)) - ground) >= 60;
                    if (standing < 12) {
                        report << QStringLiteral("%1: %2 column %3: its row box hardly shows (%4 pixels)")
                                      .arg(where, Name(v))
                                      .arg(c)
                                      .arg(standing);
                        img.save(QStringLiteral("%1/ticks_row_%2.png")
                                     .arg(qEnvironmentVariable("TOLVA_SCREEN_DIR"))
                                     .arg(report.size()));
                    }
                    break;
                }
            }
        }
    }
    static QString Name(const QWidget* w)
    {
        QStringList path;
        for (; w; w = w->parentWidget())
            if (!w->objectName().isEmpty())
                path.prepend(w->objectName());
        return path.mid(qMax(0, path.size() - 2)).join(QLatin1Char('/'));
    }
    void Shot(const QString& name)
    {
        window->screen()->grabWindow(0).toImage().save(
            QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("TOLVA_SCREEN_DIR"), name));
    }
    QString Events() const override { return report.join(QLatin1Char('\n')); }

    QTimer answer;
    QStringList report;
    int headers = 0, rows = 0;
};

} // namespace

TEST_F(PageTicks, HeaderBoxesAreDarkAndRowBoxesStandOut)
{
    // The alarm schemes and their list.
    ASSERT_TRUE(Menu(QStringLiteral("Alarm schemes")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QAbstractButton* add = Button(QStringLiteral("m_btnAdd"));
            return add != nullptr;
        },
        30000));
    QTest::qWait(1000);
    Check(QStringLiteral("Alarm schemes"));
    Shot(QStringLiteral("ticks_schemes"));
    // The wizard: its pages as Next walks them.
    ClickLater(Button(QStringLiteral("m_btnAdd")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(QStringLiteral("m_btnNext")) != nullptr; }, 10000));
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLineEdit* e : top->findChildren<QLineEdit*>(QStringLiteral("m_editSchemeName")))
            if (e->isVisible())
                e->setText(QStringLiteral("Ticks"));
    for (int page = 1; page <= 3; ++page) {
        QTest::qWait(800);
        if (page == 2) {
            ASSERT_NO_FATAL_FAILURE(AddSource());
        }
        if (page == 3) {
            ASSERT_NE(nullptr, Widget<QAbstractItemView>(QStringLiteral("m_listCtrlLinkVideo")));
        }
        Check(QStringLiteral("Scheme wizard page %1").arg(page));
        Shot(QStringLiteral("ticks_wizard_%1").arg(page));
        QAbstractButton* next = Button(QStringLiteral("m_btnNext"));
        if (!next)
            break;
        ClickLater(next);
    }
    if (QAbstractButton* cancel = Button(QStringLiteral("m_btnCancel")))
        ClickLater(cancel);
    QTest::qWait(500);

    // An alarm: the alarm list, the linkage window's lock column, the query list.
    ASSERT_TRUE(sim.send("demo alarm"));
    ASSERT_TRUE(Menu(QStringLiteral("Alarm centre")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qstrcmp(top->metaObject()->className(), "Wyn::QAlarmLinkCtrl") == 0 && top->isVisible())
                    return true;
            return false;
        },
        60000));
    QTest::qWait(1500);
    Check(QStringLiteral("Alarm centre"));
    Shot(QStringLiteral("ticks_alarms"));
    if (QAbstractButton* close = Widget<QAbstractButton>(QStringLiteral("m_btnClose")))
        ClickLater(close);
    QTest::qWait(500);
    // The query list, by its tab.
    QTabWidget* tabs = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QWidget* w : top->findChildren<QWidget*>(QStringLiteral("m_btnQueryList_2")))
            for (QWidget* p = w->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget*>(p);
    ASSERT_NE(nullptr, tabs);
    tabs->setCurrentIndex(1);
    ASSERT_NE(nullptr, Widget<QAbstractItemView>(QStringLiteral("m_tableAlarmQuery")));
    QTest::qWait(800);
    Check(QStringLiteral("Alarm query"));
    Shot(QStringLiteral("ticks_query"));

    // Playback: Roof North's records searched, the download records of its window, then
    // the downloads manager.
    ASSERT_TRUE(Menu(QStringLiteral("Playback")));
    ASSERT_NO_FATAL_FAILURE(SearchRoofNorth());
    QAbstractButton* download = Widget<QAbstractButton>(QStringLiteral("btnDownload"), 30000);
    ASSERT_NE(nullptr, download);
    download->click();
    QWidget* records = Widget<QWidget>(QStringLiteral("QDownloadByDlg"));
    ASSERT_NE(nullptr, records);
    QTest::qWait(1500);
    Check(QStringLiteral("Download records"));
    Shot(QStringLiteral("ticks_download"));
    records->hide();
    QAbstractButton* manager = Widget<QAbstractButton>(QStringLiteral("btnDownloadMgr"), 30000);
    ASSERT_NE(nullptr, manager);
    manager->click();
    QTest::qWait(800);
    Check(QStringLiteral("Downloads manager"));
    Shot(QStringLiteral("ticks_downloads"));

    // Live view: the share list, a dialog of its own loop.
    ASSERT_TRUE(Menu(QStringLiteral("Live view")));
    QAbstractButton* share = Widget<QAbstractButton>(QStringLiteral("pBtnFullShareVideo"), 30000);
    ASSERT_NE(nullptr, share);
    bool shareChecked = false;
    QTimer::singleShot(0, share, [&] {
        QTimer::singleShot(1000, [&] {
            Check(QStringLiteral("Share list"));
            Shot(QStringLiteral("ticks_share"));
            shareChecked = true;
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        share->click();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shareChecked; }, 15000));

    EXPECT_GE(headers, 8) << "too few headers seen";
    EXPECT_GE(rows, 2) << "too few rows seen";
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}
