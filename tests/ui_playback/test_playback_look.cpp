// The time playback module as the operator sees it with the console's skin, at
// the module area of the default window: picture buttons draw their pictures
// and no visible text is cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTranslator>
#include <ctime>
#include <algorithm>
#include <map>
#include <set>

#include "TestApp.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/playback/QLocalPlayBackCtrl.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"

using namespace Wyn;

namespace {

// The module area of the page's window at 1440 x 860 (the menu takes the left 170).
const QSize kModuleArea(1270, 860);

// Pixels of a widget as drawn near a colour (antialiased edges aside).
int PixelsNear(QWidget* w, QColor colour)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

// Pixels inside a button's border that stand apart from its most common colour: a
// picture draws some, a blank button none.
int PicturePixels(QWidget* w)
{
    const QImage image = w->grab().toImage();
    const QRect inner = image.rect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QRgb common =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int n = 0;
    for (const auto& [c, count] : counts)
        if (qAbs(qRed(c) - qRed(common)) + qAbs(qGreen(c) - qGreen(common)) + qAbs(qBlue(c) - qBlue(common)) > 90)
            n += count;
    return n;
}

int Colours(QWidget* w)
{
    const QImage image = w->grab().toImage();
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// The room a widget gives its text, by its style; an empty rectangle for widgets without
// a text of their own.
QRect TextRect(QWidget* w, QString* text)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        *text = combo->currentText();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText ||
            !label->pixmap(Qt::ReturnByValue).isNull())
            return QRect();
        *text = label->text();
        const int inset = label->margin() + qMax(0, label->indent());
        return label->contentsRect().adjusted(inset, 0, -inset, 0);
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button)
        return QRect();
    *text = button->text();
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(w))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(w))
        contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &opt, button);
}

// Where the drawing tests keep their screenshots.
QString ScreenFile(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    return dir + QLatin1Char('/') + name;
}

// Today at that hour.
int64_t At(int hour)
{
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = 0;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

// The module in English (its source texts) or with the console's Chinese translators.
class Look : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The control's font, and the skin and its pictures next to the control, as the console runs.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
        ASSERT_TRUE(QFile::exists(QStringLiteral("skin/theme/QPlayBackCtrl/QPlayBackCtrlBar.qss")));
        if (QLatin1String(GetParam()) == QLatin1String("zh")) {
            const QDir folder(QStringLiteral("Language/Language_zh"));
            for (const QString& file : folder.entryList({QStringLiteral("*.qm")})) {
                auto* t = new QTranslator;
                if (t->load(folder.filePath(file)) && QCoreApplication::installTranslator(t))
                    translators.push_back(t);
                else
                    delete t;
            }
            ASSERT_FALSE(translators.empty());
        }
        module = new QTimePlayBackCtrl;
        module->InitCtrl();
        module->resize(kModuleArea);
        module->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        delete module;
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QDir::setCurrent(before);
    }
    QString Shot(const char* name) const
    {
        return ScreenFile(QStringLiteral("%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam())));
    }
    std::vector<QTranslator*> translators;
    QString before;
    QTimePlayBackCtrl* module = nullptr;
};

} // namespace

// The transport bar's and the time axis's picture buttons carry no text and draw
// their light picture on the button's colour, in each state that has a picture.
TEST_P(Look, PictureButtonsDrawTheirPictures)
{
    const QColor light(0xd8, 0xdd, 0xe6);
    Ui_QPlayBackCtrlBar* ui = timeplayback::CtrlBarOf(*module)->GetUi();
    ui->oneBackButton->show();
    ui->loopButton->show();
    QPlaybackProgressModule* progress = timeplayback::ProgressOf(*module);
    auto named = [&](const char* name) { return progress->findChild<QPushButton*>(QLatin1String(name)); };
    const std::vector<QAbstractButton*> buttons = {
        ui->syncButton,      ui->oneBackButton,           ui->playButton,       ui->backButton,
        ui->stopButton,      ui->oneAheadButton,          ui->loopButton,       ui->silenceButton,
        ui->btnDownload,     ui->btnDownloadMgr,          ui->fullScreenButton, ui->m_btnScrenCut,
        named("m_btnLeft"),  named("m_btnRight"),         named("m_btnTimeForward"),
        named("m_btnTimeBackward"), named("m_btnAlarmType"), named("m_pVideoTypeBtn")};
    for (QAbstractButton* b : buttons) {
        ASSERT_NE(b, nullptr);
        for (bool checked : {false, true}) {
            if (checked && !b->isCheckable())
                continue;
            b->setChecked(checked);
            QCoreApplication::processEvents();
            const std::string what = b->objectName().toStdString() + (checked ? " checked" : "");
            EXPECT_TRUE(b->text().isEmpty()) << what << ": " << b->text().toStdString();
            EXPECT_GT(PixelsNear(b, light), 12) << what;
            EXPECT_GT(Colours(b), 2) << what;
            EXPECT_GT(PicturePixels(b), 8) << what;
        }
    }
    // Play and pause, sound and silence are told apart by their pictures.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->playButton), static_cast<QAbstractButton*>(ui->silenceButton)}) {
        b->setChecked(false);
        const QImage off = b->grab().toImage();
        b->setChecked(true);
        b->style()->unpolish(b);
        b->style()->polish(b);
        EXPECT_NE(off, b->grab().toImage()) << b->objectName().toStdString();
    }
}


