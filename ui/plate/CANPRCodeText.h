#pragma once
// Texts of a car record's codes and the plate regions of "AscriptionOfCar.ini".
#include <QMap>
#include <QString>

class QSettings;

namespace Wyn {

class CANPRCodeText {
public:
    explicit CANPRCodeText(const QString& fileName);
    ~CANPRCodeText();
    CANPRCodeText(const CANPRCodeText&) = delete;
    CANPRCodeText& operator=(const CANPRCodeText&) = delete;

    // The text for the key, or the default when it is absent or null.
    QString GetValue(const QString& key, const QString& defaultText);
    QString GetPlateColorText(int code);
    QString GetCarColorText(int code);
    QString GetCarBrandText(int code);
    // The texts of the set bits joined with ",", or "None".
    QString GetViolationText(int mask);

private:
    QSettings* m_settings = nullptr;
    QMap<QString, QString> m_texts;
};

} // namespace Wyn
