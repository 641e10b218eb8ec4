#pragma once
// Finds the texts of the shown windows that the operator cannot read whole:
// a label, button, tab, header section, group title, combo box or list item
// whose text is wider than the room its widget gives it (unless it is elided
// with the whole text in the tool tip), elided items of a view that read
// alike, id-like text keys shown raw, buttons without text whose picture
// does not draw, and buttons whose picture file does not load.
#include <QString>
#include <QStringList>

class QWidget;

class TextFit {
public:
    struct Fault {
        QString kind;  // "cut", "key", "alike" (two elided items of one view that show the same),
                       // "tipped" (cut or elided with the whole text in the tool tip; asked for only) or
                       // "blank" (a button without text drawn in one flat colour, or a button whose
                       // picture, a style-sheet image or its icon, does not load: text names the file)
        QString where; // the widget's class and object names up to its window
        QString text;
        int need = 0; // pixels the text needs (cut only)
        int room = 0; // pixels the widget gives it (cut only)
        QString Line() const;
    };

    // Whether a text cut or elided with its whole text in the tool tip is let pass or found as "tipped".
    enum class Tips { Pass, Find };
    // Every fault of the visible widgets of every shown window.
    static QList<Fault> CheckShownWindows(Tips tips = Tips::Pass);
    // Every fault of widget and its visible children.
    static QList<Fault> Check(QWidget* widget, Tips tips = Tips::Pass);
    // True when text reads like a text key rather than a text ("STR_...", "tooltip_...").
    static bool IsTextKey(const QString& text);
};
