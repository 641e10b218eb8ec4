// A success as the operator meets it, on a 1440 x 860 screen against tolva-sim: the PTZ
// panel's lock of the Yard PTZ camera rises a notice with the neutral title ("Notice",
// "提示") and the neutral blue mark, not the warning's amber triangle under "Warning
// information". Screenshots under screens/.
#include <QImage>

#include "tests/fakes/PictureLook.h"
#include "tests/page/PageWalk.h"

namespace {

class PageNotice : public pagewalk::PageWalk {};

TEST_P(PageNotice, ASuccessShowsTheNeutralPictureAndTitle)
{
    LogIn();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PtzPanel()) << "no PTZ panel";
    ASSERT_TRUE(Press("m_btnLock"));
    // The notice rises from the bottom of the screen: its place once it stands still.
    QRect at, last;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        at = WindowOf(QStringLiteral("QNotifyDlg"));
        if (!at.isNull() && at == last)
            break;
        last = at;
        QThread::msleep(300);
    }
    ASSERT_FALSE(at.isNull()) << "no notice";
    const QImage shot = page.Shot(QStringLiteral("notice_success_%1.png").arg(Language()));
    const QString title = page.LabelText(QStringLiteral("m_labelTitle"));
    const QString neutral =
        Language() == QLatin1String("zh") ? QString::fromUtf8("\xe6\x8f\x90\xe7\xa4\xba") : QStringLiteral("Notice");
    EXPECT_EQ(title.toStdString(), neutral.toStdString());
    // The mark's place in the notice: no amber of the warning triangle, the neutral blue.
    const QRect mark = QRect(10, 40, 67, 57).translated(at.topLeft()).intersected(shot.rect());
    EXPECT_EQ(looktest::Near(shot, mark, qRgb(0xf0, 0xb3, 0x5a), 40), 0) << "a warning triangle";
    EXPECT_GT(looktest::Near(shot, mark, qRgb(0x3b, 0x82, 0xc4), 40), 30) << "no neutral mark";
}

INSTANTIATE_TEST_SUITE_P(Languages, PageNotice, ::testing::Values("en", "zh"));

} // namespace
