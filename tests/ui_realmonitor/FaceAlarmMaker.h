#pragma once
// Face alarms written out byte by byte from the face block layout: the alarm
// data (face block) and the picture data ("IVSPIC" header and payload).
#include <QByteArray>
#include <QList>
#include <string>

namespace rmtest {

struct Candidate {
    std::string name;
    std::string idCode;
    unsigned char sex = 0;
    unsigned char similarity = 0;
    QByteArray picture;
    int offsetShift = 0; // added to the picture's offset (to point past the payload)
};

struct FaceAlarm {
    QByteArray face;
    QList<Candidate> candidates;
    int faceOffsetShift = 0;
    const char* tag = "IVSPIC";

    // The payload holds the face picture, then each candidate's picture.
    QByteArray AlarmData() const;
    QByteArray PicData() const;
};

} // namespace rmtest
