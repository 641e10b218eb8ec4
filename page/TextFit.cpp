#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {

// Rounding of font metrics and style margins.
const int kSlack = 1;
const int kMaxItems = 2000;

QString plain(QString text)
{
    // A mnemonic's '&' is not drawn; "&&" draws one.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

QString where(const QWidget* w)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        QString part = QString::fromLatin1(p->metaObject()->className());
        if (!p->objectName().isEmpty())
            part += QLatin1Char('#') + p->objectName();
        parts.prepend(part);
        if (p->isWindow() || parts.size() >= 4)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// The part of the widget's width its ancestors leave visible, in its own x.
int visibleRight(const QWidget* w)
{
    QRect r = w->rect();
    const QWidget* child = w;
    QPoint offset(0, 0);
    for (const QWidget* p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
        offset += child->pos();
        r &= p->rect().translated(-offset);
    }
    return r.isEmpty() ? 0 : r.right() + 1;
}

// An elided text that names its whole text in the tool tip.
bool elidedWithTip(const QString& shown, const QString& whole, const QString& tip)
{
    if (tip.isEmpty())
        return false;
    if (!whole.isEmpty() && whole != shown)
        return tip.contains(whole);
    QString head = shown;
    const int dots =
        head.indexOf(QChar(0x2026)) >= 0 ? head.indexOf(QChar(0x2026)) : head.indexOf(QLatin1String("..."));
    if (dots >= 0)
        head.truncate(dots);
    return !head.trimmed().isEmpty() && tip.contains(head.trimmed());
}

// Elided by the code that set it: "…" anywhere, or "..." inside the text.
bool looksElided(const QString& text)
{
    if (text.contains(QChar(0x2026)))
        return true;
    const int dots = text.indexOf(QLatin1String("..."));
    return dots >= 0 && dots + 3 < text.trimmed().size();
}

// A picture file that exists and decodes (answers kept: the same files come back in every window).
bool pictureLoads(const QString& file)
{
    static QHash<QString, bool> known;
    const QString path = file.startsWith(QLatin1Char(':')) ? file : QDir::current().absoluteFilePath(file);
    auto it = known.constFind(path);
    if (it != known.constEnd())
        return it.value();
    QImageReader reader(path);
    const bool loads = reader.canRead() && !reader.read().isNull();
    known.insert(path, loads);
    return loads;
}

// Whether the last part of a selector (its pseudo-states and sub-controls cut off) names w: by object
// name, by a class it is, or both. Attribute selectors, universal and empty ones are left out.
bool selects(const QString& selector, const QWidget* w)
{
    QString last = selector.trimmed();
    const int space = qMax(last.lastIndexOf(QLatin1Char(' ')), last.lastIndexOf(QLatin1Char('>')));
    if (space >= 0)
        last = last.mid(space + 1);
    const int colon = last.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        last.truncate(colon);
    if (last.isEmpty() || last.contains(QLatin1Char('[')) || last.contains(QLatin1Char('*')))
        return false;
    QString type = last;
    QString id;
    const int hash = last.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        type = last.left(hash);
        id = last.mid(hash + 1);
        if (id != w->objectName())
            return false;
    }
    bool exact = false;
    if (type.startsWith(QLatin1Char('.'))) {
        exact = true;
        type = type.mid(1);
    }
    if (type.isEmpty())
        return !id.isEmpty();
    type.replace(QLatin1String("--"), QLatin1String("::"));
    const QByteArray name = type.toLatin1();
    if (exact)
        return name == w->metaObject()->className();
    return w->inherits(name.constData());
}

// The picture files the style sheets in force (the widget's own, its ancestors', the application's) give
// the widget or its sub-controls, in any state.
QStringList sheetPictures(const QWidget* w)
{
    QStringList sheets;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty())
            sheets << p->styleSheet();
    if (!qApp->styleSheet().isEmpty())
        sheets << qApp->styleSheet();
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    QStringList pictures;
    for (QString sheet : sheets) {
        sheet.remove(comments);
        int at = 0;
        while (true) {
            const int open = sheet.indexOf(QLatin1Char('{'), at);
            const int close = open < 0 ? -1 : sheet.indexOf(QLatin1Char('}'), open);
            if (close < 0)
                break;
            const QString body = sheet.mid(open + 1, close - open - 1);
            const QStringList selectors = sheet.mid(at, open - at).split(QLatin1Char(','));
            at = close + 1;
            if (!body.contains(QLatin1String("url(")))
                continue;
            bool mine = false;
            for (const QString& selector : selectors)
                mine = mine || selects(selector, w);
            if (!mine)
                continue;
            for (auto m = url.globalMatch(body); m.hasNext();) {
                const QString file = m.next().captured(1).trimmed();
                if (!pictures.contains(file))
                    pictures << file;
            }
        }
    }
    return pictures;
}

