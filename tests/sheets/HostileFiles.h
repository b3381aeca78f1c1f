#pragma once

#include <QList>
#include <QString>

namespace korvel::testing {

// Small files that once took a whole program down: each expands, overflows
// or reads past its end in a careless reader. Written into the folder;
// returns each file's name with a piece of the message it must be refused
// with.
struct HostileFile
{
    QString name;
    QString refusal;
};

QList<HostileFile> writeHostileFiles(const QString &folder);

// A file of each kind that stands for the hostile ones of the window tests:
// the .ods that repeats one full row a million times, and the .xls whose
// sheet claims more rows and columns than Excel has.
QString writeRepeatingOds(const QString &folder);
QString writeOversizedBiff(const QString &folder);

} // namespace korvel::testing
