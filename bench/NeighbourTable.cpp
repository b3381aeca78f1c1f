#include "NeighbourTable.h"

#include "Stopwatch.h"
#include "WizardJob.h"
#include "distribution/DistributionAudit.h"
#include "distribution/NeighbourMessage.h"
#include "rooms/Halls.h"
#include "store/Store.h"
#include "store/StoreLocation.h"

#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

constexpr int hallCount = 100;
constexpr int hallSeats = 30;
constexpr int classSize = 30;

struct TableCase {
    QList<int> perLevel; // students of levels 9, 10, ...
    QString type;
    int desksPerRow = 0;
};

QList<QList<int>> splits()
{
    return {{1500, 1500}, {1800, 1200}, {1000, 1000, 1000}, {1400, 1000, 600}, {750, 750, 750, 750},
        {1200, 900, 600, 300}};
}

void writeSchool(store::Store &store, const TableCase &c)
{
    store::Transaction transaction(store);
    store::Command student = store.prepare(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s);
    qint64 number = 0;
    for (qsizetype l = 0; l < c.perLevel.size(); ++l) {
        for (int i = 0; i < c.perLevel[l]; ++i) {
            const QString className = u"%1/%2"_s.arg(9 + l).arg(QChar(u'A' + i / classSize));
            student.run({className, ++number, u"Öğrenci"_s, QString::number(number), u"Erkek"_s});
        }
    }
    for (int h = 1; h <= hallCount; ++h) {
        rooms::insertHall(store,
            {h, u"Salon %1"_s.arg(h, 3, 10, QChar(u'0')), {}, {}, hallSeats, c.type, c.desksPerRow});
    }
    transaction.commit();
}

distribution::NeighbourCounts auditOf(store::Store &store, const QString &name)
{
    distribution::NeighbourCounts total;
    for (const distribution::HallAudit &hall : distribution::auditDistribution(store, name))
        total += hall.counts;
    return total;
}

QString splitText(const QList<int> &perLevel)
{
    QStringList parts;
    for (int n : perLevel)
        parts << QString::number(n);
    return parts.join(u'/');
}

} // namespace

void printNeighbourTable(QTextStream &out)
{
    out << u"\nSame-level neighbour pairs over a whole school (3,000 students, 100 halls of 30 seats), "
           "without → with \"Komşu Kuralına Göre Yerleştir\"\n\n"_s;
    out << u"| levels | students per level | type | desks a row | desk-mates | front/back | across the aisle | "
           "diagonal | halls at the bound | extra s |\n|---|---|---|---|---|---|---|---|---|---:|\n"_s;
    for (const QList<int> &perLevel : splits()) {
        for (const QString &type : {u"A"_s, u"B"_s}) {
            for (int desksPerRow : {4, 6, 8}) {
                const TableCase c {perLevel, type, desksPerRow};
                QTemporaryDir folder;
                const auto store = store::Store::open(store::databasePath(folder.path()));
                writeSchool(*store, c);
                distribution::WizardRequest request = wholeSchoolRequest(*store, u"Kuralsız"_s);
                const double plain = secondsOf([&] { runWizardJob(*store, request); });
                request.name = u"Kurallı"_s;
                request.neighbourRule = true;
                QString told;
                const double arranged = secondsOf([&] { told = runWizardJob(*store, request); });
                const distribution::NeighbourCounts before = auditOf(*store, u"Kuralsız"_s);
                const distribution::NeighbourCounts after = auditOf(*store, u"Kurallı"_s);
                out << u"| %1 | %2 | %3 | %4 |"_s.arg(perLevel.size()).arg(splitText(perLevel), type).arg(desksPerRow);
                for (distribution::NeighbourKind kind : distribution::neighbourKinds)
                    out << u" %1 → %2 |"_s.arg(before.sameLevelOf(kind)).arg(after.sameLevelOf(kind));
                const QString atBound = told.contains(u"her salonda olabilecek en iyi"_s)
                    ? u"all"_s
                    : told.section(u"salonun "_s, 1).section(u' ', 0, 0);
                out << u" %1 | %2 |\n"_s.arg(atBound).arg(arranged - plain, 0, 'f', 3);
                out.flush();
            }
        }
    }
}

} // namespace korvel::bench