// Every window the module opens (dialogs of its own with the module as parent) shows a
// close button without text that draws its picture.
TEST_P(Look, DialogsCloseButtonsDrawTheirPicture)
{
    const QColor light(0xd8, 0xdd, 0xe6);
    const QString shot = Shot("playback_module");
    if (!shot.isEmpty())
        module->grab().save(shot);
    int windows = 0;
    for (QWidget* w : module->findChildren<QWidget*>()) {
        if (!w->isWindow())
            continue;
        auto* close = w->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
        if (!close)
            continue;
        ++windows;
        w->show();
        QCoreApplication::processEvents();
        const QString name = w->objectName();
        const QString file = Shot(qPrintable(QStringLiteral("playback_") + name));
        if (!file.isEmpty())
            w->grab().save(file);
        EXPECT_TRUE(close->isVisible()) << name.toStdString();
        EXPECT_TRUE(close->text().isEmpty()) << name.toStdString();
        EXPECT_GT(PixelsNear(close, light), 8) << name.toStdString();
        EXPECT_GT(PicturePixels(close), 8) << name.toStdString();
        w->hide();
    }
    EXPECT_GT(windows, 3);
}

// The visible texts under a window that do not fit the room their widget gives them
// (elided texts with the whole text in the tool tip fit); the shared calendar's look
// is its own skin's.
std::vector<std::string> CutTexts(QWidget* top, int* checked)
{
    std::vector<std::string> cut;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->width() <= 0 || w->window() != top->window() ||
            w->parentWidget()->objectName() == QLatin1String("wgtWeekday"))
            continue;
        QString text;
        const QRect rect = TextRect(w, &text);
        text.remove(QLatin1Char('&'));
        if (rect.isEmpty() || text.isEmpty())
            continue;
        // The room ends where the widget or an ancestor clips it.
        const int visibleRight = w->visibleRegion().boundingRect().right();
        const int room = qMin(rect.right(), visibleRight) - rect.left() + 1;
        ++*checked;
        if (text.endsWith(QChar(0x2026))) {
            if (!w->toolTip().startsWith(text.left(text.size() - 1)))
                cut.push_back("elided without its tool tip: " + text.toStdString());
            continue;
        }
        const int need = w->fontMetrics().horizontalAdvance(text);
        if (need > room)
            cut.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
                          text.toStdString() + "\" needs " + std::to_string(need) + " of " + std::to_string(room));
    }
    return cut;
}

// Every visible text of the module and of the windows it opens fits.
TEST_P(Look, VisibleTextsFit)
{
    int checked = 0;
    EXPECT_EQ(CutTexts(module, &checked), std::vector<std::string>());
    EXPECT_GT(checked, 5);
    for (QWidget* w : module->findChildren<QWidget*>()) {
        if (!w->isWindow() || qobject_cast<QMenu*>(w))
            continue;
        w->show();
        QCoreApplication::processEvents();
        checked = 0;
        EXPECT_EQ(CutTexts(w, &checked), std::vector<std::string>()) << w->objectName().toStdString();
        w->hide();
    }
}

