#include "PageHost.h"

#include <unistd.h>

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QStringList>
#include <QThread>
#include <cstdio>

#include "PageCall.h"
#include "PageMenu.h"
#include "PageWindow.h"
#include "TextFit.h"

namespace {

void printLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

} // namespace

PageHost::PageHost(QAxFactory* factory, QObject* control, bool quitAtEnd)
    : m_factory(factory), m_control(control), m_quitAtEnd(quitAtEnd)
{
    m_cookie = m_factory->advise(m_control, this);
    if (m_cookie <= 0)
        fprintf(stderr, "tolva-page: the control gives no events (%d)\n", m_cookie);
}

PageHost::~PageHost()
{
    if (m_cookie > 0)
        m_factory->unadvise(m_control, m_cookie);
}

void PageHost::OnEvent(const QString& name, const QVariantList& args)
{
    QStringList parts;
    for (const QVariant& a : args)
        parts << FormatPageValue(a);
    printLine(QStringLiteral("event %1(%2)").arg(name, parts.join(QStringLiteral(", "))));
    if (m_window)
        m_window->OnPageEvent(name, args);
}

// Double-clicks the first item of a visible tree whose text starts with the text, as the operator would.
// The first visible tree view holding an item that starts with text, and the item.
static QTreeView* FindTreeItem(const QString& text, QModelIndex* item)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* view = qobject_cast<QTreeView*>(w);
        if (!view || !view->isVisible() || !view->model())
            continue;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                           Qt::MatchStartsWith | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            *item = found.first();
            return view;
        }
    }
    return nullptr;
}

bool PageHost::LocateItem(const QString& text)
{
    QModelIndex item;
    QTreeView* view = FindTreeItem(text, &item);
    if (!view)
        return false;
    view->scrollTo(item);
    const QRect r = view->visualRect(item);
    const QPoint at = view->viewport()->mapToGlobal(r.topLeft());
    printLine(QStringLiteral("item %1 %2 %3 %4 %5").arg(text).arg(at.x()).arg(at.y()).arg(r.width()).arg(r.height()));
    return true;
}

bool PageHost::LocateButton(const QString& text)
{
    // Buttons by text or object name; sliders, text fields and combo boxes by object name.
    // "OUTER/NAME" takes the one named NAME inside a widget named OUTER.
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    const QString outer = slash > 0 ? text.left(slash) : QString();
    const QString name = slash > 0 ? text.mid(slash + 1) : text;
    auto inside = [&outer](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p->objectName() == outer)
                return true;
        return false;
    };
    auto named = [&](QWidget* w) {
        if (!w->isVisible() || (!outer.isEmpty() && !inside(w)))
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text() == name || button->objectName() == name;
        return (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) &&
               w->objectName() == name;
    };
    // The window the operator works in (a modal dialog, else the active window) first:
    // a dialog's "m_btnOk" before one of the module under it.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!named(w))
            continue;
        if (!found)
            found = w;
        if (front && w->window() == front) {
            found = w;
            break;
        }
    }
    if (found) {
        const QPoint at = found->mapToGlobal(QPoint(0, 0));
        printLine(QStringLiteral("button %1 %2 %3 %4 %5")
                      .arg(text)
                      .arg(at.x())
                      .arg(at.y())
                      .arg(found->width())
                      .arg(found->height()));
        return true;
    }
    for (QWidget* w : QApplication::allWidgets()) {
        auto* tabs = qobject_cast<QTabBar*>(w);
        if (!tabs || !tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) != text)
                continue;
            const QRect r = tabs->tabRect(i);
            const QPoint at = tabs->mapToGlobal(r.topLeft());
            printLine(QStringLiteral("button %1 %2 %3 %4 %5")
                          .arg(text)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(r.width())
                          .arg(r.height()));
            return true;
        }
    }
    return false;
}

bool PageHost::DoubleClickItem(const QString& text)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* view = qobject_cast<QTreeView*>(w);
        if (!view || !view->isVisible() || !view->model())
            continue;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                           Qt::MatchStartsWith | Qt::MatchRecursive);
        if (found.isEmpty())
            continue;
        const QModelIndex item = found.first();
        view->scrollTo(item);
        view->setCurrentIndex(item);
        emit view->doubleClicked(item);
        // As a real double click does, it opens or closes an item with children.
        if (view->expandsOnDoubleClick() && view->model()->hasChildren(item))
            view->setExpanded(item, !view->isExpanded(item));
        return true;
    }
    return false;
}

