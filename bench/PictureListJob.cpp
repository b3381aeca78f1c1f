/*
 * Times a picture list of forty students, built as a report and exported to PDF, against the same
 * photographs drawn straight onto a QPdfWriter. Both runs first fetch the photo folder, which
 * fills it with generated JPEG files if needed, so making photographs stays outside the measured
 * time. Files and student rows meet through their numbers: both count up from firstNumber. A run
 * writes its PDF into a temporary folder of its own and stores the file size in m_bytes, so the
 * output figures describe whichever run came last.
 */
#include "Job.h"
#include "SchoolData.h"
#include "Stopwatch.h"
#include "prints/PictureList.h"
#include "report/Report.h"
#include "store/Rows.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <random>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// A class of phone photographs, as a teacher copies them off a phone.
constexpr int photoCount = 40;
const QSize phonePhoto(4000, 3000);
constexpr int firstNumber = 101;

// Noisy gradients: they compress like real photographs, not like flat colour.
void writePhonePhotos(const QString &folder)
{
    QDir().mkpath(folder);
    QImage photo(phonePhoto, QImage::Format_RGB32);
    // The seed is fixed, so filling an empty folder repeats the same noise. Skipped files draw no
    // numbers, so a partly filled folder gets different noise in the files added later.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> noise(-24, 24);
    for (int i = 0; i < photoCount; ++i) {
        const QString path = QDir(folder).filePath(u"%1.JPG"_s.arg(firstNumber + i));
        // The name alone decides, so a new size, noise range or quality shows up after the old
        // files are deleted.
        if (QFileInfo::exists(path))
            continue;
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                // Integer steps: the middle pixel (2000, 1500) of photo 0 gives (127 + 127 + 0) /
                // 2 = 127. The last corner of photo 39 gives (254 + 254 + 507) / 2 = 507, so the
                // sums below need qBound.
                const int base = (x * 255 / phonePhoto.width() + y * 255 / phonePhoto.height() + i * 13) / 2;
                const int n = noise(random);
                line[x] = qRgb(qBound(0, base + n, 255), qBound(0, 180 - base / 2 + n, 255), qBound(0, 90 + n, 255));
            }
        }
        photo.save(path, "JPG", 92);
    }
}

store::Rows classOfForty()
{
    QList<QVariantList> rows;
    for (int i = 0; i < photoCount; ++i)
        rows.append({firstNumber + i, u"ÖĞRENCİ"_s, u"NO %1"_s.arg(i + 1)});
    return store::Rows({u"ogr_no"_s, u"ogr_adi"_s, u"ogr_soyadi"_s}, rows);
}

class PictureListJob : public Job
{
public:
    QString key() const override { return u"picture-list"_s; }
    QString title() const override { return u"picture list"_s; }
    QString floorTitle() const override { return u"QPdfWriter photos"_s; }
    Target target() const override { return {Target::Kind::FloorRatio, 2}; }
    qint64 outputBytes() const override { return m_bytes; }
    QString outputTarget() const override { return u"PDF < 15 MB"_s; }
    bool outputMet() const override { return m_bytes < 15 * 1024 * 1024; }

    double runJob(const SchoolData &data) override
    {
        const QString photos = photoFolder(data);
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        const QString pdf = out.filePath(u"resimli.pdf"_s);
        const double seconds = secondsOf([&] {
            prints::PictureListDesign design;
            design.schoolName = {u"ATATÜRK ANADOLU LİSESİ"_s, u"20"_s, Qt::black};
            design.schoolYear = {u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s, u"16"_s, Qt::black};
            design.title = {u"9/A"_s, u"20"_s, Qt::black};
            design.photoFolder = photos;
            report::Report report;
            prints::buildPictureList(report, classOfForty(), design);
            report.prepare();
            report.exportPdf(pdf);
        });
        // Read before returning, because the temporary folder goes away with its files when out is
        // destroyed.
        m_bytes = QFileInfo(pdf).size();
        return seconds;
    }

    // The photographs read at their print size and drawn into the same grid.
    double runFloor(const SchoolData &data) override
    {
        const QString photos = photoFolder(data);
        const QTemporaryDir out(QDir(data.workFolder).filePath(u"pdf-XXXXXX"_s));
        const QString pdf = out.filePath(u"floor.pdf"_s);
        const double seconds = secondsOf([&] {
            QPdfWriter writer(pdf);
            writer.setResolution(96);
            // Declared after the writer and so destroyed first, which finishes the PDF inside the
            // timed work.
            QPainter painter(&writer);
            for (int i = 0; i < photoCount; ++i) {
                if (i > 0 && i % 36 == 0)
                    writer.newPage();
                QImageReader reader(QDir(photos).filePath(u"%1.JPG"_s.arg(firstNumber + i)));
                // Six columns and six rows to a page: photo 7 lands at x 167, y 352, and photo 39,
                // the fourth on page two, at x 401, y 200.
                const QRectF box(50 + (i % 6) * 117, 200 + (i % 36 / 6) * 152, 105, 120);
                // Set before read(), so the JPEG decoder can shrink while decoding instead of
                // delivering all 4000 by 3000 pixels.
                reader.setScaledSize(reader.size().scaled(prints::printPixels(box.size()), Qt::KeepAspectRatio));
                const QImage photo = reader.read();
                const QSizeF drawn = QSizeF(photo.size()).scaled(box.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(box.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn), photo);
            }
        });
        m_bytes = QFileInfo(pdf).size();
        return seconds;
    }

private:
    static QString photoFolder(const SchoolData &data)
    {
        const QString folder = QDir(data.workFolder).filePath(u"phone-photos"_s);
        writePhonePhotos(folder);
        return folder;
    }

    qint64 m_bytes = 0;
};

} // namespace

std::unique_ptr<Job> pictureListJob()
{
    return std::make_unique<PictureListJob>();
}

} // namespace korvel::bench
