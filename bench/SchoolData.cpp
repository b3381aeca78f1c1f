/*
 * Creates and caches the files of one synthetic school that the benchmark jobs work from. at()
 * works out the paths without writing to the disk, isReady() looks for a stamp file, and prepare()
 * fills the folder when the stamp is absent. Students and halls go into one store, which is then
 * copied and given a distribution, so both states of the same school are kept.
 */
#include "SchoolData.h"

#include "SyntheticSchool.h"
#include "WizardJob.h"
#include "store/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Raise this when the generator changes, so that old caches are not reused.
constexpr int generatorVersion = 1;

QString folderOf(const SchoolData &data)
{
    return QFileInfo(data.store).path();
}

QString readyStamp(const SchoolData &data)
{
    return QDir(folderOf(data)).filePath(u"ready"_s);
}

std::unique_ptr<store::Store> openStore(const QString &path)
{
    auto store = store::Store::open(path);
    if (!store->isOpen())
        throw std::runtime_error(store->openError().toStdString());
    return store;
}

} // namespace

QString benchDistributionName()
{
    return u"1. Dönem Ortak Sınav"_s;
}

SchoolData SchoolData::at(const QString &dataRoot, int students)
{
    const QDir folder(QDir(dataRoot).filePath(u"school-%1-v%2"_s.arg(students).arg(generatorVersion)));
    SchoolData data;
    data.students = students;
    data.store = folder.filePath(u"okul.mdb"_s);
    data.distributed = folder.filePath(u"dagitim.mdb"_s);
    data.exports = {folder.filePath(u"sinif_listesi.xls"_s), folder.filePath(u"ogrenci_listesi.xls"_s)};
    data.workFolder = folder.filePath(u"work"_s);
    return data;
}

bool SchoolData::isReady() const
{
    return QFileInfo::exists(readyStamp(*this));
}

void SchoolData::prepare() const
{
    if (isReady())
        return;
    const QString folder = folderOf(*this);
    // Without a stamp the folder may hold half-made files, and QFile::copy below would not
    // overwrite an old one.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(workFolder))
        throw std::runtime_error(u"Cannot create %1"_s.arg(workFolder).toStdString());

    const SyntheticSchool school = makeSchool(students);
    // The opened store lives to the end of this statement, so it is released before the file is
    // copied below.
    writeSchool(*openStore(store), school);
    writeEokulExports(school, folder);

    QFile::copy(store, distributed);
    distributeWholeSchool(*openStore(distributed), benchDistributionName());

    // Written last: an exception in an earlier step leaves the folder unstamped, and the next call
    // starts over.
    QFile stamp(readyStamp(*this));
    if (!stamp.open(QIODevice::WriteOnly))
        throw std::runtime_error(u"Cannot write %1"_s.arg(stamp.fileName()).toStdString());
}

} // namespace korvel::bench
