// The alarm condition window: skipped alarm types and the processing states.
#include <gtest/gtest.h>

#include "ui/common/QZVComboBox.h"
#include "ui/query/QueryCond.h"
#include "ui/query/qqueryalarmcondwnd.h"

using namespace Wyn;

TEST(AlarmCondWnd, SkippedTypes)
{
    for (int type : {8, 321, 325, 327, 400, 571, 573, 580, 583, 1001})
        EXPECT_TRUE(qqueryalarmcondwnd::IsSkippedType(type)) << type;
    for (int type : {1, 7, 9, 320, 326, 572, 574, 579, 584, 1000})
        EXPECT_FALSE(qqueryalarmcondwnd::IsSkippedType(type)) << type;
}

TEST(AlarmCondWnd, ProcessingStatesFillTheRecord)
{
    qqueryalarmcondwnd wnd;
    for (int i = 0; i < wnd.AlarmTypeBox()->count(); ++i)
        EXPECT_FALSE(qqueryalarmcondwnd::IsSkippedType(wnd.AlarmTypeBox()->itemData(i).toInt()));
    const struct {
        int row;
        int64_t state;
    } rows[] = {{0, -1}, {1, 16}, {2, 2}, {3, 1}, {4, 4}, {5, 8}};
    ASSERT_EQ(6, wnd.DealWithBox()->count());
    for (const auto& r : rows) {
        wnd.DealWithBox()->setCurrentIndex(r.row);
        QueryAlarmCond cond;
        ASSERT_EQ(0, wnd.GetQueryCondition(&cond));
        EXPECT_EQ(r.state, cond.nDealState) << r.row;
        EXPECT_EQ(1, cond.nFixed);
        EXPECT_EQ(QUERY_COND_ALARM, cond.nKind);
    }
    EXPECT_EQ("All", wnd.DealWithBox()->itemText(0));
    EXPECT_EQ("ingored", wnd.DealWithBox()->itemText(5));
    QueryRecordCond other;
    EXPECT_EQ(-1, wnd.GetQueryCondition(&other));
}
