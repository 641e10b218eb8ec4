#include "PageMenuTable.h"

#include <QCoreApplication>

const PageMenuEntry kPageMenuEntries[] = {
    {0, QT_TRANSLATE_NOOP("PageMenu", "Live view")},
    {1, QT_TRANSLATE_NOOP("PageMenu", "Playback")},
    {2, QT_TRANSLATE_NOOP("PageMenu", "Plates")},
    {3, QT_TRANSLATE_NOOP("PageMenu", "Map")},
    {4, QT_TRANSLATE_NOOP("PageMenu", "Tasks")},
    {5, QT_TRANSLATE_NOOP("PageMenu", "Alarm schemes")},
    {6, QT_TRANSLATE_NOOP("PageMenu", "Alarm centre")},
    {7, QT_TRANSLATE_NOOP("PageMenu", "TV wall")},
    {8, QT_TRANSLATE_NOOP("PageMenu", "Talk")},
    {9, QT_TRANSLATE_NOOP("PageMenu", "Behaviour analysis")},
    {10, QT_TRANSLATE_NOOP("PageMenu", "Face recognition")},
    {11, QT_TRANSLATE_NOOP("PageMenu", "Tracking")},
    {12, QT_TRANSLATE_NOOP("PageMenu", "People count")},
    {14, QT_TRANSLATE_NOOP("PageMenu", "Local resources")},
    {16, QT_TRANSLATE_NOOP("PageMenu", "Settings")},
};
const int kPageMenuEntryCount = int(sizeof(kPageMenuEntries) / sizeof(kPageMenuEntries[0]));

int MenuOfSwitch(int value)
{
    switch (value) {
    case -1: // the console is ready: live view first
    case 0: return 0;
    case 2: return 2;
    case 3: return 3;
    case 6: return 6;
    default: return -2;
    }
}
