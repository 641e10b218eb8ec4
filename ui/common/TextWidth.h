#pragma once
// Widths a form gives that a text (a translation, a larger font) may need more of.
class QAbstractButton;
class QAbstractItemView;
class QAbstractScrollArea;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QModelIndex;
class QString;
class QStringList;
class QTableView;
class QWidget;

namespace Wyn {

class TextWidth {
public:
    // The form's width of w becomes its least: w takes what its text needs when that is more, from its
    // first show and at each change of style, font or language.
    static void AtLeast(QWidget* w, int width);
    // Every shown section of header stays at least as wide as its title needs, now and whenever the
    // header's style, font or titles change.
    static void KeepSectionsReadable(QHeaderView* header);
    // field may grow as wide as it must be to show text whole (its widest value), from its first
    // show and at each change of style, font or language.
    static void FieldHolds(QLineEdit* field, const QString& text);
    // view (whose horizontal header is header) is at least as wide as its shown sections, each at the
    // width its title needs, so that no title is cut or scrolled out of sight.
    static void ViewHoldsSections(QAbstractScrollArea* view, QHeaderView* header);
    // The width field takes to show text whole under its style sheet and font.
    static int FieldWidthFor(QLineEdit* field, const QString& text);
    // The widest button takes to show any of texts whole under its sheet and font (its own text stays).
    static int ButtonWidthFor(QAbstractButton* button, const QStringList& texts);
    // A widget placed by its geometry grows, never shrinks, to the width its text needs under its sheet.
    static void GrowToText(QWidget* w);
    // Widens the sections of header that are narrower than their titles.
    static void FitSections(QHeaderView* header);
    // The names of column in view: the column takes the width its widest name needs (no more than the
    // view leaves beside its other sections once shown, and never less than it has), and each name
    // carries its whole text as tool tip for when it is cut.
    static void FitNameColumn(QTableView* view, int column);
    // The column of cell in view widens, never narrows, to show the cell whole beside the grid line.
    static void ColumnHoldsCell(QTableView* view, const QModelIndex& cell);
    // A box of fixed width carries its current text as tool tip, for when the text is cut.
    static void TipFollowsText(QComboBox* box);
    // view (a tree or a list) is at least as wide as its widest item needs at its depth, beside the
    // view's frame and scroll bar, so that every name shows whole; called again when its items change.
    static void ViewHoldsItems(QAbstractItemView* view);
};

} // namespace Wyn
