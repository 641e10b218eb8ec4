// The console's pictures and choices as the operator sees them, in English and in Chinese on a
// 1440 x 860 screen against tolva-sim: the TV-wall editor's window-count buttons and the task
// list's remove buttons draw light pictures on dark tiles, 36 and 64 told apart; the tracking
// view's follow tile shows a picture as the face view's tile does, not its text; the talk
// module's two modes keep a gap between the first's text and the second's circle; the combo
// boxes of Settings > Video and Settings > Capture draw their drop-down arrow; the face match
// dialog's divider is a thin dark line, not a light-grey bar. Screenshots under screens/.
#include <QImage>
#include <vector>

#include "tests/fakes/PictureLook.h"
#include "tests/page/PageWalk.h"

namespace {

// Pixels of r (inside img) that are light and grey, as the theme's pictures are drawn.
int LightPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int lo = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            const int hi = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            n += lo >= 185 && hi - lo < 40;
        }
    return n;
}

// Pixels that differ between the same-sized rectangles a and b of img.
int Differing(const QImage& img, const QRect& a, const QRect& b)
{
    int n = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            const QRgb p = img.pixel(a.left() + x, a.top() + y), q = img.pixel(b.left() + x, b.top() + y);
            n += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 120;
        }
    return n;
}

bool Dark(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p) < 3 * 90;
}

class PageLook : public pagewalk::PageWalk {
protected:
    // The mouse away from every control, so that no tile shows its hover look.
    void Away() { page.MoveMouse(QPoint(80, 700)); }
};

TEST_P(PageLook, PicturesShowOnDarkTilesAndChoicesKeepApart)
{
    LogIn();
    if (HasFatalFailure())
        return;

    // TV wall: the window-count buttons of 36 and 64.
    ASSERT_TRUE(Show("TV wall"));
    // The multi-window mode enables every window count whatever the screen's decoder offers.
    const QRect multi = Wait("m_btnOperator");
    ASSERT_FALSE(multi.isNull());
    ASSERT_TRUE(page.Click(multi.center()));
    ASSERT_TRUE(page.Sync());
    Away();
    const QRect b36 = Wait("m_btnOpenWnd_36"), b64 = Wait("m_btnOpenWnd_64");
    ASSERT_FALSE(b36.isNull());
    ASSERT_FALSE(b64.isNull());
    const QImage bar = page.Shot(QStringLiteral("look_tvwall_bar_%1.png").arg(Language()));
    ASSERT_FALSE(bar.isNull());
    for (const QRect& b : {b36, b64}) {
        // The tile inside its border is dark; its picture's middle, where the count stands, is light.
        EXPECT_TRUE(Dark(bar.pixel(b.left() + 2, b.top() + 2))) << b.x() << "," << b.y();
        const QRect middle(b.left() + 5, b.top() + 7, b.width() - 10, b.height() - 14);
        EXPECT_GE(LightPixels(bar, middle), 12) << b.x() << "," << b.y();
    }
    EXPECT_GE(Differing(bar, b36.adjusted(3, 3, -3, -3), b64.adjusted(3, 3, -3, -3)), 10) << "36 and 64 look alike";
    ASSERT_TRUE(page.Click(multi.center()));

    // The task list: each stored task's remove button draws its light picture.
    QRect remove;
    for (int attempt = 0; attempt < 3 && remove.isNull(); ++attempt) {
        const QRect list = Wait("m_btnTVTaskList");
        ASSERT_FALSE(list.isNull());
        ASSERT_TRUE(page.Click(list.center()));
        ASSERT_TRUE(page.Sync());
        remove = Wait("m_btnRemove", 5000);
    }
    ASSERT_FALSE(remove.isNull()) << "no task list";
    Away();
    const QImage tiles = page.ShotUntil([&](const QImage& i) { return LightPixels(i, remove) >= 8; }, 5000,
                                        QStringLiteral("look_tvwall_tasks_%1.png").arg(Language()));
    EXPECT_GE(LightPixels(tiles, remove), 8) << "the remove button's picture is faint";
    ASSERT_TRUE(page.Click(Wait("m_btnTVTaskList").center()));

    // Talk: the first mode's text ends clear of the second mode's circle.
    ASSERT_TRUE(Show("Talk"));
    const QRect talk = Wait("m_pTalkRadioBtn"), broadcast = Wait("m_pBroadcastRadioBtn");
    ASSERT_FALSE(talk.isNull());
    ASSERT_FALSE(broadcast.isNull());
    page.Shot(QStringLiteral("look_talk_%1.png").arg(Language()));
    EXPECT_EQ(talk.top(), broadcast.top());
    EXPECT_GE(broadcast.left() - (talk.right() + 1), 6)
        << "talk " << talk.x() << "+" << talk.width() << ", broadcast at " << broadcast.x();

    // Tracking: the follow tile, 38 x 38 as the face tile, shows a picture reaching above and
    // below the middle band where a text would stand.
    ASSERT_TRUE(Show("Tracking"));
    const QRect follow = Wait("m_btnCheckLock");
    ASSERT_FALSE(follow.isNull());
    Away();
    const QImage tile = page.Shot(QStringLiteral("look_tracking_%1.png").arg(Language()));
    EXPECT_EQ(follow.size(), QSize(38, 38));
    const QRect above(follow.left() + 4, follow.top() + 6, follow.width() - 8, 6);
    const QRect below(follow.left() + 4, follow.bottom() - 11, follow.width() - 8, 6);
    EXPECT_GE(LightPixels(tile, above), 2) << "no picture above the middle";
    EXPECT_GE(LightPixels(tile, below), 2) << "no picture below the middle";
}