class Walker {
public:
    QList<TextFit::Fault> faults;
    TextFit::Tips tips = TextFit::Tips::Pass;

    void walk(QWidget* w)
    {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return;
        check(w);
        for (QObject* o : w->children()) {
            if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow())
                walk(static_cast<QWidget*>(o));
        }
    }

private:
    void fault(const QString& kind, const QWidget* w, const QString& text, int need = 0, int room = 0)
    {
        faults.append({kind, where(w), text, need, room});
    }

    void key(const QWidget* w, const QString& text)
    {
        if (TextFit::IsTextKey(text))
            fault(QStringLiteral("key"), w, text);
    }

    // need against room, unless elided with the whole text in the tool tip.
    void fit(const QWidget* w, const QString& text, int need, int room, const QString& tip,
             const QString& whole = QString())
    {
        key(w, whole.isEmpty() ? text : whole);
        const bool cut = need > room + kSlack;
        if (!cut && !looksElided(text))
            return;
        if (!elidedWithTip(text, whole, tip))
            fault(QStringLiteral("cut"), w, cut && !whole.isEmpty() ? whole : text, need, room);
        else if (tips == TextFit::Tips::Find)
            fault(QStringLiteral("tipped"), w, text, need, room);
    }

    void check(QWidget* w)
    {
        if (w->isWindow())
            key(w, w->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(b);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            tabs(t);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            header(h);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            group(g);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            combo(c);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            edit(e);
        if (auto* v = qobject_cast<QAbstractItemView*>(w))
            items(v);
    }

    void label(QLabel* l)
    {
        const QString text = l->text();
        if (text.isEmpty())
            return;
        const bool rich =
            l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString shown = text;
        if (rich) {
            QTextDocument doc;
            doc.setHtml(text);
            shown = doc.toPlainText();
        }
        key(l, shown);
        if (rich)
            return;
        if (l->wordWrap()) {
            // Wrapped: cut when its lines need more height than it has.
            const int need = l->heightForWidth(l->width());
            if (need > l->height() + l->fontMetrics().height() / 2)
                fault(QStringLiteral("cut"), l, text, need, l->height());
            return;
        }
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        indent = qMax(indent, 0);
        const QRect cr = l->contentsRect();
        const int right = qMin(cr.right() + 1, visibleRight(l));
        const int room = right - cr.left() - 2 * l->margin() - indent;
        const int need = widest(l->fontMetrics(), l->buddy() ? plain(text) : text);
        fit(l, text, need, room, l->toolTip());
    }

    // A button without text shows its picture: drawn in one flat colour inside its border, the picture is
    // missing.
    void blank(QAbstractButton* b)
    {
        QImage shown = b->grab().toImage();
        if (shown.isNull())
            return;
        // A push or tool button's border is not its picture; a check box's empty box is its look.
        const int border = 3;
        const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        if (!box && shown.width() > 4 * border && shown.height() > 4 * border)
            shown = shown.copy(shown.rect().adjusted(border, border, -border, -border));
        const QRgb ground = shown.pixel(0, 0);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != ground)
                    return;
        fault(QStringLiteral("blank"), b, QString());
    }

    // A picture a style sheet or the icon gives the button that does not load: the button shows without it.
    bool missingPicture(QAbstractButton* b)
    {
        bool missing = false;
        for (const QString& file : sheetPictures(b))
            if (!pictureLoads(file)) {
                fault(QStringLiteral("blank"), b, file);
                missing = true;
            }
        const QIcon icon = b->icon();
        if (!icon.isNull() && icon.pixmap(b->iconSize()).isNull()) {
            fault(QStringLiteral("blank"), b, QStringLiteral("icon"));
            missing = true;
        }
        return missing;
    }

    // A text drawn in a wholly transparent colour is not shown: the button shows its picture alone.
    static bool unseenText(const QAbstractButton* b)
    {
        const QPalette& p = b->palette();
        return p.color(QPalette::ButtonText).alpha() == 0 && p.color(QPalette::WindowText).alpha() == 0;
    }

    void button(QAbstractButton* b)
    {
        if (missingPicture(b) && (b->text().isEmpty() || unseenText(b)))
            return;
        const QString text = b->text();
        if (text.isEmpty() || unseenText(b)) {
            blank(b);
            return;
        }
        int need = 0;
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(p);
            opt.features = p->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            if (p->menu())
                opt.features |= QStyleOptionButton::HasMenu;
            opt.icon = p->icon();
            opt.iconSize = p->iconSize();
            // The text itself is left out: styles give a button with text a width of their own.
            const QSize textSize = p->fontMetrics().size(Qt::TextShowMnemonic, text);
            int cw = textSize.width();
            int ch = textSize.height();
            if (!p->icon().isNull()) {
                cw += p->iconSize().width() + 4;
                ch = qMax(ch, p->iconSize().height());
            }
            need = p->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(cw, ch), p).width();
        } else {
            need = b->sizeHint().width();
        }
        const int room = qMin(b->width(), visibleRight(b));
        fit(b, text, need, room, b->toolTip());
    }

    void tabs(QTabBar* t)
    {
        if (t->shape() != QTabBar::RoundedNorth && t->shape() != QTabBar::RoundedSouth &&
            t->shape() != QTabBar::TriangularNorth && t->shape() != QTabBar::TriangularSouth)
            return;
        const int hspace = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            const QRect r = t->tabRect(i);
            if (!t->isTabVisible(i) || !r.intersects(t->rect()))
                continue;
            const QString text = t->tabText(i);
            if (text.isEmpty())
                continue;
            int need = t->fontMetrics().size(Qt::TextShowMnemonic, text).width() + hspace;
            if (!t->tabIcon(i).isNull())
                need += t->iconSize().width() + 4;
            for (auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
                if (QWidget* extra = t->tabButton(i, side))
                    need += extra->width();
            }
            fit(t, text, need, r.width(), t->tabToolTip(i));
        }
    }

    void header(QHeaderView* h)
    {
        if (h->orientation() != Qt::Horizontal || !h->model())
            return;
        for (int v = 0; v < h->count(); ++v) {
            const int section = h->logicalIndex(v);
            if (h->isSectionHidden(section) || h->sectionSize(section) <= 0)
                continue;
            const int at = h->sectionViewportPosition(section);
            if (at + h->sectionSize(section) <= 0 || at >= h->viewport()->width())
                continue;
            const QString text = h->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(h);
            opt.section = section;
            opt.text = text;
            opt.orientation = Qt::Horizontal;
            const QVariant font = h->model()->headerData(section, Qt::Horizontal, Qt::FontRole);
            if (font.canConvert<QFont>())
                opt.fontMetrics = QFontMetrics(qvariant_cast<QFont>(font));
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == section)
                opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
            const int need = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
            const QString tip = h->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
            fit(h, text, need, h->sectionSize(section), tip);
        }
    }

    void group(QGroupBox* g)
    {
        const QString text = g->title();
        if (text.isEmpty())
            return;
        int need = g->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 8;
        if (g->isCheckable())
            need += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
        fit(g, text, need, qMin(g->width(), visibleRight(g)), g->toolTip());
    }

    void combo(QComboBox* c)
    {
        for (int i = 0; i < c->count(); ++i)
            key(c, c->itemText(i));
        if (c->isEditable() || c->currentText().isEmpty())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = false;
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        opt.currentIcon = c->itemIcon(c->currentIndex());
        opt.iconSize = c->iconSize();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        int need = c->fontMetrics().horizontalAdvance(c->currentText());
        if (!opt.currentIcon.isNull())
            need += c->iconSize().width() + 4;
        const int room = qMin(field.right() + 1, visibleRight(c)) - field.left();
        fit(c, c->currentText(), need, room, c->toolTip());
    }

    void edit(QLineEdit* e)
    {
        const bool placeholder = e->text().isEmpty();
        const QString text = placeholder ? e->placeholderText() : e->text();
        if (text.isEmpty() || e->echoMode() != QLineEdit::Normal)
            return;
        key(e, text);
        // An edited text scrolls under the operator's cursor; a shown one (read only or disabled) and a
        // placeholder must fit.
        const bool editable = e->hasFocus() || (!e->isReadOnly() && e->isEnabled());
        if (!placeholder && editable && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        r.adjust(m.left() + 2, 0, -m.right() - 2, 0);
        const int room = qMin(r.right() + 1, visibleRight(e)) - r.left();
        const QWidget* owner = qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ? e->parentWidget() : e;
        fit(owner, text, e->fontMetrics().horizontalAdvance(text), room, owner->toolTip());
    }

    void items(QAbstractItemView* v)
    {
        QAbstractItemModel* model = v->model();
        if (!model)
            return;
        QWidget* port = v->viewport();
        const bool tree = qobject_cast<QTreeView*>(v) != nullptr;
        const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        const QSize icon = v->iconSize().isValid()
                               ? v->iconSize()
                               : QSize(v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v),
                                       v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v));
        const int check = v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 4;
        QScrollBar* bar = v->horizontalScrollBar();
        const int sideways =
            v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : bar->maximum() - bar->value();
        QSet<QModelIndex> seen;
        // Elided items by what they show: two of them alike can not be told apart, tool tips or not.
        QHash<QString, QString> elided;
        for (int y = 1; y < port->height() && seen.size() < kMaxItems; y += 4) {
            for (int x = 1; x < port->width() && seen.size() < kMaxItems; x += 16) {
                const QModelIndex index = v->indexAt(QPoint(x, y));
                if (!index.isValid() || seen.contains(index))
                    continue;
                seen.insert(index);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QRect r = v->visualRect(index);
                if (r.width() <= 0)
                    continue;
                QFontMetrics fm = v->fontMetrics();
                const QVariant font = index.data(Qt::FontRole);
                if (font.canConvert<QFont>())
                    fm = QFontMetrics(qvariant_cast<QFont>(font));
                int need = widest(fm, text) + margin;
                // A picture smaller than the view's icon size is drawn at its own size.
                const QVariant picture = index.data(Qt::DecorationRole);
                if (picture.canConvert<QIcon>() && !qvariant_cast<QIcon>(picture).isNull())
                    need += qvariant_cast<QIcon>(picture).actualSize(icon).width() + 4;
                else if (!picture.isNull())
                    need += icon.width() + 4;
                if (!index.data(Qt::CheckStateRole).isNull())
                    need += check;
                // A tree's names end where its horizontal scroll bar can bring the panel's edge; a table's
                // columns, and a tree's columns after its names, scroll into view.
                const int right =
                    tree && index.column() == 0 ? qMin(r.right() + 1, port->width() + sideways) : r.right() + 1;
                const QString tip = index.data(Qt::ToolTipRole).toString();
                const int before = faults.size();
                fit(v, text, need, right - r.left(), tip, text);
                if (need > right - r.left() + kSlack && v->textElideMode() != Qt::ElideNone) {
                    const QString shown =
                        fm.elidedText(text, v->textElideMode(), right - r.left() - (need - widest(fm, text)));
                    const auto other = elided.constFind(shown);
                    if (other != elided.constEnd() && other.value() != text)
                        fault(QStringLiteral("alike"), v, text + QStringLiteral(" / ") + other.value());
                    elided.insert(shown, text);
                }
                for (int i = before; i < faults.size(); ++i)
                    faults[i].where += QStringLiteral("[%1,%2]").arg(index.row()).arg(index.column());
            }
        }
    }
};

} // namespace

