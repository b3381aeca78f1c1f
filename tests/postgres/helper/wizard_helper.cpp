// A second computer: runs the distribution wizard on a server database, for
// the tests of two computers at once. Arguments: host port database user.
#include "distribution/WizardRun.h"
#include "store/Store.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

// The exit code tells the test how far the run came: 2 for wrong arguments, 3 for no connection, 4
// for a wizard without a result, 5 for a store error and 0 for success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const korvel::store::ServerAddress address{args[1], args[2].toInt(), args[3], args[4], {}};
    auto store = korvel::store::Store::openServer(address);
    if (!store->isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(store->openError()));
        return 3;
    }
    // Class and hall are both sized by this count, so with 200 students there are exactly 200
    // seats to fill.
    const qint64 students = store->query(u"select count(*) from ogrenciler where sinif = '9/A'"_s).number(0);
    korvel::distribution::WizardRequest request;
    request.classes = {{u"9"_s, u"A"_s, students, students}};
    request.halls = {{u"1"_s, u"H1"_s, students, students}};
    request.name = u"Eşzamanlı Yazılı"_s;
    int rank = 9999;
    try {
        // The ranks count down from 9999, so the order is the same in each run and no rank
        // repeats.
        const auto result = korvel::distribution::runWizard(*store, request, [&rank] { return rank--; }, {});
        return result ? 0 : 4;
    } catch (const korvel::store::StoreError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        return 5;
    }
}
