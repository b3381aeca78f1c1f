// The Debian package of this build tree, built and unpacked into a temporary
// root once for all tests: the installed program starts on the user's data
// folder, its reader program and templates are found and work, and its menu
// and software-centre entries pass the desktop's own validators.

#include "Placements.h"
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/DistributionRows.h"
#include "prints/ListPrints.h"
#include "report/Report.h"
#include "report/TemplateFile.h"
#include "report/TemplateFolder.h"
#include "sheets/ReaderProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// A process that ends normally never reports -1, so that value cannot be mistaken for a program's
// own exit code.
struct Finished
{
    int exitCode = -1; // -1 when it could not start, crashed or ran too long
    QString output; // standard output and error together
};

// Waits at most five minutes by default, which leaves room for building the package. On a timeout
// the QProcess destructor kills the program, so nothing is left running.
Finished run(const QString &program, const QStringList &arguments, int timeoutMs = 300'000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    const QString output = QString::fromUtf8(process.readAll());
    // After a crash the exit code means nothing, so the exit status is checked before it. The
    // error string is added because a program that never started has no output to explain the
    // failure.
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return {-1, output + process.errorString()};
    return {process.exitCode(), output};
}

// Gives an empty list when the file cannot be opened or read yet, so a caller can simply ask again
// while the program is still writing it.
QStringList tablesOf(const QString &databaseFile)
{
    QStringList tables;
    {
        // The named connection keeps clear of the default one. The inner block destroys db and
        // query before removeDatabase, which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"installed"_s);
        db.setDatabaseName(databaseFile);
        // Read-only, because SQLite would otherwise create a missing file, and the look from
        // outside must not change the database of the running program.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery query(u"select name from sqlite_master where type = 'table'"_s, db);
            while (query.next())
                tables << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(u"installed"_s);
    tables.sort();
    return tables;
}

// Building and unpacking take long, so they happen once and the results are kept in static
// members. The tests share that unpacked root and the workspace folder, where some also write
// files of their own names.
class Package : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        workspace = std::make_unique<QTemporaryDir>();
        const QString packages = workspace->filePath(u"packages"_s);
        const Finished cpack = run(QString::fromUtf8(KORVEL_CPACK),
            {u"--config"_s, QString::fromUtf8(KORVEL_CPACK_CONFIG), u"-B"_s, packages});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
        // Exactly one package may match, since the tests take the first entry as the package to
        // examine.
        const QStringList debs = QDir(packages).entryList({u"korvel_*_amd64.deb"_s}, QDir::Files);
        ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
        deb = QDir(packages).filePath(debs.first());
        const QString unpacked = workspace->filePath(u"root"_s);
        // The -x option only extracts the files: nothing is installed on this computer and no
        // administrator rights are needed.
        const Finished unpack = run(u"dpkg-deb"_s, {u"-x"_s, deb, unpacked});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
        // Set last, so a failure in any step above leaves root empty and SetUp can tell.
        root = unpacked;
    }

    // Destroying the QTemporaryDir deletes the folder with the package and the unpacked root.
    static void TearDownTestSuite() { workspace.reset(); }

    // A fatal failure here keeps the test body from running, so no test looks for files in an
    // empty root.
    void SetUp() override { ASSERT_FALSE(root.isEmpty()) << "no package was built and unpacked"; }

    // The path must be relative: QDir::filePath returns an absolute one unchanged, and the test
    // would then look at this computer's own files.
    static QString installed(const QString &path) { return QDir(root).filePath(path); }
    // The folder the installed program sees as its own: usr/bin/korvel is a link into it.
    static QString programFolder() { return QFileInfo(installed(u"usr/bin/korvel"_s)).canonicalPath(); }

    static inline std::unique_ptr<QTemporaryDir> workspace;
    static inline QString deb;
    static inline QString root;
};

