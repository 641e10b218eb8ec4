#include "ui/DeviceTree/SpellingTable.h"

#include <QDir>
#include <QHash>
#include <cstdio>
#include <map>

namespace Wyn {

namespace {

std::map<QString, QStringList>& Table()
{
    static std::map<QString, QStringList> table;
    return table;
}

QHash<QString, LabelList>& InitialsCache()
{
    static QHash<QString, LabelList> cache;
    return cache;
}

QHash<QString, LabelList>& SpellingsCache()
{
    static QHash<QString, LabelList> cache;
    return cache;
}

LabelList Split(const QString& label, QStringList (*of)(const QString&), QHash<QString, LabelList>& cache)
{
    auto hit = cache.constFind(label);
    if (hit != cache.constEnd())
        return hit.value();
    LabelList out;
    for (const QChar c : label) {
        QStringList alternatives = of(QString(c));
        if (alternatives.isEmpty())
            alternatives << QString(c);
        out.append(alternatives);
    }
    if (!label.isEmpty())
        cache.insert(label, out);
    return out;
}

} // namespace

void SpellingTable::LoadSpellingTable()
{
    LoadFile(DefaultPath());
}

QString SpellingTable::DefaultPath()
{
    return QDir::currentPath() + QStringLiteral("/Pylist.py");
}

void SpellingTable::LoadFile(const QString& path)
{
    if (!Table().empty())
        return;
    FILE* f = std::fopen(path.toUtf8().constData(), "r");
    if (!f)
        return;
    char key[20];
    char value[100];
    while (std::fscanf(f, "%19s %99s", key, value) == 2) {
        const QStringList spellings = QString::fromLocal8Bit(value).split(QLatin1Char(','));
        if (!spellings.isEmpty() && !(spellings.size() == 1 && spellings.first().isEmpty()))
            Table().emplace(QString::fromLocal8Bit(key), spellings);
    }
    std::fclose(f);
}

// The character's spellings, or their first letters, each once in table order.
static QStringList Distinct(const QString& character, bool initials)
{
    QStringList out;
    auto it = character.isEmpty() ? Table().end() : Table().find(character);
    if (it == Table().end())
        return out;
    for (const QString& s : it->second) {
        if (initials && s.isEmpty())
            continue;
        const QString piece = initials ? s.left(1) : s;
        if (!out.contains(piece))
            out << piece;
    }
    return out;
}

QStringList SpellingTable::InitialsOf(const QString& character)
{
    return Distinct(character, true);
}

QStringList SpellingTable::SpellingsOf(const QString& character)
{
    return Distinct(character, false);
}

LabelList SpellingTable::GetItemInitials(const QString& label)
{
    return Split(label, &InitialsOf, InitialsCache());
}

LabelList SpellingTable::GetItemSpellings(const QString& label)
{
    return Split(label, &SpellingsOf, SpellingsCache());
}

bool SpellingTable::MatchSpellings(const LabelList& list, const QString& key, int start)
{
    if (list.isEmpty() || key.isEmpty())
        return false;
    // Each start index in turn, as the retry from start + 1 does.
    for (int s = start < 0 ? 0 : start; s < list.size(); ++s) {
        int pos = 0;
        for (int i = s; i < list.size() && pos < key.size(); ++i) {
            if (list.at(i).isEmpty())
                break;
            int taken = -1;
            for (const QString& alt : list.at(i)) {
                if (!alt.isEmpty() && key.midRef(pos).startsWith(alt)) {
                    taken = alt.size();
                    break;
                }
            }
            if (taken < 0)
                break;
            pos += taken;
        }
        if (pos >= key.size())
            return true;
    }
    return false;
}

bool SpellingTable::LabelMatches(const QString& label, const QString& sn, const QString& text)
{
    return label.contains(text, Qt::CaseInsensitive) || MatchSpellings(GetItemInitials(label), text, 0) ||
           MatchSpellings(GetItemSpellings(label), text, 0) || sn.compare(text, Qt::CaseInsensitive) == 0;
}

} // namespace Wyn
