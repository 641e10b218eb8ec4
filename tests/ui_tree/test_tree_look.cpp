// The trees' check boxes under the console's sheet: a box and a tick that stand
// out from the dark ground, at the place and size the style gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "tests/fakes/PictureLook.h"
#include "tests/fakes/SkinWorkFolder.h"

namespace {

// A tree of three checkable items (not ticked, ticked, partly) under sheet, shown.
struct CheckTree {
    explicit CheckTree(const QString& sheet)
    {
        console.setStyleSheet(sheet);
        console.resize(300, 200);
        auto* model = new QStandardItemModel(&console);
        for (Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
            auto* item = new QStandardItem(QStringLiteral("Roof North"));
            item->setCheckable(true);
            item->setCheckState(state);
            model->appendRow(item);
        }
        tree = new QTreeView(&console);
        tree->setHeaderHidden(true);
        tree->setModel(model);
        tree->setGeometry(0, 0, 300, 200);
        console.show();
    }
    // Where the style puts row's check box, in the tree's viewport.
    QRect Box(int row) const
    {
        const QModelIndex index = tree->model()->index(row, 0);
        QStyleOptionViewItem opt;
        opt.initFrom(tree->viewport());
        opt.rect = tree->visualRect(index);
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opt.text = index.data().toString();
        return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, tree);
    }
    QWidget console;
    QTreeView* tree = nullptr;
};

QString ConsoleSheet()
{
    QFile f(QStringLiteral("skin/theme/style.qss"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class TreeLook : public ::testing::Test, protected testkit::SkinWorkFolder {
protected:
    void SetUp() override { EnterWith(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin")); }
    void TearDown() override { Leave(); }
};

TEST_F(TreeLook, CheckBoxesStandOutFromTheDarkGroundWhereTheStylePutsThem)
{
    const QString sheet = ConsoleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    CheckTree tree(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree.console));
    const QImage shot = tree.tree->viewport()->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("tree_checks.png")));
    QList<QImage> boxes;
    for (int row = 0; row < 3; ++row) {
        const QRect box = tree.Box(row);
        ASSERT_FALSE(box.isEmpty()) << row;
        // The box with a pixel of the row's ground around it: its edge (and tick) against that ground.
        const QImage drawn = shot.copy(box.adjusted(-2, -2, 2, 2));
        EXPECT_GE(looktest::TextContrast(drawn), 4.5) << "row " << row;
        EXPECT_GT(looktest::DrawnPixels(drawn), box.width() * 2) << "row " << row;
        for (const QImage& other : boxes)
            EXPECT_NE(other, drawn) << "row " << row << " looks like another state";
        boxes << drawn;
    }
    // The pictures keep the style's box: the same place as under the sheet without them.
    QString plain = sheet;
    plain.replace(QStringLiteral("QTreeView::indicator"), QStringLiteral("QTreeView::unused"));
    CheckTree before(plain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&before.console));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(before.Box(row), tree.Box(row)) << row;
}

} // namespace
