// The shipped translation files against the texts of the sources: lupdate reads
// every translatable text of the console and the page, and each one needs its
// Chinese text (and each text key its English one) in resources/Language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The folders whose texts the operator can see.
const char* const kSourceFolders[] = {"control", "page", "ui",       "components", "devcfg",    "model",
                                      "hub",     "sdk",  "platform", "protocol",   "transport", "streamparser"};

// Texts whose Chinese is the text itself: makers' names, codes, paths and formats.
const char* const kKeptAsTheyAre[] = {
    "Corvane",         "Hik",           "Signalway", "Honeywell", "Shike",      "Guanghui",   "EBNew",
    "Yingjia",         "Bosch",         "Neatech",   "Lonbon",    "Spon",       "HuaSan",     "XinC",
    "LiYuan",          "PaiErGao",      "guest",     "/Picture/", "/Record/",   "/Download/", "yyyy-MM-dd hh:mm:ss",
    "sizemin-sizemax", "CharacterFont", "SMART_IPC", "SMART_NVR", "TolvaOcxQt", "%1",         "%1-%2"};

// Words the sources misspell or run together; the English an operator reads never has them.
const char* const kNotEnglish[] = {
    "reslove",      "suggestted",    "ingored",     "binded",       "aline",         "keyborad",   "statup",
    "privew",       "strat",         "cance",       "bite",         "unknow",        "unkown",     "donot",
    "playbacking",  "temprature",    "unavaliable", "chanel",       "shcheme",       "favourate",  "direcrtory",
    "reasson",      "paramete",      "pedestrain",  "foucus",       "lenth",         "resean",     "continu",
    "operaorting",  "longler",       "finnace",     "revserved",    "heigh",         "vedio",      "discribe",
    "dection",      "sigle",         "loacl",       "grafic",       "eventt",        "ararm",      "cacel",
    "sattus",       "alarmmanager",  "gopage",      "savetask",     "facerecognize", "openvideo",  "onekeyset",
    "dealwith",     "dbclick",       "alarmsource", "alarmlist",    "querylist",     "alarmout",   "alarmtype",
    "poweroff",     "peacedisaster", "elsecase",    "multisnaping", "smartwnd",      "onlineuser", "soundtalk",
    "soundtalking", "undownloaded",  "kakou",       "proj",         "wnd",           "wnds",       "chnl",
    "rec",          "pic",           "dev",         "btn",          "btns",          "dep"};

// Why a text is not plain English ("" when it is): an identifier in CamelCase or with an
// underscore, a known misspelling or run-together word, or a range the code never filled in.
// Codes in capitals ("NVR", "G711a", "IVS_FR") are plain; a text that names a settings file
// may quote that file's keys.
QString NotPlainEnglish(const QString& text)
{
    static const QRegularExpression camel(QStringLiteral("[a-z][A-Z]|[A-Z]{2,}[a-z]{2,}"));
    static const QRegularExpression token(QStringLiteral("[A-Za-z0-9_]+"));
    static const QRegularExpression small(QStringLiteral("[a-z]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    static const QRegularExpression range(QStringLiteral("[a-z]*min-[a-z]*max"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression settingsFile(QStringLiteral("\\w\\.ini\\b"));
    static QSet<QString> misspelt;
    if (misspelt.isEmpty())
        for (const char* w : kNotEnglish)
            misspelt.insert(QString::fromLatin1(w));
    if (text.contains(range))
        return QStringLiteral("raw placeholder");
    const bool quotesKeys = text.contains(settingsFile);
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QString t = it.next().captured(0);
        if (!quotesKeys && t.contains(camel))
            return QStringLiteral("identifier ") + t;
        if (t.contains(QLatin1Char('_')) && t.contains(small))
            return QStringLiteral("identifier ") + t;
    }
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (w != w.toUpper() && misspelt.contains(w.toLower()))
            return QStringLiteral("misspelt ") + w;
    }
    return QString();
}

// The login's step texts (context "WynData"): the page prints them as its "progress" lines,
// which its callers read as they stand; they are left as the control gives them.
bool IsLoginStep(const QString& context, const QString& source)
{
    static const QRegularExpression step(
        QStringLiteral("^(Login |Init|Get |Loading |ReLogin$|Client Init|component |Timeout$)"));
    return context == QLatin1String("WynData") && source.contains(step);
}