void PageHost::PrintToolTip()
{
    if (!QToolTip::isVisible()) {
        printLine(QStringLiteral("tooltip"));
        return;
    }
    QString text = QToolTip::text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" / ")).replace(QLatin1Char('\n'), QLatin1String(" / "));
    printLine(QStringLiteral("tooltip %1").arg(text));
}

void PageHost::PrintLabel(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->isVisible() && label->objectName() == name) {
            printLine(QStringLiteral("label %1 %2").arg(name, label->text()));
            return;
        }
    }
    printLine(QStringLiteral("label %1").arg(name));
}

void PageHost::PrintTables()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* table = qobject_cast<QTableView*>(w);
        if (!table || !table->isVisible() || !table->model())
            continue;
        const QAbstractItemModel* model = table->model();
        printLine(
            QStringLiteral("table %1 %2 %3").arg(table->objectName()).arg(model->rowCount()).arg(model->columnCount()));
        for (int r = 0; r < model->rowCount() && r < 200; ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells
                    << model->index(r, c).data(Qt::DisplayRole).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
            printLine(QStringLiteral("row %1: %2").arg(r).arg(cells.join(QStringLiteral(" | "))));
        }
    }
}

void PageHost::PrintTabs()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* tabs = qobject_cast<QTabBar*>(w);
        if (!tabs || !tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect r = tabs->tabRect(i);
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i) || !r.intersects(tabs->rect()))
                continue;
            const QPoint at = tabs->mapToGlobal(r.topLeft());
            printLine(QStringLiteral("tab %1 %2 %3 %4 %5")
                          .arg(at.x())
                          .arg(at.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(tabs->tabText(i)));
        }
    }
}

void PageHost::PrintWindows()
{
    // The shown top-level windows but the page itself, menus and tool tips: where they
    // lie, their screen's available area, whether the window manager frames them and
    // whether a title widget of the skin heads them.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == m_window || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
            w->windowType() == Qt::SplashScreen || w->objectName() == QLatin1String("ProgressPanel"))
            continue;
        const QRect g = w->frameGeometry();
        const QScreen* screen = w->screen();
        const QRect avail = screen ? screen->availableGeometry() : QRect();
        const bool frameless = w->windowFlags().testFlag(Qt::FramelessWindowHint);
        bool title = false;
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (child->isVisible() && child->objectName().contains(QLatin1String("title"), Qt::CaseInsensitive) &&
                child->mapTo(w, QPoint(0, 0)).y() < 40) {
                title = true;
                break;
            }
        }
        printLine(QStringLiteral("window %1 %2 %3 %4 screen %5 %6 %7 %8 frame %9 title %10 %11 %12")
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height())
                      .arg(avail.x())
                      .arg(avail.y())
                      .arg(avail.width())
                      .arg(avail.height())
                      .arg(frameless ? 0 : 1)
                      .arg(title ? 1 : 0)
                      .arg(QLatin1String(w->metaObject()->className()))
                      .arg(w->objectName()));
    }
    printLine(QStringLiteral("windows"));
}

int PageHost::Call(const QString& method, const QVariantList& args)
{
    QVariant result;
    const int rc = m_factory->invoke(m_control, method, args, &result);
    if (rc != AX_OK) {
        const char* why = rc == AX_E_UNKNOWNNAME     ? "unknown method"
                          : rc == AX_E_BADPARAMCOUNT ? "wrong number of arguments"
                          : rc == AX_E_TYPEMISMATCH  ? "argument of the wrong type"
                                                     : "call failed";
        fprintf(stderr, "tolva-page: %s: %s\n", qPrintable(method), why);
        printLine(QStringLiteral("return %1 error %2").arg(method).arg(rc));
        return rc;
    }
    if (m_window && method == QLatin1String("UiMainCall") && !args.isEmpty())
        m_window->NoteModuleShown(args.first().toInt());
    if (result.isValid())
        printLine(QStringLiteral("return %1 %2").arg(method, result.toString()));
    else
        printLine(QStringLiteral("return %1").arg(method));
    return rc;
}

