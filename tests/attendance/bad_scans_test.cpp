/*
 * Feeds the scan reader inputs it must refuse and checks what it says about them. A table pairs a
 * recipe that builds a path in a temporary folder with a piece of the refusal's text. One
 * parameterized test runs per entry: it seats a student, builds the bad scan, calls the reader and
 * expects a ScanError holding that text. It then checks that no attendance row was written. A new
 * kind of bad scan needs only a new table entry.
 */
#include "ScanFixture.h"
#include "TempStore.h"
#include "attendance/AttendanceStore.h"
#include "attendance/ScanError.h"
#include "attendance/ScanReading.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <random>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

const QString distribution = u"Ortak Sınav 1"_s;

QImage somethingElse()
{
    QImage photo(1240, 1754, QImage::Format_RGB32);
    photo.fill(QColor(200, 190, 170));
    QPainter painter(&photo);
    painter.setBrush(QColor(30, 60, 120));
    painter.drawEllipse(QRectF(200, 300, 700, 500));
    painter.setFont(QFont(u"DejaVu Sans"_s, 40));
    painter.drawText(QPointF(150, 1200), u"Toplantı tutanağı"_s);
    return photo;
}

struct BadScan
{
    // The name becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, so it must be a plain identifier and unique in the table.
    const char *name;
    // Runs inside the test, not when the table is built, so its files land in that test's own
    // folder. It returns the path to hand to the reader, which may be a file, a folder, a link or
    // a device.
    std::function<QString(const QTemporaryDir &)> make;
    // A fragment that the error text must contain, not the whole text; paths and other varying
    // parts are left out of it.
    QString message;
};

QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// A JPEG whose header claims a picture of the given size; nothing more is read before it is refused.
QString jpegClaiming(const QTemporaryDir &folder, const QString &name, quint16 width, quint16 height)
{
    // The picture is encoded small and only its size fields are overwritten, so the file stays
    // tiny however large the picture it claims.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    somethingElse().scaled(64, 64).save(&buffer, "JPEG", 80);
    // FF C0 opens the baseline frame header. After the two marker bytes come two of length and one
    // of precision, so the height starts at offset 5 and the width at 7.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    // Both sizes are stored high byte first, height before width. For 20000, which is 0x4E20, the
    // bytes written are 4E and then 20.
    bytes[frame + 5] = char(height >> 8), bytes[frame + 6] = char(height);
    bytes[frame + 7] = char(width >> 8), bytes[frame + 8] = char(width);
    return writeFile(folder, name, bytes);
}