TEST_P(PageLook, ComboArrowsAndTheFaceDividerDraw)
{
    LogIn();
    if (HasFatalFailure())
        return;

    // Settings: each combo box of the video and capture pages draws its arrow in its
    // drop-down, the 18 pixels at its right end.
    ASSERT_TRUE(Show("Settings"));
    const struct {
        const char* page;
        std::vector<const char*> combos;
    } pages[] = {{"btnSetVideo", {"connTypeComboBox", "streamComboBox", "playmodeComboBox", "m_cbStartupType"}},
                 {"btnSetCapture", {"picFormatComboBox"}}};
    for (const auto& p : pages) {
        ASSERT_TRUE(Press(p.page)) << p.page;
        Away();
        QList<QRect> at;
        for (const char* name : p.combos) {
            at << Wait(name);
            ASSERT_FALSE(at.last().isNull()) << name;
        }
        const QImage shot = page.Shot(QStringLiteral("look_settings_%1_%2.png").arg(QLatin1String(p.page), Language()));
        ASSERT_FALSE(shot.isNull());
        for (int i = 0; i < at.size(); ++i) {
            const QRect drop(at[i].right() - 17, at[i].top() + 2, 17, at[i].height() - 4);
            EXPECT_GE(looktest::DrawnPixels(shot.copy(drop)), 6) << p.combos[i] << ": no drop-down arrow";
        }
    }

    // Face recognition: the match dialog, its divider drawn across it 215 pixels below its
    // top: the dialog's rows about it, left of the expand button in its middle, hold no
    // light-grey bar, and the line it draws is at most two pixels thick.
    ASSERT_TRUE(Show("Face recognition"));
    ASSERT_TRUE(Press("m_btnFaceDection"));
    ASSERT_FALSE(Wait("QIvsFDialog/m_btnClose").isNull()) << "no face match dialog";
    const QRect dialog = WindowOf(QStringLiteral("CIvsFDlg"));
    ASSERT_FALSE(dialog.isNull());
    Away();
    const QImage face = page.Shot(QStringLiteral("look_face_divider_%1.png").arg(Language()));
    ASSERT_FALSE(face.isNull());
    const QRect band(dialog.left() + 8, dialog.top() + 211, dialog.width() / 4, 13);
    EXPECT_EQ(LightPixels(face, band), 0) << "a light-grey bar across the dialog";
    int lineRows = 0;
    const QRgb ground = face.pixel(band.left() + 4, band.top() - 6);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        int differing = 0;
        for (int x = band.left(); x <= band.right(); ++x) {
            const QRgb p = face.pixel(x, y);
            differing +=
                qAbs(qRed(p) - qRed(ground)) + qAbs(qGreen(p) - qGreen(ground)) + qAbs(qBlue(p) - qBlue(ground)) > 30;
        }
        lineRows += differing > band.width() / 2;
    }
    EXPECT_LE(lineRows, 2) << "the divider is a bar, not a line";
    ASSERT_TRUE(Press("QIvsFDialog/m_btnClose"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PageLook, ::testing::Values("en", "zh"));

} // namespace
