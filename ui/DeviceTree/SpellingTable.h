#pragma once
// The spellings of characters, read once from "Pylist.py" in the current directory,
// and the matching of typed Latin letters against labels.
#include <QList>
#include <QString>
#include <QStringList>

namespace Wyn {

typedef QList<QStringList> LabelList;

class SpellingTable {
public:
    // Loads DefaultPath() once; a missing file leaves the table empty.
    static void LoadSpellingTable();
    // "Pylist.py" in the current directory; its tokens are in the local 8-bit code page.
    static QString DefaultPath();
    // Loads from a given file when the table is still empty (tests).
    static void LoadFile(const QString& path);
    static QStringList InitialsOf(const QString& character);
    static QStringList SpellingsOf(const QString& character);
    static LabelList GetItemInitials(const QString& label);
    static LabelList GetItemSpellings(const QString& label);
    // True when, from some entry on, consecutive entries each give the next piece of key.
    static bool MatchSpellings(const LabelList& list, const QString& key, int start);
    // Whether a label matches a search text as the tree search does.
    static bool LabelMatches(const QString& label, const QString& sn, const QString& text);
};

} // namespace Wyn
