// The tick boxes of the lists as the operator sees them on the dark theme, with the control
// loaded as tolva-page loads it under Xvfb against tolva-sim: no select-all box in a list's
// header is lighter than the theme's own tick pictures, and every row's box stands out from
// its row. Lists: the alarm schemes, the scheme wizard's pages, the alarm list, the alarm
// query list and the alarm linkage's lock column. Screenshots under screens/.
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
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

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

    // Every shown header of the select-all kind: its section 0's mark no lighter than the
    // theme's limit. Every shown list with a checkable first row: its box stands out from
    // the row. Faults noted under where.
    void Check(const QString& where)
    {
        const QString skin = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QHeaderView* h : top->findChildren<QHeaderView*>()) {
                if (!Shown(h) || qstrcmp(h->metaObject()->className(), "Wyn::QCheckBoxHeader") != 0 ||
                    h->orientation() != Qt::Horizontal || h->isSectionHidden(0))
                    continue;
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
                if (!Shown(v) || !v->model() || v->model()->rowCount() == 0)
                    continue;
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

    EXPECT_GE(headers, 3) << "too few headers seen";
    EXPECT_GE(rows, 2) << "too few rows seen";
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}
