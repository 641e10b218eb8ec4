#pragma once
// One time section of a day: begin and end in seconds since midnight, and a task (-1 none).
#include <QList>

struct TimeSection {
    int begin = 0;
    int end = 0;
    int taskId = -1;
};

typedef QList<TimeSection> TimeSectionList;