// The PTZ's operation-log texts ("Ptz ..."), and the keys of the device configuration
// tool's command line ("DevIP:" ... " DevType:"): the server keeps the first in its log
// and the tool reads the second, as they are.
bool IsOperationLogText(const QString& source)
{
    static const QStringList toolKeys = {QStringLiteral("DevIP:"), QStringLiteral(" DevPort:"),
                                         QStringLiteral(" UserName:"), QStringLiteral(" Password:"),
                                         QStringLiteral(" DevType:")};
    return source.startsWith(QLatin1String("Ptz ")) || toolKeys.contains(source);
}

struct Entry {
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QString file; // the .ts file, or the source file lupdate found the text in
};
using Key = QPair<QString, QString>; // context, source
using Catalogue = QMap<Key, Entry>;

QString SourceDir()
{
    return QString::fromLocal8Bit(qgetenv("TOLVA_SOURCE_DIR"));
}

// Reads one .ts file; `locationFile` takes the first <location> of each message.
void ReadTs(const QString& path, Catalogue& into, bool locationFile, QStringList& duplicates)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                if (into.contains({context, source}))
                    duplicates << context + QStringLiteral(" / ") + source;
                into.insert({context, source}, entry);
            }
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) {
            source.clear();
            entry = Entry{QString(), QString(), locationFile ? QString() : QFileInfo(path).fileName()};
        } else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("location") && locationFile && entry.file.isEmpty())
            entry.file = QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') +
                                         xml.attributes().value(QLatin1String("filename")).toString());
        else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
}

Catalogue ReadFolder(const QString& language, QStringList& duplicates)
{
    Catalogue all;
    const QDir dir(SourceDir() + QStringLiteral("/resources/Language/Language_") + language);
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    EXPECT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString& f : files)
        ReadTs(dir.filePath(f), all, false, duplicates);
    return all;
}

// lupdate over the sources, as a developer runs it.
Catalogue Scanned()
{
    QTemporaryDir work;
    EXPECT_TRUE(work.isValid());
    const QString ts = work.filePath(QStringLiteral("sources_zh.ts"));
    QStringList args{QStringLiteral("-I"), SourceDir(), QStringLiteral("-locations"), QStringLiteral("absolute")};
    for (const char* folder : kSourceFolders)
        args << SourceDir() + QLatin1Char('/') + QLatin1String(folder);
    args << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TOLVA_LUPDATE), args);
    EXPECT_TRUE(lupdate.waitForFinished(240000));
    EXPECT_EQ(0, lupdate.exitCode()) << lupdate.readAllStandardError().toStdString();
    Catalogue scanned;
    QStringList ignored;
    ReadTs(ts, scanned, true, ignored);
    return scanned;
}

bool HasChinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// Text keys shown through a translation: STR_..., tooltip_..., the servers' return codes.
bool IsTextKey(const QString& source)
{
    static const QRegularExpression key(
        QStringLiteral("^(STR_[A-Z0-9_]+|tooltip_[A-Za-z0-9_]+|PAVO_RET_[A-Z0-9_]+|SERVER_RET_[A-Z0-9_]+)$"));
    return key.match(source).hasMatch();
}

// The %1, %2 ... and %d, %s of a text, in order of number.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("%(\\d+|d|s)"));
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// A text of words the operator reads: three letters or more, the last two small ("Close", "Pic", not "NVR" or
// "G711a").
bool HasEnglishWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]{2,}"));
    return text.contains(word);
}

std::string Listed(const QStringList& lines)
{
    return QStringLiteral("%1 texts:\n  ").arg(lines.size()).toStdString() +
           lines.mid(0, 60).join(QStringLiteral("\n  ")).toStdString();
}

class Catalogues : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scanned = new Catalogue(Scanned());
        QStringList zhDuplicates, enDuplicates;
        zh = new Catalogue(ReadFolder(QStringLiteral("zh"), zhDuplicates));
        en = new Catalogue(ReadFolder(QStringLiteral("en"), enDuplicates));
        duplicates = new QStringList(zhDuplicates + enDuplicates);
    }
    static void TearDownTestSuite()
    {
        delete scanned;
        delete zh;
        delete en;
        delete duplicates;
    }
    static Catalogue* scanned;
    static Catalogue* zh;
    static Catalogue* en;
    static QStringList* duplicates;
};
Catalogue* Catalogues::scanned = nullptr;
Catalogue* Catalogues::zh = nullptr;
Catalogue* Catalogues::en = nullptr;
QStringList* Catalogues::duplicates = nullptr;

