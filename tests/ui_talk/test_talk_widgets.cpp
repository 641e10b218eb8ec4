// The media settings dialog, the video windows' menu and title bar, the
// table delegate and the mode pane.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <utility>
#include <QMenu>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/talk/QTMRClickAction.h"
#include "ui/talk/QTalkMediaTranDlg.h"
#include "ui/talk/QTalkMonitorMenu.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"
#include "ui/talk/QTalkTableDelegate.h"

namespace {

using Wyn::QTalkMediaTranDlg;

TEST(TalkMediaDialog, ShowsAndHandsBackTheFormat)
{
    const struct {
        int rate, bits, type, mode;
        QString rateText, bitsText, typeText, title;
        int okRate, okBits, okType;
    } cases[] = {
        {8000, 8, 1, 0, "8K", "8bits", "PCM", "SoundTalk Setting", 8000, 8, 1},
        {16000, 16, 3, 1, "16K", "16bits", "AMR", "Broadcast Setting", 16000, 16, 3},
        {8192, 16, 4, 0, "8192", "16bits", "G711u", "SoundTalk Setting", 8192, 16, 4},
        {48000, 8, 0, 2, "48K", "8bits", "DEFAULT", "Broadcast Setting", 48000, 8, 0},
        {44100, 24, 99, 0, "8K", "8bits", "PCM", "SoundTalk Setting", 8000, 8, 1},
        {8000, 8, 101, 0, "8K", "8bits", "G722", "SoundTalk Setting", 8000, 8, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        QTalkMediaTranDlg dlg;
        dlg.SetMediaParam(c.rate, c.bits, c.type, c.mode);
        EXPECT_EQ(c.rateText, dlg.m_cmbSamPerSec->currentText());
        EXPECT_EQ(c.bitsText, dlg.m_cmbBitsPerSam->currentText());
        EXPECT_EQ(c.typeText, dlg.m_cmbAudioType->currentText());
        EXPECT_EQ(c.title, dlg.m_labelTitle->text());
        int rate = 0, bits = 0, type = 0;
        QTimer::singleShot(0, dlg.m_BtnOk, &QPushButton::click);
        EXPECT_EQ(1, dlg.exec());
        dlg.GetMediaParam(&rate, &bits, &type);
        EXPECT_EQ(c.okRate, rate);
        EXPECT_EQ(c.okBits, bits);
        EXPECT_EQ(c.okType, type);
    }
    QTalkMediaTranDlg dlg;
    dlg.SetMediaParam(8000, 8, 1, 0);
    const QStringList types = {"PCM", "G711a", "G711u", "AMR", "G726", "G722", "DEFAULT"};
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(types[i], dlg.m_cmbAudioType->itemText(i));
    EXPECT_EQ(3, dlg.m_cmbAudioType->findText("AMR"));
    EXPECT_EQ(2, dlg.m_cmbAudioType->findText("G711u"));
}

// A translator that answers every text with its context in front.
class ContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(text);
    }
};

TEST(TalkMediaDialog, TextsAreTranslatedInTheFormsContext)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTalkMediaTranDlg dlg;
    dlg.SetMediaParam(8000, 8, 1, 1);
    QStringList texts{dlg.m_labelTitle->text(), dlg.m_BtnOk->text(), dlg.m_pBtnCancel->text(),
                      dlg.m_cmbSamPerSec->currentText(), dlg.m_cmbAudioType->currentText()};
    for (const char* name : {"label", "label_2", "label_3"})
        texts << dlg.findChild<QLabel*>(QLatin1String(name))->text();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(texts, (QStringList{"QTalkMediaTranDlg|Broadcast Setting", "QTalkMediaTranDlg|OK",
                                  "QTalkMediaTranDlg|cancel", "QTalkMediaTranDlg|8K", "QTalkMediaTranDlg|PCM",
                                  "QTalkMediaTranDlg|sampling fre", "QTalkMediaTranDlg|sampling bite",
                                  "QTalkMediaTranDlg|Audio Type"}));
}

// A translator that answers every text with the one text given.
class OneTextTranslator : public QTranslator {
public:
    explicit OneTextTranslator(QString text) : m_text(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char*, int) const override { return m_text; }

private:
    QString m_text;
};

// The title, in the consoles' languages, shows whole beside the close button.
TEST(TalkMediaDialog, TitleShowsWhole)
{
    const struct {
        int mode;
        const char* title;
    } cases[] = {
        {0, "Voice talk settings"},
        {1, "Broadcast Setting"},
        {0, "\u5bf9\u8bb2\u8bbe\u7f6e"},
        {1, "\u5e7f\u64ad\u8bbe\u7f6e"},
    };
    for (const auto& c : cases) {
        OneTextTranslator translator(QString::fromUtf8(c.title));
        QCoreApplication::installTranslator(&translator);
        QTalkMediaTranDlg dlg;
        dlg.SetMediaParam(8000, 8, 1, c.mode);
        dlg.show();
        QApplication::processEvents();
        QCoreApplication::removeTranslator(&translator);
        const QLabel* title = dlg.m_labelTitle;
        ASSERT_EQ(QString::fromUtf8(c.title), title->text());
        EXPECT_GE(title->contentsRect().width(), title->fontMetrics().horizontalAdvance(title->text())) << c.title;
        EXPECT_LE(title->geometry().right(), dlg.m_btnClose->geometry().left()) << c.title;
    }
}