QString TextFit::Fault::Line() const
{
    if (kind != QLatin1String("cut") && kind != QLatin1String("tipped"))
        return QStringLiteral("%1 %2 \"%3\"").arg(kind, where, text);
    return QStringLiteral("%1 %2 \"%3\" needs %4 has %5").arg(kind, where, text).arg(need).arg(room);
}

QList<TextFit::Fault> TextFit::CheckShownWindows(Tips tips)
{
    QList<Fault> all;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->inherits("QToolTip") && !w->inherits("QTipLabel"))
            all += Check(w, tips);
    }
    return all;
}

QList<TextFit::Fault> TextFit::Check(QWidget* widget, Tips tips)
{
    Walker walker;
    walker.tips = tips;
    if (widget)
        walker.walk(widget);
    return walker.faults;
}

bool TextFit::IsTextKey(const QString& text)
{
    static const QRegularExpression keyed(QStringLiteral("(^|[^A-Za-z0-9])(STR|IDS|tooltip|TOOLTIP)_[A-Za-z0-9_]+"));
    static const QRegularExpression caps(
        QStringLiteral("(^|[^A-Za-z0-9_])([A-Z][A-Z0-9]+(_[A-Z0-9]+){2,})($|[^A-Za-z0-9_])"));
    if (keyed.match(text).hasMatch())
        return true;
    // Capitals joined by '_' in three words or more; parts of figures only (a time in a file
    // name) are not words.
    static const QRegularExpression letter(QStringLiteral("[A-Z]"));
    for (auto it = caps.globalMatch(text); it.hasNext();) {
        const QStringList parts = it.next().captured(2).split(QLatin1Char('_'));
        int words = 0;
        for (const QString& part : parts)
            words += part.contains(letter);
        if (words >= 3)
            return true;
    }
    return false;
}