void PageHost::HandleLine(const QString& raw)
{
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    if (line == QLatin1String("quit")) {
        QCoreApplication::quit();
        return;
    }
    if (line.startsWith(QLatin1String("wait "))) {
        bool ok = false;
        const int ms = line.mid(5).trimmed().toInt(&ok);
        if (!ok || ms < 0 || ms > 600000) {
            fprintf(stderr, "tolva-page: wait takes milliseconds from 0 to 600000\n");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return;
    }
    if (line.startsWith(QLatin1String("dblclick-item "))) {
        const QString text = line.mid(14).trimmed();
        if (!DoubleClickItem(text))
            fprintf(stderr, "tolva-page: no visible tree item \"%s\"\n", qPrintable(text));
        return;
    }
    if (line.startsWith(QLatin1String("locate-item "))) {
        const QString text = line.mid(12).trimmed();
        if (!LocateItem(text))
            fprintf(stderr, "tolva-page: no visible tree item \"%s\"\n", qPrintable(text));
        return;
    }
    if (line.startsWith(QLatin1String("locate-button "))) {
        const QString text = line.mid(14).trimmed();
        if (!LocateButton(text))
            fprintf(stderr, "tolva-page: no visible button \"%s\"\n", qPrintable(text));
        return;
    }
    if (line == QLatin1String("tooltip")) {
        PrintToolTip();
        return;
    }
    if (line.startsWith(QLatin1String("label-text "))) {
        PrintLabel(line.mid(11).trimmed());
        return;
    }
    if (line == QLatin1String("table-rows")) {
        PrintTables();
        return;
    }
    if (line == QLatin1String("tabs")) {
        PrintTabs();
        return;
    }
    if (line == QLatin1String("windows")) {
        PrintWindows();
        return;
    }
    if (line == QLatin1String("text-fit") || line == QLatin1String("text-fit tipped")) {
        // "tipped" also finds the texts cut or elided that only their tool tips show whole.
        const QList<TextFit::Fault> faults = TextFit::CheckShownWindows(
            line.endsWith(QLatin1String("tipped")) ? TextFit::Tips::Find : TextFit::Tips::Pass);
        for (const TextFit::Fault& f : faults)
            printLine(f.Line());
        printLine(QStringLiteral("text-fit %1").arg(faults.size()));
        return;
    }
    if (line == QLatin1String("marked")) {
        printLine(QStringLiteral("marked %1").arg(m_window ? m_window->Menu()->Marked() : -1));
        return;
    }
    if (line == QLatin1String("menu") || line.startsWith(QLatin1String("menu "))) {
        const QString text = line.mid(4).trimmed();
        QString error = QStringLiteral("menu takes the English text of an entry");
        if (text.isEmpty() || !m_window || !m_window->ClickMenu(text, &error))
            fprintf(stderr, "tolva-page: %s\n", qPrintable(error));
        return;
    }
    if (line == QLatin1String("screenshot") || line.startsWith(QLatin1String("screenshot "))) {
        const QString path = line.mid(10).trimmed();
        QString error = QStringLiteral("screenshot takes a file name");
        if (path.isEmpty() || !m_window || !m_window->SaveScreenshot(path, &error))
            fprintf(stderr, "tolva-page: %s\n", qPrintable(error));
        else
            printLine(QStringLiteral("screenshot %1").arg(path));
        return;
    }
    PageCall call;
    QString error;
    if (!ParsePageCall(line, &call, &error)) {
        fprintf(stderr, "tolva-page: %s\n", qPrintable(error));
        printLine(QStringLiteral("return error %1").arg(int(AX_E_INVALIDARG)));
        return;
    }
    Call(call.method, call.args);
}

void PageHost::StartReading()
{
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PageHost::readInput);
}

void PageHost::readInput()
{
    // Lines may run nested event loops (wait, modal windows): no reading meanwhile.
    m_notifier->setEnabled(false);
    char buf[4096];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof(buf));
    const bool atEnd = n <= 0;
    if (!atEnd)
        m_pending.append(buf, int(n));
    int nl;
    while ((nl = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(nl);
        m_pending.remove(0, nl + 1);
        HandleLine(QString::fromUtf8(line));
    }
    if (m_pending.size() > 1 << 20) {
        fprintf(stderr, "tolva-page: input line longer than 1 MiB dropped\n");
        m_pending.clear();
    }
    if (atEnd)
        endOfInput();
    else
        m_notifier->setEnabled(true);
}

void PageHost::endOfInput()
{
    if (!m_pending.isEmpty()) {
        HandleLine(QString::fromUtf8(m_pending));
        m_pending.clear();
    }
    if (m_quitAtEnd)
        QCoreApplication::quit();
}
