// Texts, percentages and results that the login step machine reports.
#include <gtest/gtest.h>

#include <string>

#include "components/Login/LoginStatusText.h"

namespace {

TEST(LoginStatusText, TableOfStepsAndCodes)
{
    struct Case {
        int step, code;
        const char* text;
        int percent, result;
    } cases[] = {
        {0, 5, "NULL", 0, -1},
        {1, 0, "Login OK", 20, 0},
        {2, 0, "Login OK", 40, 0},
        {2, 1, "Login Fail - Unknow", 20, -1},
        {1, 2, "ReLogin", 0, -1},
        {2, 3, "Login Fail - Net Close", 20, -1},
        {2, 4, "Login Fail - Invalid Username", 20, -1},
        {2, 5, "Login Fail - Invalid Password", 20, -1},
        {2, 6, "Login Fail - User Locked", 20, -1},
        {2, 7, "Login Fail - User Exist", 20, -1},
        {1, 8, "Timeout", 0, -1},
        {2, 17, "Login Fail - Update Client Version", 20, -1},
        {2, 22, "Login Fail - Not within validity", 20, -1},
        {2, 23, "Login Fail - Invalid MAC address", 20, -1},
        {3, 0, "Init DeviceInfo OK", 60, 0},
        {3, 8, "Timeout", 40, -1},
        {3, 10, "Init DeviceInfo Fail - Unknow", 40, -1},
        {3, 18, "Initing DeviceInfo", 40, 0},
        {4, 0, "Get Fav XML OK", 80, 0},
        {4, 11, "Get Fav XML Fail - Unknow", 80, -1},
        {5, 0, "Init AlarmCtrl OK", 100, 0},
        {5, 12, "Init AlarmCtrl Fail - Unknow", 100, -1},
        {5, 8, "Timeout", 80, -1},
        {6, 3, "Client Init OK", 100, 0},
        {7, 0, "Timeout", 0, -1},
    };
    for (const Case& c : cases) {
        Wyn::LoginStatusReport r{};
        ASSERT_TRUE(Wyn::LoginStatusOf(c.step, c.code, &r)) << c.step << "/" << c.code;
        EXPECT_EQ(std::string(c.text), r.text) << c.step << "/" << c.code;
        EXPECT_EQ(c.percent, r.percent) << c.step << "/" << c.code;
        EXPECT_EQ(c.result, r.result) << c.step << "/" << c.code;
    }
    // Pairs outside the table tell nobody.
    for (auto pair : {std::make_pair(3, 3), std::make_pair(4, 10), std::make_pair(2, 18), std::make_pair(5, 1)}) {
        Wyn::LoginStatusReport r{};
        EXPECT_FALSE(Wyn::LoginStatusOf(pair.first, pair.second, &r)) << pair.first << "/" << pair.second;
    }
}

TEST(LoginStatusText, ResultsMapToStatusCodes)
{
    const int table[][2] = {{3, 3},       {4, 2},        {63, 4},       {64, 5},      {1000424, 5}, {1000426, 6},
                            {1000427, 7}, {1000441, 22}, {1000442, 23}, {1000531, 4}, {0, 1},       {999, 1}};
    for (const auto& row : table)
        EXPECT_EQ(row[1], Wyn::LoginCodeOfResult(row[0])) << row[0];
}

} // namespace
