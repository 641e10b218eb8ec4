#include "TextWidth.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QWidget>

namespace Wyn {

namespace {

// Refits a header's sections when what its titles need may have changed.
class SectionKeeper : public QObject {
public:
    explicit SectionKeeper(QHeaderView* header) : QObject(header), m_header(header) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LanguageChange:
            if (watched == m_header)
                TextWidth::FitSections(m_header);
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHeaderView* m_header;
};

// Keeps a widget's least width at what its text needs, once its sheet and font are known.
class WidthKeeper : public QObject {
public:
    WidthKeeper(QWidget* w, int width) : QObject(w), m_widget(w), m_width(width) {}

    void Fit() const
    {
        const int need = qMax(m_width, m_widget->sizeHint().width());
        if (m_widget->minimumWidth() != need)
            m_widget->setMinimumWidth(need);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LanguageChange:
            // After the widget has handled it: a new language sets its texts in its own handler.
            if (watched == m_widget)
                QMetaObject::invokeMethod(
                    this, [this] { Fit(); }, Qt::QueuedConnection);
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    int m_width;
};

} // namespace

void TextWidth::AtLeast(QWidget* w, int width)
{
    if (!w)
        return;
    w->setMinimumWidth(width);
    w->setMaximumWidth(QWIDGETSIZE_MAX);
    QSizePolicy policy = w->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    w->setSizePolicy(policy);
    w->installEventFilter(new WidthKeeper(w, width));
}

void TextWidth::KeepSectionsReadable(QHeaderView* header)
{
    if (!header)
        return;
    header->installEventFilter(new SectionKeeper(header));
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

void TextWidth::FitSections(QHeaderView* header)
{
    if (!header || !header->model())
        return;
    const int last = header->logicalIndex(header->count() - 1);
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || (header->stretchLastSection() && logical == last))
            continue;
        if (header->sectionResizeMode(logical) != QHeaderView::Interactive &&
            header->sectionResizeMode(logical) != QHeaderView::Fixed)
            continue;
        const int need = header->sectionSizeHint(logical);
        if (header->sectionSize(logical) < need)
            header->resizeSection(logical, need);
    }
}

} // namespace Wyn
