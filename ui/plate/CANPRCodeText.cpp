#include "ui/plate/CANPRCodeText.h"

#include <QObject>
#include <QSettings>
#include <QStringList>

#include "ui/plate/Utf8IniFormat.h"

namespace Wyn {

namespace {

const char* const kPlateColors[] = {QT_TRANSLATE_NOOP("QObject", "blue"), QT_TRANSLATE_NOOP("QObject", "yellow"),
                                    QT_TRANSLATE_NOOP("QObject", "white"), QT_TRANSLATE_NOOP("QObject", "black")};

const char* const kCarColors[] = {QT_TRANSLATE_NOOP("QObject", "white"),  QT_TRANSLATE_NOOP("QObject", "black"),
                                  QT_TRANSLATE_NOOP("QObject", "red"),    QT_TRANSLATE_NOOP("QObject", "yellow"),
                                  QT_TRANSLATE_NOOP("QObject", "gray"),   QT_TRANSLATE_NOOP("QObject", "blue"),
                                  QT_TRANSLATE_NOOP("QObject", "green"),  QT_TRANSLATE_NOOP("QObject", "orange"),
                                  QT_TRANSLATE_NOOP("QObject", "purple"), QT_TRANSLATE_NOOP("QObject", "cyan"),
                                  QT_TRANSLATE_NOOP("QObject", "pink"),   QT_TRANSLATE_NOOP("QObject", "brown")};

const char* const kBrands[] = {"UnRecognition", "Audi", "Honda",  "Buick",  "Volkswagen", "Toyota", "BMW",
                               "Peugeot",       "Ford", "Mazda",  "Nissan", "Hyundai",    "Suzuki", "Citroen",
                               "Benz",          "BYD",  "Geely",  "Lexus",  "Chevrolet",  "Chery",  "Kia",
                               "Charade",       "DF",   "Naveco", "SGMW",   "Jinbei"};

// Bit n; null: the bit has no text.
const char* const kViolations[] = {"Cross red light",
                                   "Incorrect road",
                                   "Online",
                                   "Over upper speed ",
                                   "Converse run",
                                   "Not driver road",
                                   "Over lower speed",
                                   nullptr,
                                   "Survey",
                                   "Turn left",
                                   "Turn right",
                                   "Turn back",
                                   "Parking",
                                   "Cross lane",
                                   "Over yellow line",
                                   "Traffic jam",
                                   "Traffic stay",
                                   "Yellow plate in lane",
                                   "vehicle in route",
                                   "Manual snap",
                                   "Vehicle In Bus Route",
                                   "Backing",
                                   "Run Yellow Light",
                                   "Parking Space Parking",
                                   "Parking Space No Parking",
                                   "CoveringPlate",
                                   "Parking On Yellow Box",
                                   "Throw",
                                   "Pedestrain"};

template <size_t N>
const char* Lookup(const char* const (&table)[N], int code)
{
    return code >= 0 && size_t(code) < N ? table[code] : nullptr;
}

} // namespace

CANPRCodeText::CANPRCodeText(const QString& fileName)
{
    m_settings = new QSettings(fileName, Utf8IniFormat());
    m_settings->setIniCodec("UTF-8");
    for (const QString& key : m_settings->allKeys())
        m_texts.insert(key, IniVariantToString(m_settings->value(key, QString())));
    delete m_settings;
    m_settings = nullptr;
}

CANPRCodeText::~CANPRCodeText() = default;

QString CANPRCodeText::GetValue(const QString& key, const QString& defaultText)
{
    const QString& text = m_texts[key];
    return text.isNull() ? defaultText : text;
}

QString CANPRCodeText::GetPlateColorText(int code)
{
    const char* text = Lookup(kPlateColors, code);
    return QObject::tr(text ? text : "other");
}

QString CANPRCodeText::GetCarColorText(int code)
{
    if (code == 100)
        return QObject::tr("other");
    const char* text = Lookup(kCarColors, code);
    return QObject::tr(text ? text : "unknown");
}

QString CANPRCodeText::GetCarBrandText(int code)
{
    const char* text = Lookup(kBrands, code);
    return QObject::tr(text ? text : "");
}

QString CANPRCodeText::GetViolationText(int mask)
{
    QString result;
    int count = 0;
    for (int bit = 0; bit <= 28; ++bit) {
        if (!(uint(mask) & (1u << bit)) || !kViolations[bit])
            continue;
        if (count++)
            result += QLatin1Char(',');
        result += QObject::tr(kViolations[bit]);
    }
    return count ? result : QObject::tr("None");
}

} // namespace Wyn