// The rows draw a record range with the skin's record-type picture, whose top edge is
// lighter than its body (a plain colour stands in only when the picture is missing).
TEST_P(Look, RecordRangesDrawTheSkinsPictures)
{
    timeplayback::ProgressOf(*module)->SetCurTime(QNoDstDateTime::fromTime_t(uint(At(12))));
    timeplayback::QueryPanelOf(*module)->SetQueryStartWnd(0);
    timeplayback::QueryPanelOf(*module)->ReadQueryTime();
    module->OnSearchBtnClicked(1);
    auto set = std::make_shared<QueryRecFileSet_t>();
    set->nBeginTime = At(0);
    set->nEndTime = At(0) + 86400;
    RecordFileList list;
    qstrncpy(list.szChannelId, "1000001$1$0$1", sizeof list.szChannelId);
    list.nResult = 0;
    for (const auto& [type, hour] : {std::pair<int, int>{6, 8}, {2, 12}, {3, 16}, {8, 20}}) {
        RecordFileItem item;
        item.byCode = 3;
        item.nValue2 = type;
        item.nBeginTime = uint32_t(At(hour));
        item.nEndTime = uint32_t(At(hour + 2));
        list.items.push_back(item);
    }
    list.nCount = int32_t(list.items.size());
    set->lists.push_back(list);
    set->nListCount = 1;
    module->OnQueryInfoNotify(set);
    QCoreApplication::processEvents();
    QPlaybackProgressBar* row = timeplayback::ProgressOf(*module)->Row(0);
    const QImage img = row->grab().toImage();
    const struct {
        int hour;
        QRgb body;
    } ranges[] = {{9, qRgb(0, 255, 0)}, {13, qRgb(255, 0, 0)}, {17, qRgb(255, 255, 0)}, {21, qRgb(0, 0, 255)}};
    for (const auto& r : ranges) {
        const int x = row->XOfTime(QNoDstDateTime::fromTime_t(uint(At(r.hour))));
        std::vector<QRgb> column;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb p = img.pixel(x, y);
            const int d = qAbs(qRed(p) - qRed(r.body)) + qAbs(qGreen(p) - qGreen(r.body)) + qAbs(qBlue(p) - qBlue(r.body));
            if (d < 200)
                column.push_back(p);
        }
        ASSERT_GE(column.size(), 4u) << r.hour;
        EXPECT_EQ(column[column.size() / 2], r.body) << r.hour << std::hex << " " << column[column.size() / 2];
        auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
        EXPECT_GT(sum(column.front()), sum(r.body) + 60) << r.hour << std::hex << " " << column.front();
    }
}

// The local-file window with the console's skin: its close button and its bar's frame
// and loop buttons draw their pictures, and its texts fit.
TEST_P(Look, LocalPlaybackWindowDrawsItsPicturesAndWholeTexts)
{
    QLocalPlayBackCtrl local(nullptr);
    local.InitCtrl();
    local.show();
    QCoreApplication::processEvents();
    const QString shot = Shot("playback_local");
    if (!shot.isEmpty())
        local.grab().save(shot);
    auto* close = local.findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(close, nullptr);
    Ui_QPlayBackCtrlBar* ui = local.CtrlBar()->GetUi();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(close), static_cast<QAbstractButton*>(ui->oneBackButton),
                               static_cast<QAbstractButton*>(ui->loopButton), static_cast<QAbstractButton*>(ui->playButton)}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
        EXPECT_GT(PicturePixels(b), 8) << b->objectName().toStdString();
    }
    int checked = 0;
    EXPECT_EQ(CutTexts(&local, &checked), std::vector<std::string>());
    // The title band names the window in the console's language.
    const QString title = local.windowTitle();
    EXPECT_FALSE(title.isEmpty());
    auto* caption = local.findChild<QLabel*>(QStringLiteral("labelCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), title);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_LT(caption->geometry().bottom(), local.findChild<QWidget*>(QStringLiteral("groupRightBar"))->y());
}

INSTANTIATE_TEST_SUITE_P(Languages, Look, ::testing::Values("en", "zh"));

namespace {

// The module inside a host carrying the console's sheet, as the control holds it.
class ConsoleSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
        QFile qss(QStringLiteral("skin/theme/style.qss"));
        ASSERT_TRUE(qss.open(QIODevice::ReadOnly | QIODevice::Text));
        host.setStyleSheet(QString::fromUtf8(qss.readAll()));
        host.setAttribute(Qt::WA_StyledBackground);
        host.resize(kModuleArea);
        module = new QTimePlayBackCtrl(&host);
        module->InitCtrl();
        module->resize(kModuleArea);
        host.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { QDir::setCurrent(before); }
    QString before;
    QWidget host;
    QTimePlayBackCtrl* module = nullptr;
};

} // namespace