TEST_F(Catalogues, EveryTextOfTheSourcesHasAFinishedChineseText)
{
    ASSERT_GT(scanned->size(), 0);
    QStringList missing;
    for (auto it = scanned->cbegin(); it != scanned->cend(); ++it) {
        const auto found = zh->constFind(it.key());
        if (found == zh->cend() || !found->type.isEmpty() || found->translation.isEmpty())
            missing << it.key().first + QStringLiteral(" / ") + it.key().second;
    }
    EXPECT_TRUE(missing.isEmpty()) << Listed(missing);
}

TEST_F(Catalogues, NoEntryIsUnfinishedVanishedOrTwice)
{
    QStringList bad;
    for (const Catalogue* c : {zh, en})
        for (auto it = c->cbegin(); it != c->cend(); ++it) {
            if (!it->type.isEmpty())
                bad << it->file + QStringLiteral(": ") + it->type + QStringLiteral(": ") + it.key().second;
            else if (!scanned->contains(it.key()))
                bad << it->file + QStringLiteral(": not in the sources: ") + it.key().first + QStringLiteral(" / ") +
                           it.key().second;
        }
    EXPECT_TRUE(bad.isEmpty()) << Listed(bad);
    EXPECT_TRUE(duplicates->isEmpty()) << Listed(*duplicates);
}

// The page loads only its own file before the login: the form's and the menu's texts live there.
TEST_F(Catalogues, ThePageTextsAreInThePageFile)
{
    const QString page = QDir::cleanPath(SourceDir() + QStringLiteral("/page/"));
    QStringList elsewhere;
    int pageTexts = 0;
    for (auto it = scanned->cbegin(); it != scanned->cend(); ++it) {
        if (!it->file.startsWith(page))
            continue;
        ++pageTexts;
        for (const QString& language : {QStringLiteral("zh"), QStringLiteral("en")}) {
            const Catalogue* c = language == QLatin1String("zh") ? zh : en;
            const auto found = c->constFind(it.key());
            if (found != c->cend() && found->file != QStringLiteral("TolvaPage_%1.ts").arg(language))
                elsewhere << found->file + QStringLiteral(": ") + it.key().second;
            if (language == QLatin1String("zh") && found == c->cend())
                elsewhere << QStringLiteral("none: ") + it.key().second;
        }
    }
    EXPECT_GT(pageTexts, 20);
    EXPECT_TRUE(elsewhere.isEmpty()) << Listed(elsewhere);
}

TEST_F(Catalogues, ChineseTextsAreChineseAndKeepTheirPlaceholders)
{
    QSet<QString> kept;
    for (const char* k : kKeptAsTheyAre)
        kept.insert(QString::fromUtf8(k));
    QStringList bad;
    for (auto it = zh->cbegin(); it != zh->cend(); ++it) {
        const QString& source = it.key().second;
        const QString& text = it->translation;
        // A key's placeholders are those of its English text, and so are those of a text
        // without any whose English gives the place markers the code fills.
        const auto english = en->constFind(it.key());
        const bool filled =
            english != en->cend() && Placeholders(source).isEmpty() && !Placeholders(english->translation).isEmpty();
        const QString& model = (IsTextKey(source) || filled) && english != en->cend() ? english->translation : source;
        if (Placeholders(model) != Placeholders(text))
            bad << QStringLiteral("placeholders differ: ") + source + QStringLiteral(" -> ") + text;
        if (text.contains(QLatin1String("TODO"), Qt::CaseInsensitive))
            bad << QStringLiteral("placeholder text: ") + source;
        if (!HasChinese(text) && !text.trimmed().isEmpty() && !kept.contains(source) && HasEnglishWords(text))
            bad << QStringLiteral("not Chinese: ") + it.key().first + QStringLiteral(" / ") + source +
                       QStringLiteral(" -> ") + text;
    }
    EXPECT_TRUE(bad.isEmpty()) << Listed(bad);
}

