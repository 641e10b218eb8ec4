#include "ui/common/TextWidth.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <functional>
#include <utility>

namespace Wyn {

namespace {

// Calls refit when what a widget's texts need may have changed: shown, restyled,
// a new font or a new language. A queued refit runs after the widget has handled
// the event (a new language sets its texts in its own handler).
class Refitter : public QObject {
public:
    Refitter(QWidget* w, std::function<void()> refit, bool queued)
        : QObject(w), m_widget(w), m_refit(std::move(refit)), m_queued(queued)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LanguageChange:
            if (watched != m_widget)
                break;
            if (m_queued)
                QMetaObject::invokeMethod(this, m_refit, Qt::QueuedConnection);
            else
                m_refit();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    std::function<void()> m_refit;
    bool m_queued;
};

// True when a section follows the header's width rather than a size of its own.
bool Stretched(const QHeaderView* header, int logical, int last)
{
    return header->sectionResizeMode(logical) == QHeaderView::Stretch ||
           (header->stretchLastSection() && logical == last);
}

// The width the widest item under parent needs in view, indented by indent.
int WidestItem(const QAbstractItemView* view, const QModelIndex& parent, int indent)
{
    const QAbstractItemModel* model = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    int widest = 0;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        widest = qMax(widest, indent + view->sizeHintForIndex(index).width());
        if (tree)
            widest = qMax(widest, WidestItem(view, index, indent + tree->indentation()));
    }
    return widest;
}

} // namespace

int TextWidth::FieldWidthFor(QLineEdit* field, const QString& text)
{
    field->ensurePolished();
    QStyleOptionFrame opt;
    opt.initFrom(field);
    opt.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field) : 0;
    const QMargins inner = field->textMargins();
    const QMargins margins = field->contentsMargins();
    // The field keeps two pixels on each side of its text, and two more of rounding.
    const int width = field->fontMetrics().horizontalAdvance(text) + 2 * 2 + 2 + inner.left() + inner.right() +
                      margins.left() + margins.right();
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(width, field->height()), field).width();
}

int TextWidth::ButtonWidthFor(QAbstractButton* button, const QStringList& texts)
{
    button->ensurePolished();
    const QString shown = button->text();
    int width = 0;
    for (const QString& text : texts) {
        button->setText(text);
        width = qMax(width, button->sizeHint().width());
    }
    button->setText(shown);
    return width;
}

void TextWidth::GrowToText(QWidget* w)
{
    w->ensurePolished();
    w->resize(qMax(w->width(), w->sizeHint().width()), w->height());
}

void TextWidth::AtLeast(QWidget* w, int width)
{
    if (!w)
        return;
    w->setMinimumWidth(width);
    w->setMaximumWidth(QWIDGETSIZE_MAX);
    QSizePolicy policy = w->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    w->setSizePolicy(policy);
    // Keeps the least width at what the text needs, once the sheet and font are known.
    w->installEventFilter(new Refitter(
        w,
        [w, width] {
            const int need = qMax(width, w->sizeHint().width());
            if (w->minimumWidth() != need)
                w->setMinimumWidth(need);
        },
        true));
}

void TextWidth::KeepSectionsReadable(QHeaderView* header)
{
    if (!header)
        return;
    header->installEventFilter(new Refitter(
        header, [header] { FitSections(header); }, false));
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header] { FitSections(header); });
    if (header->model()) {
        QPointer<QHeaderView> h(header);
        QObject::connect(header->model(), &QAbstractItemModel::headerDataChanged, header, [h] {
            if (h)
                FitSections(h);
        });
    }
    FitSections(header);
}

void TextWidth::ViewHoldsSections(QAbstractScrollArea* view, QHeaderView* header)
{
    if (!view || !header)
        return;
    auto refit = [view, header] {
        if (!header->model())
            return;
        const int last = header->logicalIndex(header->count() - 1);
        int sections = 0;
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical))
                continue;
            const int hint = header->sectionSizeHint(logical);
            // A stretched section follows the view's width: only its title's need counts.
            sections += Stretched(header, logical, last) ? hint : qMax(header->sectionSize(logical), hint);
        }
        const int need = sections + 2 * view->frameWidth();
        if (view->minimumWidth() != need)
            view->setMinimumWidth(need);
    };
    view->installEventFilter(new Refitter(view, refit, true));
    QObject::connect(header, &QHeaderView::sectionResized, view, [header, refit](int logical, int, int) {
        if (!Stretched(header, logical, header->logicalIndex(header->count() - 1)))
            refit();
    });
}

void TextWidth::FitSections(QHeaderView* header)
{
    if (!header || !header->model())
        return;
    // A stretched last section keeps the size given to it as its least.
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        if (header->sectionResizeMode(logical) != QHeaderView::Interactive &&
            header->sectionResizeMode(logical) != QHeaderView::Fixed)
            continue;
        const int need = header->sectionSizeHint(logical);
        if (header->sectionSize(logical) < need)
            header->resizeSection(logical, need);
    }
}

void TextWidth::FieldHolds(QLineEdit* field, const QString& text)
{
    if (!field)
        return;
    field->installEventFilter(new Refitter(
        field,
        [field, text] {
            const int need = FieldWidthFor(field, text);
            if (field->maximumWidth() < need)
                field->setMaximumWidth(need);
        },
        true));
}

void TextWidth::FitNameColumn(QTableView* view, int column)
{
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || column < 0 || column >= model->columnCount())
        return;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex cell = model->index(r, column);
        const QString text = cell.data().toString();
        if (cell.data(Qt::ToolTipRole).toString() != text)
            model->setData(cell, text, Qt::ToolTipRole);
    }
    QHeaderView* header = view->horizontalHeader();
    int wanted =
        qMax(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column), header->sectionSizeHint(column));
    if (view->isVisible()) {
        // The other sections keep their widths; a stretched last one keeps its title's.
        int others = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (c == column || header->isSectionHidden(c))
                continue;
            others += header->stretchLastSection() && c == model->columnCount() - 1 ? header->sectionSizeHint(c)
                                                                                    : header->sectionSize(c);
        }
        wanted = qMin(wanted, view->viewport()->width() - others);
    }
    if (wanted > header->sectionSize(column))
        header->resizeSection(column, wanted);
}

void TextWidth::ColumnHoldsCell(QTableView* view, const QModelIndex& cell)
{
    if (!view || !cell.isValid())
        return;
    view->ensurePolished();
    const int need = view->sizeHintForIndex(cell).width() + (view->showGrid() ? 1 : 0);
    if (view->columnWidth(cell.column()) < need)
        view->setColumnWidth(cell.column(), need);
}

void TextWidth::TipFollowsText(QComboBox* box)
{
    box->setToolTip(box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box, &QWidget::setToolTip);
}

void TextWidth::ViewHoldsItems(QAbstractItemView* view)
{
    if (!view || !view->model())
        return;
    auto refit = [view] {
        if (!view->model())
            return;
        view->ensurePolished();
        const auto* tree = qobject_cast<const QTreeView*>(view);
        const int indent = tree && tree->rootIsDecorated() ? tree->indentation() : 0;
        const int need = WidestItem(view, QModelIndex(), indent) + 2 * view->frameWidth() +
                         view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        if (view->minimumWidth() < need)
            view->setMinimumWidth(need);
    };
    // Once the sheet and font are known, the items are measured again.
    if (!view->property("holdsItems").toBool()) {
        view->setProperty("holdsItems", true);
        view->installEventFilter(new Refitter(view, refit, false));
    }
    refit();
}

} // namespace Wyn
