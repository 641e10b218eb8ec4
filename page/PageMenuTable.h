#pragma once
// The page's menu: one entry per module the control shows through
// UiMainCall(type, ""), and the entry a switchMenu value moves to.
#include <QtGlobal>

struct PageMenuEntry {
    int callType;
    const char* text; // English; translated in the context "PageMenu"
};

extern const PageMenuEntry kPageMenuEntries[];
extern const int kPageMenuEntryCount;

// The menu entry's call type for switchMenu(value), or -2 for a value the
// page does not know.
int MenuOfSwitch(int value);
