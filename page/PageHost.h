#pragma once
// Stands where the browser and the page stand: holds the control, prints its
// events and passes page calls to it.
#include <QObject>
#include <QString>

#include "axserver/QAxFactory.h"

class PageWindow;
class QSocketNotifier;

class PageHost : public QObject, public IAxEventSink {
    Q_OBJECT
public:
    PageHost(QAxFactory* factory, QObject* control, bool quitAtEnd);
    ~PageHost() override;

    void OnEvent(const QString& name, const QVariantList& args) override;
    // Calls a method of the control and prints "return METHOD VALUE".
    int Call(const QString& method, const QVariantList& args);
    void HandleLine(const QString& line);
    void StartReading();
    // The operator's window: it hears every event and takes the menu and
    // screenshot lines.
    void SetWindow(PageWindow* window) { m_window = window; }
    bool DoubleClickItem(const QString& text);
    // Prints "item TEXT X Y W H": where the item lies on the screen, scrolled into view.
    bool LocateItem(const QString& text);
    // Prints "button TEXT X Y W H" for the first visible button or tab with that text, or
    // button with that object name.
    bool LocateButton(const QString& text);
    // Prints "tooltip TEXT", the tool tip shown (line breaks as " / "), or "tooltip" alone.
    void PrintToolTip();
    // "label NAME TEXT" for the first visible label of that object name, "label NAME" for none.
    void PrintLabel(const QString& name);
    // Prints "table NAME ROWS COLUMNS", then "row N: CELL | CELL ..." for the first 200 rows,
    // of every visible table.
    void PrintTables();
    // Prints "tab X Y W H TEXT" for every enabled tab of every visible tab bar.
    void PrintTabs();
    void PrintWindows();

private slots:
    void readInput();

private:
    void endOfInput();

    QAxFactory* m_factory;
    QObject* m_control;
    bool m_quitAtEnd;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_pending;
    int m_cookie = 0;
    PageWindow* m_window = nullptr;
};
