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

const char* const kBrands[] = {QT_TRANSLATE_NOOP("QObject", "UnRecognition"),
                               QT_TRANSLATE_NOOP("QObject", "Audi"),
                               QT_TRANSLATE_NOOP("QObject", "Honda"),
                               QT_TRANSLATE_NOOP("QObject", "Buick"),
                               QT_TRANSLATE_NOOP("QObject", "Volkswagen"),
                               QT_TRANSLATE_NOOP("QObject", "Toyota"),
                               QT_TRANSLATE_NOOP("QObject", "BMW"),
                               QT_TRANSLATE_NOOP("QObject", "Peugeot"),
                               QT_TRANSLATE_NOOP("QObject", "Ford"),
                               QT_TRANSLATE_NOOP("QObject", "Mazda"),
                               QT_TRANSLATE_NOOP("QObject", "Nissan"),
                               QT_TRANSLATE_NOOP("QObject", "Hyundai"),
                               QT_TRANSLATE_NOOP("QObject", "Suzuki"),
                               QT_TRANSLATE_NOOP("QObject", "Citroen"),
                               QT_TRANSLATE_NOOP("QObject", "Benz"),
                               QT_TRANSLATE_NOOP("QObject", "BYD"),
                               QT_TRANSLATE_NOOP("QObject", "Geely"),
                               QT_TRANSLATE_NOOP("QObject", "Lexus"),
                               QT_TRANSLATE_NOOP("QObject", "Chevrolet"),
                               QT_TRANSLATE_NOOP("QObject", "Chery"),
                               QT_TRANSLATE_NOOP("QObject", "Kia"),
                               QT_TRANSLATE_NOOP("QObject", "Charade"),
                               QT_TRANSLATE_NOOP("QObject", "DF"),
                               QT_TRANSLATE_NOOP("QObject", "Naveco"),
                               QT_TRANSLATE_NOOP("QObject", "SGMW"),
                               QT_TRANSLATE_NOOP("QObject", "Jinbei")};

// Bit n; null: the bit has no text.
const char* const kViolations[] = {QT_TRANSLATE_NOOP("QObject", "Cross red light"),
                                   QT_TRANSLATE_NOOP("QObject", "Incorrect road"),
                                   QT_TRANSLATE_NOOP("QObject", "Online"),
                                   QT_TRANSLATE_NOOP("QObject", "Over upper speed "),
                                   QT_TRANSLATE_NOOP("QObject", "Converse run"),
                                   QT_TRANSLATE_NOOP("QObject", "Not driver road"),
                                   QT_TRANSLATE_NOOP("QObject", "Over lower speed"),
                                   nullptr,
                                   QT_TRANSLATE_NOOP("QObject", "Survey"),
                                   QT_TRANSLATE_NOOP("QObject", "Turn left"),
                                   QT_TRANSLATE_NOOP("QObject", "Turn right"),
                                   QT_TRANSLATE_NOOP("QObject", "Turn back"),
                                   QT_TRANSLATE_NOOP("QObject", "Parking"),
                                   QT_TRANSLATE_NOOP("QObject", "Cross lane"),
                                   QT_TRANSLATE_NOOP("QObject", "Over yellow line"),
                                   QT_TRANSLATE_NOOP("QObject", "Traffic jam"),
                                   QT_TRANSLATE_NOOP("QObject", "Traffic stay"),
                                   QT_TRANSLATE_NOOP("QObject", "Yellow plate in lane"),
                                   QT_TRANSLATE_NOOP("QObject", "vehicle in route"),
                                   QT_TRANSLATE_NOOP("QObject", "Manual snap"),
                                   QT_TRANSLATE_NOOP("QObject", "Vehicle In Bus Route"),
                                   QT_TRANSLATE_NOOP("QObject", "Backing"),
                                   QT_TRANSLATE_NOOP("QObject", "Run Yellow Light"),
                                   QT_TRANSLATE_NOOP("QObject", "Parking Space Parking"),
                                   QT_TRANSLATE_NOOP("QObject", "Parking Space No Parking"),
                                   QT_TRANSLATE_NOOP("QObject", "CoveringPlate"),
                                   QT_TRANSLATE_NOOP("QObject", "Parking On Yellow Box"),
                                   QT_TRANSLATE_NOOP("QObject", "Throw"),
                                   QT_TRANSLATE_NOOP("QObject", "Pedestrain")};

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
