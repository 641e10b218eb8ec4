#include "ui/AlarmLink/QAlarmSound.h"

#include <QTextToSpeech>

namespace Wyn {

namespace {
// Qt's text-to-speech, with the flite engine when it is installed.
class QtSpeech : public IAlarmSpeech {
public:
    QtSpeech()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        m_tts.reset(engines.contains(QStringLiteral("flite")) ? new QTextToSpeech(QStringLiteral("flite"))
                                                              : new QTextToSpeech());
        QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready && m_repeat && !m_text.isEmpty())
                m_tts->say(m_text);
        });
    }
    int IsHaveTTS() override { return m_tts->state() == QTextToSpeech::BackendError ? 0 : 1; }
    void SpeakText(const QString& text, long, long repeat, const QString&) override
    {
        m_text = text;
        m_repeat = repeat == 2;
        m_tts->stop();
        if (!text.isEmpty())
            m_tts->say(text);
    }

private:
    std::unique_ptr<QTextToSpeech> m_tts;
    QString m_text;
    bool m_repeat = false;
};
} // namespace

QAlarmSound::QAlarmSound(QWidget* parent, std::unique_ptr<IAlarmSpeech> speech)
    : QWidget(parent), m_speech(speech ? std::move(speech) : std::unique_ptr<IAlarmSpeech>(new QtSpeech))
{
    setObjectName(QStringLiteral("QAlarmSound"));
    resize(400, 300);
    setWindowTitle(tr("QAlarmSound"));
}

QAlarmSound::~QAlarmSound() = default;

QString QAlarmSound::SpokenText(const QByteArray& text)
{
    const QString decoded = QString::fromUtf8(text);
    QString out;
    int bytes = 0;
    for (int i = 0; i < decoded.size(); ++i) {
        QString one(decoded[i]);
        if (decoded[i].isHighSurrogate() && i + 1 < decoded.size())
            one += decoded[++i];
        if (one.size() == 1 && one[0].category() == QChar::Other_Control)
            continue;
        const int n = one.toUtf8().size();
        if (bytes + n > TEXT_LIMIT)
            break;
        bytes += n;
        out += one;
    }
    return out;
}

void QAlarmSound::SpeakAlarmText(const QByteArray& text, bool repeat)
{
    if (!m_speech || m_speech->IsHaveTTS() != 1)
        return;
    m_speech->SpeakText(SpokenText(text), 1, repeat ? 2 : 1, QStringLiteral("NULL"));
}

void QAlarmSound::StopSpeak()
{
    if (!m_speech || m_speech->IsHaveTTS() != 1)
        return;
    m_speech->SpeakText(QString(), 1, 1, QStringLiteral("NULL"));
}

} // namespace Wyn
