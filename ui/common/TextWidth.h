#pragma once
// Widths a form gives that a text (a translation, a larger font) may need more of.
class QHeaderView;
class QLineEdit;
class QString;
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
    // Widens the sections of header that are narrower than their titles.
    static void FitSections(QHeaderView* header);
};

} // namespace Wyn
