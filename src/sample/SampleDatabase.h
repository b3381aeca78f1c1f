#pragma once

#include "sample/SampleSchool.h"
#include "store/DatabaseLock.h"
#include "store/Store.h"

#include <memory>

namespace korvel::sample {

// The sample school, opened: a database file of its own in its own folder,
// beside its question documents; never the school's.
struct SampleDatabase
{
    std::unique_ptr<store::Store> store;
    // Held while it is open, so that a second KORVEL does not make it afresh under this one.
    std::unique_ptr<store::DatabaseLock> lock;
    QString folder;
    SampleContents contents;
};

// Makes the sample school afresh in `folder` (what was played with there
// before goes) and opens it. Throws std::runtime_error with a Turkish message
// when the folder is a link, another KORVEL has the sample open, or the
// database cannot be made there.
SampleDatabase openSampleSchool(const QString &folder, const QDate &firstDay, quint32 seed);

} // namespace korvel::sample