QString fifo(const QString &path)
{
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

const BadScan badScans[] = {
    {"fifo", [](const QTemporaryDir &folder) { return fifo(folder.filePath(u"tarama.pdf"_s)); },
        u"bir dosya değil, adlandırılmış bir boru (FIFO); okunmadı"_s},
    {"linkToAFifo",
        [](const QTemporaryDir &folder) {
            // The link has a PDF's name and the pipe has none, so the refusal must come from what
            // the link leads to, not from the name or from the link itself.
            QFile::link(fifo(folder.filePath(u"boru"_s)), folder.filePath(u"tarama.pdf"_s));
            return folder.filePath(u"tarama.pdf"_s);
        },
        u"bir dosya değil, adlandırılmış bir boru (FIFO); okunmadı"_s},
    {"fifoInAPhotoFolder",
        [](const QTemporaryDir &folder) {
            const QString path = folder.filePath(u"fotograflar"_s);
            QDir().mkpath(path);
            // The first photo is a good one, so the folder is refused for its second entry alone,
            // and the expected text must name that entry.
            somethingElse().save(QDir(path).filePath(u"IMG_0001.jpg"_s), "JPEG", 85);
            QFile::link(fifo(folder.filePath(u"boru"_s)), QDir(path).filePath(u"IMG_0002.jpg"_s));
            return path;
        },
        u"IMG_0002.jpg\" bir dosya değil, adlandırılmış bir boru (FIFO)"_s},
    {"device", [](const QTemporaryDir &) { return u"/dev/zero"_s; }, u"bir dosya değil, bir aygıt"_s},
    {"truncatedPdf",
        [](const QTemporaryDir &folder) {
            const QString whole = folder.filePath(u"tam.pdf"_s);
            korvel::testing::writeScanPdf(whole, {somethingElse(), somethingElse()}, 150);
            QFile file(whole);
            file.open(QIODevice::ReadOnly);
            // Keeping the first two thirds leaves a proper PDF header but cuts off the
            // cross-reference data and trailer, which stand at the end of a PDF. A file of 300 kB
            // would keep its first 200 kB.
            return writeFile(folder, u"yarim.pdf"_s, file.read(file.size() * 2 / 3));
        },
        u"PDF bozuk: dosyanın sonu eksik"_s},
    {"moreThanAThousandPages",
        [](const QTemporaryDir &folder) {
            const QString path = folder.filePath(u"bin.pdf"_s);
            QPdfWriter writer(path);
            QPainter painter(&writer);
            // The painter has already begun page 1, so the 1000 turns of this loop bring the total
            // to 1001, the number in the message.
            for (int i = 1; i < 1001; ++i)
                writer.newPage();
            return path;
        },
        u"Taramada 1001 sayfa var"_s},
    {"damagedPhotoInAFolder",
        [](const QTemporaryDir &folder) {
            const QString path = folder.filePath(u"fotograflar"_s);
            QDir().mkpath(path);
            somethingElse().save(QDir(path).filePath(u"IMG_0001.jpg"_s), "JPEG", 85);
            // The bytes begin like a JPEG and go on as plain text, so a look at the first bytes
            // accepts the file and only decoding it fails.
            writeFile(folder, u"fotograflar/IMG_0002.jpg"_s, "\xFF\xD8\xFF yarım kalmış");
            return path;
        },
        u"Resim okunamadı; bozuk ya da JPEG/PNG değil: "_s},
    {"photoOf400Megapixels",
        [](const QTemporaryDir &folder) { return jpegClaiming(folder, u"dev.jpg"_s, 20000, 20000); },
        u"Resim okunamayacak kadar büyük (400 megapiksel, en çok 200)"_s},

    {"pdfOfSomethingElse",
        [](const QTemporaryDir &folder) {
            const QString path = folder.filePath(u"baska.pdf"_s);
            korvel::testing::writeScanPdf(path, {somethingElse()}, 150);
            return path;
        },
        u"Bu tarama KORVEL'in kontrol listelerinden değil"_s},
    {"photoOfSomethingElse",
        [](const QTemporaryDir &folder) {
            const QString path = folder.filePath(u"fotograf"_s);
            QDir().mkpath(path);
            // The suffix is in capitals on purpose. If the folder search missed it, the refusal
            // would be the one for a folder without pictures and not the one expected here.
            somethingElse().save(QDir(path).filePath(u"IMG_0001.JPG"_s), "JPEG", 85);
            return path;
        },
        u"Bu tarama KORVEL'in kontrol listelerinden değil"_s},
    {"encryptedPdf",
        [](const QTemporaryDir &folder) {
            const QString plain = folder.filePath(u"acik.pdf"_s);
            korvel::testing::writeScanPdf(plain, {somethingElse()}, 150);
            QPDF pdf;
            pdf.processFile(plain.toLocal8Bit().constData());
            const QString locked = folder.filePath(u"sifreli.pdf"_s);
            // The writer keeps the name's pointer until it writes.
            const QByteArray lockedName = locked.toLocal8Bit();
            QPDFWriter writer(pdf, lockedName.constData());
            // The first two arguments are the user and the owner password. The user password must
            // not be empty, since a PDF with an empty one opens without asking and would be read
            // as an ordinary scan.
            writer.setR6EncryptionParameters("gizli", "gizli", true, true, true, true, true, true, qpdf_r3p_full, true);
            writer.write();
            return locked;
        },
        u"PDF parola ile korunuyor"_s},
    {"pdfWithoutPages",
        [](const QTemporaryDir &folder) {
            // The catalog and the page tree are there but the tree is empty, and no
            // cross-reference table follows. The reader has to get past that to find that there
            // are no pages.
            return writeFile(folder, u"bos.pdf"_s,
                "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
                "trailer\n<< /Root 1 0 R /Size 3 >>\n%%EOF\n");
        },
        u"PDF'te hiç sayfa yok"_s},
    {"fileOf500Megabytes",
        [](const QTemporaryDir &folder) {
            QFile file(folder.filePath(u"buyuk.pdf"_s));
            file.open(QIODevice::WriteOnly);
            file.write("%PDF-1.4\n");
            // 500 × 1024 × 1024 is 524,288,000 bytes, so the message's 500 MB counts in units of
            // 1024; in decimal units it would say 524.
            file.resize(500ll * 1024 * 1024); // sparse: takes no disk
            return file.fileName();
        },
        u"Tarama çok büyük (500 MB)"_s},
    {"textFile", [](const QTemporaryDir &folder) { return writeFile(folder, u"not.pdf"_s, "Bu bir PDF değil.\n"); },
        u"Dosya bir PDF ya da resim değil veya bozuk"_s},
    {"emptyFolder",
        [](const QTemporaryDir &folder) {
            QDir().mkpath(folder.filePath(u"bos"_s));
            return folder.filePath(u"bos"_s);
        },
        u"Klasörde JPEG ya da PNG resmi yok"_s},
};

// GoogleTest finds this by its name and argument types when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const BadScan &scan, std::ostream *out)
{
    *out << scan.name;
}

class BadScanTest : public ::testing::TestWithParam<BadScan>
{
};

TEST_P(BadScanTest, isRefusedWithItsReasonAndStoresNothing)
{
    korvel::testing::TempStore db;
    // The distribution must have at least one seated student, so that the refusal is owed to the
    // scan and not to an unknown distribution.
    db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                    u"values ('9/A', 1, 1, ?, 'A101', 5, 'Ali Veli', 1)"_s,
        {distribution});
    QTemporaryDir folder;
    const QString path = GetParam().make(folder);
    try {
        attendance::readScan(db.store(), QStringLiteral(KORVEL_TEMPLATES_DIR), distribution, path);
        // FAIL returns from the test at once, so a scan that is read by mistake is reported here
        // and the row count below is not reached.
        FAIL() << "read";
    } catch (const attendance::ScanError &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(GetParam().message)) << error.what();
    }
    EXPECT_EQ(db.count(u"yoklama"_s), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, BadScanTest, ::testing::ValuesIn(badScans), [](const auto &p) { return std::string(p.param.name); });

} // namespace
