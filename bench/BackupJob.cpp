#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "store/Backups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// The backup made before an operation that deletes many rows, of the school
// after a distribution (students, halls and every seat of the distribution),
// against a plain copy of the same file.
class BackupJob : public Job
{
public:
    QString key() const override { return u"backup"_s; }
    QString title() const override { return u"backup"_s; }
    QString floorTitle() const override { return u"file copy"_s; }
    Target target() const override { return {Target::Kind::Seconds, 1.0}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.distributed, data.workFolder);
        store::Backups backups(scratch.store());
        return secondsOf([&] { backups.before(u"Dağıtım silme"_s)->commit(); });
    }

    double runFloor(const SchoolData &data) override
    {
        QTemporaryDir dir(QDir(data.workFolder).filePath(u"copy-XXXXXX"_s));
        const QString copy = dir.filePath(u"kopya.mdb"_s);
        const double seconds = secondsOf([&] { QFile::copy(data.distributed, copy); });
        if (!QFile::exists(copy))
            throw std::runtime_error(u"Cannot copy %1"_s.arg(data.distributed).toStdString());
        return seconds;
    }
};

} // namespace

std::unique_ptr<Job> backupJob()
{
    return std::make_unique<BackupJob>();
}

} // namespace korvel::bench