TEST_F(Package, InstalledProgramKeepsItsDatabaseInTheUsersDataFolder)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables gone the program falls back to .local/share and .config under HOME,
    // which points to the temporary folder. The tester's own data stays out of reach.
    for (const QString &name : {u"XDG_DATA_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s})
        environment.remove(name);
    environment.insert(u"HOME"_s, home.path());
    // Qt's offscreen platform lets the window program start on a machine without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    // This computer chose its file before: the first start's question is not asked.
    ASSERT_TRUE(QDir().mkpath(home.filePath(u".config/KORVEL"_s)));
    {
        // The block closes the file on leaving, so the settings are on disk before the program
        // starts.
        QFile settings(home.filePath(u".config/KORVEL/korvel.conf"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[veritabani]\nyer=bilgisayar\n");
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(installed(u"usr/bin/korvel"_s), {});
    ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();

    // The program has no way to quit on its own: it runs until the schema is
    // written, then it is stopped.
    const QString database = home.filePath(u".local/share/KORVEL/korveldb.mdb"_s);
    // Later schema versions add tables of their own; the school's eight are there from the first start.
    const QStringList eightTables{u"ogrenciler"_s, u"okul_bilgisi"_s, u"salon"_s, u"sinav_takvimi"_s, u"sinif_duzeni"_s,
        u"siniflar"_s, u"snf_siralama"_s, u"tablo"_s};
    // Asks only that the eight are among the tables, so further tables do not fail the test.
    const auto holdsTheEight = [&](const QStringList &tables) {
        return std::ranges::all_of(eightTables, [&](const QString &table) { return tables.contains(table); });
    };
    QStringList tables;
    // Looks about every 100 ms, up to 600 times, so a minute of waiting in all, and stops as soon
    // as the eight tables are there.
    for (int waited = 0; !holdsTheEight(tables) && waited < 60'000; waited += 100) {
        // This wait is also the pause between two looks. It returns true only when the program has
        // ended, and then no more tables will come.
        if (program.waitForFinished(100))
            break;
        // The file ends in .mdb but is read as an SQLite database.
        if (QFileInfo::exists(database))
            tables = tablesOf(database);
    }
    // Noted before the kill, after which the program would no longer count as running in any case.
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    // kill() only sends the signal; the wait lets the process end so that all its output can be
    // read.
    program.waitForFinished();
    const std::string output = QString::fromUtf8(program.readAll()).toStdString();

    EXPECT_TRUE(stillRunning) << "the first start ended on its own: " << output;
    EXPECT_TRUE(holdsTheEight(tables)) << tables.join(u", "_s).toStdString() << "\n" << output;
    // QDir::System also lists broken links, which would otherwise go unnoticed in the package's
    // folders.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    };
    // The program has run by now, so anything it had written beside itself would show up as an
    // extra entry here.
    EXPECT_EQ(entries(installed(u"usr/bin"_s)), QStringList{u"korvel"_s});
    EXPECT_EQ(entries(programFolder()), (QStringList{u"korvel"_s, u"korvel-scan-reader"_s, u"korvel-sheet-reader"_s}))
        << "the installed program folder stays as the package left it";
}

TEST_F(Package, ReaderProgramBesideTheInstalledProgramReadsASpreadsheet)
{
    QFile csv(workspace->filePath(u"ogrenciler.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("9/A;101;AYŞE;KAYA;KIZ\n");
    // The reader is a separate process, so the buffered text has to reach the disk first.
    csv.close();
    sheets::ReaderRun reader = sheets::sheetReader();
    // Only the program path is replaced, so the other settings from sheetReader stay and the
    // packaged reader is the one that runs.
    reader.program = QDir(programFolder()).filePath(QString::fromLatin1(sheets::readerProgramName));
    const sheets::CellGrid cells = sheets::readWithReader(reader, csv.fileName());
    EXPECT_EQ(cells.text(0, 0), u"9/A"_s);
    // Rows and columns count from 0, so column 2 is the third field. Its Ş shows that the UTF-8
    // text came through the reader intact.
    EXPECT_EQ(cells.text(0, 2), u"AYŞE"_s);
}

TEST_F(Package, TemplateLookupFindsEveryTemplateOfTheInstalledRoot)
{
    const QString folder = report::templateFolder(programFolder());
    EXPECT_EQ(folder, installed(u"usr/share/korvel/templates"_s));
    EXPECT_TRUE(report::isInstalled(programFolder()));
    // The names come from KORVEL_TEMPLATES_DIR while the files are read from the installed folder,
    // so a template left out of the package makes readTemplate throw.
    const QStringList templates = QDir(QString::fromUtf8(KORVEL_TEMPLATES_DIR)).entryList({u"*.fr3"_s}, QDir::Files);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(templates.isEmpty());
    for (const QString &name : templates)
        EXPECT_NO_THROW(report::readTemplate(folder, name)) << name.toStdString();
}

TEST_F(Package, DoorListPrintsToPdfFromTheInstalledTemplates)
{
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    // The long name and the Turkish letters test the printed font as well: the same text must be
    // found again in the finished PDF.
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"MUHAMMED EMİRHAN KARAKOYUNLU"_s, 1);
    tablo.seat(u"Salon 1"_s, u"10/B"_s, 202, u"AYŞE KAYA"_s, 2);
    report::Report list;
    prints::buildDoorList(list, report::templateFolder(programFolder()), u"6x5=30"_s,
        distribution::hallSeats(db.store(), tablo.distribution, u"Salon 1"_s), u"Salon 1"_s,
        {u"2026 - 2027"_s, u"I. DÖNEM"_s, u"ATATÜRK LİSESİ"_s, u"ORTAK SINAV"_s}, {});
    list.prepare();
    const QString pdf = workspace->filePath(u"kapi_listesi.pdf"_s);
    list.exportPdf(pdf);

    // The dash makes pdftotext write to standard output, where run() collects it.
    const Finished text = run(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_EQ(text.exitCode, 0) << text.output.toStdString();
    for (const QString &printed : {u"MUHAMMED EMİRHAN KARAKOYUNLU"_s, u"AYŞE KAYA"_s, u"ATATÜRK LİSESİ"_s})
        EXPECT_TRUE(text.output.contains(printed)) << printed.toStdString() << " in\n" << text.output.toStdString();
}

TEST_F(Package, MenuEntryIsValidAndItsIconInstalled)
{
    const QString entry = installed(u"usr/share/applications/"_s + QString::fromUtf8(KORVEL_APP_ID) + u".desktop"_s);
    const Finished validation = run(u"desktop-file-validate"_s, {entry});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    EXPECT_EQ(validation.output, QString()) << "no warnings or hints either";

    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Split into lines so that whole lines are compared; a search in the full text would also
    // accept Name=KORVEL inside a longer key.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : {u"Name=KORVEL"_s, u"Comment=Ortak sınav salon dağıtımı ve sınav evrakı"_s,
             u"Categories=Education;"_s, u"Exec=korvel"_s, u"Icon=korvel"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    EXPECT_TRUE(QFileInfo::exists(installed(u"usr/share/icons/hicolor/scalable/apps/korvel.svg"_s)));
    for (const int size : {48, 128, 256}) {
        // A missing or unreadable file gives a null image of size 0 x 0, so the size check covers
        // that as well.
        const QImage icon(installed(u"usr/share/icons/hicolor/%1x%1/apps/korvel.png"_s.arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
}

TEST_F(Package, SoftwareCentreEntryIsValidAndShowsTheScreenshotsOfDocs)
{
    const QString metainfo
        = installed(u"usr/share/metainfo/"_s + QString::fromUtf8(KORVEL_APP_ID) + u".metainfo.xml"_s);
    // With --no-net the validator does not fetch the screenshots, so the rest of the test checks
    // their names against the docs folder.
    const Finished validation = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, u"--pedantic"_s, metainfo});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();

    QFile file(metainfo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // Captures what follows the last slash: an image element ending in docs/main.png gives
    // main.png.
    const QRegularExpression image(u"<image>[^<]*/([^/<]+)</image>"_s);
    QStringList shown;
    for (const QRegularExpressionMatch &m : image.globalMatch(xml))
        shown << m.captured(1);
    // Guards the loop below, which would pass on an empty list if the pattern matched nothing.
    EXPECT_FALSE(shown.isEmpty());
    for (const QString &name : shown)
        EXPECT_TRUE(QFileInfo::exists(QDir(QString::fromUtf8(KORVEL_DOCS_DIR)).filePath(name))) << name.toStdString();
}

TEST_F(Package, DependsOnTheLibrariesAndPluginsTheProgramLoads)
{
    const Finished depends = run(u"dpkg-deb"_s, {u"--field"_s, deb, u"Depends"_s});
    ASSERT_EQ(depends.exitCode, 0) << depends.output.toStdString();
    // The names are searched as parts of the field, so libqpdf also matches a package name with a
    // version number behind it. The SQLite driver and the platform plugins are loaded at run time
    // and not linked, so a scan of linked libraries would not bring them in.
    for (const QString &package :
        {u"libqt6widgets6"_s, u"libpoppler-qt6"_s, u"libqpdf"_s, u"libqt6sql6-sqlite"_s, u"qt6-qpa-plugins"_s})
        EXPECT_TRUE(depends.output.contains(package))
            << package.toStdString() << " in " << depends.output.toStdString();
}

TEST_F(Package, LintianFindsNoErrorOrWarning)
{
    // The fail-on option ties the exit code to errors and warnings; milder findings do not fail
    // the test. It examines the package file itself, not the unpacked root.
    const Finished lintian = run(u"lintian"_s, {u"--fail-on"_s, u"error,warning"_s, deb});
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output.toStdString();
}

} // namespace
