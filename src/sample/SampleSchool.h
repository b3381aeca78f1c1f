#pragma once

#include <QDate>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::sample {

// "Örnek Okul": a made-up school to try KORVEL on, never the school's own data.
inline const QString schoolName = QStringLiteral("ÖRNEK ANADOLU LİSESİ");
// The distribution the sample school comes with.
inline const QString distributionName = QStringLiteral("I. DÖNEM ORTAK SINAV");

struct SampleContents
{
    int students = 0;
    int classes = 0;
    int halls = 0;
    int hallSeats = 0;
    int arranged = 0; // students with a special arrangement
    int exams = 0;
    int sittings = 0; // of the calendar week, each with its distribution
    int teachers = 0; // with the invigilators of every sitting
    int documents = 0;
};

// Fills an empty store with the sample school: its name, classes from
// Hazırlık to 12 with 600 students of made-up names, halls of several shapes
// (a conference hall of 120 seats among them), a few students with special
// arrangements, one distribution of every
// student over every hall, a calendar week (the week of `firstDay`) with who
// sits each exam and a distribution per sitting, teachers with the
// invigilators of every sitting, and a
// question document per class filed in the question tree of `dataFolder`.
// The same seed gives the same school. Throws std::runtime_error saying what
// could not be made (Turkish, lower case: it follows the caller's words).
SampleContents fillSampleSchool(store::Store &store, const QString &dataFolder, const QDate &firstDay, quint32 seed);

} // namespace korvel::sample