// A key is never shown as it stands, and a text written in Chinese in the sources has its English.
TEST_F(Catalogues, EveryTextKeyAndChineseSourceHasItsEnglishAndChineseText)
{
    QStringList bad;
    int keys = 0;
    for (auto it = scanned->cbegin(); it != scanned->cend(); ++it) {
        const QString& source = it.key().second;
        const bool key = IsTextKey(source);
        keys += key ? 1 : 0;
        if (!key && !HasChinese(source))
            continue;
        const auto english = en->constFind(it.key());
        if (english == en->cend() || english->translation.isEmpty() || english->translation == source ||
            HasChinese(english->translation) || IsTextKey(english->translation))
            bad << QStringLiteral("en: ") + it.key().first + QStringLiteral(" / ") + source;
        const auto chinese = zh->constFind(it.key());
        // Letters such as the fisheye's "N" and "S" stay as they are.
        if (key &&
            (chinese == zh->cend() || IsTextKey(chinese->translation) ||
             (!HasChinese(chinese->translation) && (HasEnglishWords(chinese->translation) || english == en->cend() ||
                                                    chinese->translation != english->translation))))
            bad << QStringLiteral("zh: ") + it.key().first + QStringLiteral(" / ") + source;
    }
    EXPECT_GT(keys, 100);
    EXPECT_TRUE(bad.isEmpty()) << Listed(bad);
}

TEST(PlainEnglish, TellsIdentifiersMisspellingsAndRawRangesFromEnglish)
{
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"Lock state", true},
        {"Alarm output channel", true},
        {"(%1-%2 ms)", true},
        {"NVR", true},
        {"G711a", true},
        {"IVS_FR", true},
        {"Up left", true},
        {"Warning: AllowPlainPassword is on in Localcfg.ini", true},
        {"LockState", false},
        {"OSDEnable", false},
        {"3DSit", false},
        {"QRealPlayWnd", false},
        {"TVwall", false},
        {"tooltip_close", false},
        {"min-maxms", false},
        {"(sizemin-sizemax)", false},
        {"Reslove", false},
        {"No video binded", false},
        {"sampling bite", false},
        {"alarmmanager", false},
        {"You haven't choose a alarmsource!", false},
        {"gopage", false},
        {"REC", true},
        {"Open little Pic", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.plain, NotPlainEnglish(QString::fromUtf8(c.text)).isEmpty()) << c.text;
}

// Every text the console shows reads as English in the en console: where the source is an
// identifier, a misspelling or a raw range (or a label in small letters) the en file gives
// its English, and no English in the en files is itself such a text. Makers' names, codes,
// paths and formats stay as they are, and so do the login's step texts and the operation log's.
TEST_F(Catalogues, TheEnglishConsoleShowsPlainEnglish)
{
    QSet<QString> kept;
    for (const char* k : kKeptAsTheyAre)
        kept.insert(QString::fromUtf8(k));
    static const QRegularExpression smallFirst(QStringLiteral("^\\s*[a-z]"));
    QStringList bad;
    for (auto it = scanned->cbegin(); it != scanned->cend(); ++it) {
        const QString& source = it.key().second;
        const QString where = it.key().first + QStringLiteral(" / ") + source;
        const auto english = en->constFind(it.key());
        // A kept text is left as it stands, but a range the code fills is never kept raw.
        const bool keep = (kept.contains(source) && !source.contains(QLatin1String("min-"))) ||
                          IsLoginStep(it.key().first, source) || IsOperationLogText(source);
        if (english != en->cend()) {
            const QString why = NotPlainEnglish(english->translation);
            if (!why.isEmpty() && !keep)
                bad << QStringLiteral("en entry: ") + why + QStringLiteral(": ") + where + QStringLiteral(" -> ") +
                           english->translation;
            else if (english->translation.trimmed().isEmpty() && !source.trimmed().isEmpty())
                bad << QStringLiteral("en entry empty: ") + where;
            continue;
        }
        if (keep || IsTextKey(source))
            continue;
        const QString why = NotPlainEnglish(source);
        if (!why.isEmpty())
            bad << QStringLiteral("no en entry: ") + why + QStringLiteral(": ") + where;
        else if (source.contains(smallFirst))
            bad << QStringLiteral("no en entry: label in small letters: ") + where;
    }
    EXPECT_TRUE(bad.isEmpty()) << Listed(bad);
}

} // namespace
