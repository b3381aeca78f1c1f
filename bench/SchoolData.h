#pragma once

#include "EokulExport.h"

#include <QString>

namespace korvel::bench {

// The files of one synthetic school, cached in the bench data folder:
// made once per size and generator version, read by every job.
struct SchoolData
{
    int students = 0;
    QString store; // students, halls and the school name
    QString distributed; // the same school after one wizard run
    EokulFiles exports;
    QString workFolder; // scratch copies of the stores go here

    static SchoolData at(const QString &dataRoot, int students);
    bool isReady() const;
    // Generates whatever is missing.
    void prepare() const;
};

// The name of the distribution stored in `distributed`.
QString benchDistributionName();

} // namespace korvel::bench
