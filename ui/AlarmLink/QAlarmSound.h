#pragma once
// Speaks alarm texts through a speech back end that answers the two calls
// "IsHaveTTS()" and "SpeakText(LPCTSTR, LONG, LONG,LPCTSTR)"; the default back
// end is Qt's text-to-speech.
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>

namespace Wyn {

class IAlarmSpeech {
public:
    virtual ~IAlarmSpeech() = default;
    // 1 when speech is available.
    virtual int IsHaveTTS() = 0;
    // An empty text silences; repeat 2 says the text again until the next call, 1 once.
    virtual void SpeakText(const QString& text, long voice, long repeat, const QString& extra) = 0;
};

class QAlarmSound : public QWidget {
    Q_OBJECT
public:
    enum { TEXT_LIMIT = 1023 };
    // speech null: Qt's text-to-speech.
    explicit QAlarmSound(QWidget* parent, std::unique_ptr<IAlarmSpeech> speech = nullptr);
    ~QAlarmSound() override;

    void SpeakAlarmText(const QByteArray& text, bool repeat);
    void StopSpeak();

    // The text as spoken: control characters dropped, at most 1023 bytes of whole UTF-8 characters.
    static QString SpokenText(const QByteArray& text);

private:
    std::unique_ptr<IAlarmSpeech> m_speech;
};

} // namespace Wyn