TEST(TalkMediaDialog, CancelAndCloseKeepTheValues)
{
    for (int closeButton = 0; closeButton < 2; ++closeButton) {
        QTalkMediaTranDlg dlg;
        dlg.SetMediaParam(16000, 16, 3, 0);
        dlg.m_cmbAudioType->setCurrentIndex(0);
        QPushButton* b = closeButton ? dlg.m_btnClose : dlg.m_pBtnCancel;
        QTimer::singleShot(0, b, &QPushButton::click);
        EXPECT_NE(1, dlg.exec());
        int rate = 0, bits = 0, type = 0;
        dlg.GetMediaParam(&rate, &bits, &type);
        EXPECT_EQ(16000, rate);
        EXPECT_EQ(16, bits);
        EXPECT_EQ(3, type);
    }
}

TEST(TalkWindowMenu, EntriesFollowTheFlags)
{
    const struct {
        bool all, video, offered;
        QStringList entries;
    } cases[] = {
        {true, false, true, {"Close Video:0:1", "Close All Video:1:2"}},
        {false, false, true, {"Close Video:0:1", "Close All Video:0:2"}},
        {true, true, false, {"Close Video:1:1"}},
    };
    Wyn::QTalkMonitorMenu menu;
    for (const auto& c : cases) {
        menu.FillMenu(c.all, c.video, c.offered);
        QStringList got;
        for (QAction* a : menu.actions())
            got << QStringLiteral("%1:%2:%3").arg(a->text()).arg(a->isEnabled()).arg(a->data().toInt());
        EXPECT_EQ(c.entries, got);
    }
}

TEST(TalkWindowMenu, NoVideoAnywhereDisablesBothAndNoChoiceChangesNothing)
{
    QWidget parent;
    Wyn::QRealMonitorWnd wnd(&parent);
    wnd.CreateWnds(64);
    Wyn::QTMRClickAction action(&parent, nullptr);
    action.SetWndCtrl(&wnd);
    QStringList shown;
    action.SetMenuRunner([&](QMenu* m) -> QAction* {
        for (QAction* a : m->actions())
            shown << QStringLiteral("%1:%2").arg(a->text()).arg(a->isEnabled());
        return nullptr;
    });
    EXPECT_EQ(0, action.DoAction(3, 0, 0));
    EXPECT_EQ(QStringList({"Close Video:0", "Close All Video:0"}), shown);
    action.SetCloseAllOffered(false);
    shown.clear();
    EXPECT_EQ(0, action.DoAction(70, 0, 0)); // outside the grid: an empty record
    EXPECT_EQ(QStringList({"Close Video:0"}), shown);
}

TEST(TalkTableDelegate, SoundColumnPictures)
{
    Wyn::QTalkTableDelegate delegate;
    for (int v = 0; v < 3; ++v)
        EXPECT_FALSE(delegate.Picture(v).isNull()) << v;
    EXPECT_TRUE(delegate.Picture(3).isNull());
    QStandardItemModel model(1, 6);
    QImage img(200, 20, QImage::Format_RGB32);
    for (int value : {2, 3}) {
        img.fill(Qt::white);
        model.setData(model.index(0, 5), value, Qt::UserRole);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        QPainter p(&img);
        delegate.paint(&p, option, model.index(0, 5));
        p.end();
        int coloured = 0;
        for (int x = 90; x < 110; ++x)
            for (int y = 0; y < 20; ++y)
                coloured += img.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(value == 2, coloured > 10) << value;
    }
}

TEST(TalkRightPane, ModeChoiceAndHiddenTreeChoices)
{
    Wyn::QTalkMonitorRightPartWnd pane;
    pane.show();
    EXPECT_TRUE(pane.m_pBroadcastRadioBtn->isChecked());
    EXPECT_TRUE(pane.m_pOrgRadioBtn->isHidden());
    EXPECT_TRUE(pane.m_pFavRadioBtn->isHidden());
    QSignalSpy talk(&pane, &Wyn::QTalkMonitorRightPartWnd::sgnTalkBtnBtnClick);
    QSignalSpy fav(&pane, &Wyn::QTalkMonitorRightPartWnd::sgnFavBtnClick);
    pane.m_pTalkRadioBtn->click();
    pane.m_pFavRadioBtn->click();
    EXPECT_EQ(1, talk.count());
    EXPECT_EQ(0, fav.count());
    EXPECT_FALSE(pane.m_pBroadcastRadioBtn->isChecked());
    pane.SetButtonsEnabled(false);
    EXPECT_FALSE(pane.m_pTalkRadioBtn->isEnabled());
}

} // namespace