// The download-by-time rows show their tick box on the dark ground, ticked or not,
// as does "Save to AVI" beside them.
TEST_F(ConsoleSheet, DownloadByTimeRowsShowTheirTickBox)
{
    module->ShowDownloadByDlg(0);
    auto* dlg = module->findChild<QDownloadByDlg*>();
    ASSERT_NE(dlg, nullptr);
    dlg->findChild<QTabWidget*>()->setCurrentIndex(1);
    QDownloadByTimeWnd* w = dlg->TimeWnd();
    w->addBtn[0]->click();
    w->tmChkBox[1]->setChecked(true);
    QCoreApplication::processEvents();
    const QImage image = dlg->grab().toImage();
    const QString shot = ScreenFile(QStringLiteral("download_by_time_console.png"));
    if (!shot.isEmpty())
        image.save(shot);
    // Pixels near a colour inside the box's indicator.
    auto inBox = [&](QCheckBox* box, QColor colour) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
        const QRect at(box->mapTo(dlg, r.topLeft()), r.size());
        int n = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                         qAbs(c.blue() - colour.blue()) < 40;
            }
        return n;
    };
    const QColor edge(0x8a, 0x94, 0xa6), tick(0x3b, 0x82, 0xc4);
    EXPECT_GT(inBox(w->tmChkBox[0], edge), 20) << "row 1 unticked";
    EXPECT_GT(inBox(w->tmChkBox[1], tick), 20) << "row 2 ticked";
    EXPECT_GT(inBox(dlg->findChild<QCheckBox*>(QStringLiteral("m_ckbtnAVI")), edge), 20);
}

// The local-file window under the console's sheet, as the local-resource manager holds it:
// its frame runs round the whole window, so the progress slider and the control bar lie
// inside the same body as the video and the side panel, whose captions take no ground of
// their own.
TEST_F(ConsoleSheet, LocalPlaybackFrameEnclosesTheControlBar)
{
    auto* local = new QLocalPlayBackCtrl(&host);
    local->InitCtrl();
    local->show();
    QCoreApplication::processEvents();
    const QImage image = local->grab().toImage();
    const QString shot = ScreenFile(QStringLiteral("playback_local_console.png"));
    if (!shot.isEmpty())
        image.save(shot);
    ASSERT_EQ(image.size(), QSize(850, 600));
    QWidget* bar = local->CtrlBar();
    QWidget* slider = local->findChild<QWidget*>(QStringLiteral("playSlider"));
    ASSERT_TRUE(bar && slider);
    const QRect controls = QRect(slider->mapTo(local, QPoint(0, 0)), slider->size())
                               .united(QRect(bar->mapTo(local, QPoint(0, 0)), bar->size()));
    ASSERT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(controls))
        << controls.x() << "," << controls.y() << " " << controls.width() << "x" << controls.height();
    // The frame's colour stands out from the console's ground, and the same line runs down
    // both sides beside the controls and along the bottom under them.
    const QColor frame = image.pixelColor(0, 300), ground(0x1f, 0x25, 0x2e);
    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
    };
    EXPECT_FALSE(near(frame, ground)) << frame.name().toStdString();
    std::vector<std::string> open;
    for (int y = controls.top(); y < image.height(); ++y)
        for (int x : {0, image.width() - 1})
            if (!near(image.pixelColor(x, y), frame))
                open.push_back(std::to_string(x) + "," + std::to_string(y));
    for (int x = 0; x < image.width(); ++x)
        if (!near(image.pixelColor(x, image.height() - 1), frame))
            open.push_back(std::to_string(x) + "," + std::to_string(image.height() - 1));
    EXPECT_TRUE(open.empty()) << open.size() << " pixels off the frame, first " << (open.empty() ? "" : open.front());
    // The side panel's captions stand on the panel's own ground (the console's is close to it).
    QWidget* panel = local->findChild<QWidget*>(QStringLiteral("groupRecInfo"));
    ASSERT_NE(panel, nullptr);
    const QColor beside = image.pixelColor(panel->mapTo(local, QPoint(panel->width() - 4, 60)));
    for (const char* name : {"labelRecInfo", "labelChnl", "labelDev", "labelTime"}) {
        QWidget* caption = local->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(caption, nullptr) << name;
        const QColor under = image.pixelColor(caption->mapTo(local, QPoint(1, 1)));
        EXPECT_EQ(under, beside) << name << " " << under.name().toStdString() << " on "
                                         << beside.name().toStdString();
    }
}
