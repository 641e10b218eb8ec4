// Header sections that must show their titles whole: the check mark and picture
// sections of the check-box header, and the sections a readable header widens.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "KitTestEnv.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/TextWidth.h"

using Wyn::QCheckBoxHeader;
using Wyn::TextWidth;

namespace {

QStandardItemModel* Titled(const QStringList& titles, QObject* parent)
{
    auto* model = new QStandardItemModel(0, titles.size(), parent);
    model->setHorizontalHeaderLabels(titles);
    return model;
}

// The check mark (section 0) stands at the left of its section and the picture (1 to 3) at the right: a title
// keeps clear of it, on both sides when it is centred.
TEST(CheckBoxHeader, SectionsWithAMarkKeepItsRoomBesideTheirTitles)
{
    struct Case {
        int section;
        Qt::Alignment alignment;
        int room; // pixels beyond a plain header's section
    } const cases[] = {
        {0, Qt::AlignCenter, 2 * 16}, {0, Qt::AlignLeft | Qt::AlignVCenter, 16},
        {2, Qt::AlignCenter, 2 * 20}, {3, Qt::AlignLeft | Qt::AlignVCenter, 20},
        {5, Qt::AlignCenter, 0},
    };
    const QStringList titles = {QStringLiteral("Sequence"), QStringLiteral("BeginTime"), QStringLiteral("EndTime"),
                                QStringLiteral("Length"),   QStringLiteral("State"),     QStringLiteral("Channel name"),
                                QStringLiteral("Operation")};
    for (const Case& c : cases) {
        QTableView table;
        QStandardItemModel* model = Titled(titles, &table);
        model->setHeaderData(c.section, Qt::Horizontal, int(c.alignment), Qt::TextAlignmentRole);
        auto* marked = new QCheckBoxHeader(Qt::Horizontal, &table);
        table.setHorizontalHeader(marked);
        table.setModel(model);
        QHeaderView plain(Qt::Horizontal);
        plain.setModel(model);
        EXPECT_EQ(plain.sectionSizeHint(c.section) + c.room, marked->sectionSizeHint(c.section))
            << "section " << c.section << " alignment " << int(c.alignment);
    }
}

// Sections narrower than their titles widen, the stretched last one too; wide enough ones keep their width.
TEST(TextWidthSections, ReadableHeaderWidensEverySectionItsTitleDoesNotFit)
{
    QTableView table;
    table.resize(240, 120);
    table.setModel(Titled({QStringLiteral("No."), QStringLiteral("Channel name of the camera"),
                           QStringLiteral("Alarm Describe of the operator")},
                          &table));
    QHeaderView* header = table.horizontalHeader();
    header->setStretchLastSection(true);
    table.setColumnWidth(0, 120);
    table.setColumnWidth(1, 40);
    table.setColumnWidth(2, 40);
    table.show();
    TextWidth::KeepSectionsReadable(header);
    EXPECT_EQ(120, header->sectionSize(0));
    for (int section : {1, 2})
        EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << "section " << section;
}

} // namespace
