// Speech calls as a recording back end sees them, and the text limits.
#include <gtest/gtest.h>

#include "ui/AlarmLink/QAlarmSound.h"

namespace {

struct SpeakCall {
    QString text;
    long voice, repeat;
    QString extra;
};

class RecordingSpeech : public Wyn::IAlarmSpeech {
public:
    RecordingSpeech(int have, std::vector<SpeakCall>* calls) : m_have(have), m_calls(calls) {}
    int IsHaveTTS() override { return m_have; }
    void SpeakText(const QString& text, long voice, long repeat, const QString& extra) override
    {
        m_calls->push_back({text, voice, repeat, extra});
    }

private:
    int m_have;
    std::vector<SpeakCall>* m_calls;
};

TEST(AlarmSpeech, CallsTheBackEndWithTheArguments)
{
    std::vector<SpeakCall> calls;
    Wyn::QAlarmSound sound(nullptr, std::unique_ptr<Wyn::IAlarmSpeech>(new RecordingSpeech(1, &calls)));
    sound.SpeakAlarmText(QByteArray("Channel Gate happen motion"), true);
    sound.SpeakAlarmText(QByteArray("once \xc3\xa9"), false);
    sound.StopSpeak();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "Channel Gate happen motion");
    EXPECT_EQ(calls[0].voice, 1);
    EXPECT_EQ(calls[0].repeat, 2);
    EXPECT_EQ(calls[0].extra, "NULL");
    EXPECT_EQ(calls[1].text, QString::fromUtf8("once \xc3\xa9"));
    EXPECT_EQ(calls[1].repeat, 1);
    EXPECT_EQ(calls[2].text, "");
    EXPECT_EQ(calls[2].voice, 1);
    EXPECT_EQ(calls[2].repeat, 1);
    EXPECT_EQ(calls[2].extra, "NULL");
}

TEST(AlarmSpeech, WithoutSpeechNothingIsSpoken)
{
    std::vector<SpeakCall> calls;
    Wyn::QAlarmSound sound(nullptr, std::unique_ptr<Wyn::IAlarmSpeech>(new RecordingSpeech(0, &calls)));
    sound.SpeakAlarmText(QByteArray("x"), true);
    sound.StopSpeak();
    EXPECT_TRUE(calls.empty());
}

TEST(AlarmSpeech, TextLimits)
{
    const QByteArray full(1023, 'a');
    EXPECT_EQ(Wyn::QAlarmSound::SpokenText(full).toUtf8(), full);
    EXPECT_EQ(Wyn::QAlarmSound::SpokenText(full + "b").toUtf8(), full);
    // A two-byte character that would cross the limit is left out whole.
    const QByteArray cut = QByteArray(1022, 'a') + "\xc3\xa9";
    EXPECT_EQ(Wyn::QAlarmSound::SpokenText(cut).toUtf8(), QByteArray(1022, 'a'));
    EXPECT_EQ(Wyn::QAlarmSound::SpokenText(QByteArray("a\nb\tc\x01; rm -rf /\x7f")), "abc; rm -rf /");
    EXPECT_EQ(Wyn::QAlarmSound::SpokenText(QByteArray()), "");
}

} // namespace
