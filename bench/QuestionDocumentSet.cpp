/*
 * Builds a folder of question documents on disk and reuses it on later calls. prepare() works out
 * the paths first, then, under a lock file, writes HTML pages, has soffice turn them into .docx,
 * copies these into the exam tree under class names and converts the filed copies into the cache.
 * The "ready" marker is written last, so finding it means that the earlier steps ran through
 * without raising.
 */
#include "QuestionDocumentSet.h"

#include "documents/Converter.h"
#include "exampapers/QuestionDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Part of the folder name, as in questions-80-v1, so a new number leads to a new folder instead of
// reusing documents of the old form.
constexpr int setVersion = 1;

// Numbers start at one and are padded to two digits: i = 0 gives soru01, i = 79 gives soru80. The
// extension is left to the callers, as the HTML page and its .docx share this base.
QString teacherDocumentBase(const QString &folder, int i)
{
    return QDir(folder).filePath(u"soru%1"_s.arg(i + 1, 2, 10, QChar(u'0')));
}

// One question page as a teacher writes it: a title and six questions.
QByteArray questionPage(int number)
{
    QByteArray html = "<html><head><meta charset=\"utf-8\"></head><body>";
    html += u"<h2>Soru Kağıdı %1</h2>"_s.arg(number).toUtf8();
    for (int q = 1; q <= 6; ++q) {
        html += u"<p><b>%1)</b> Aşağıdaki ifadelerden hangisi doğrudur? Nedenini açıklayınız. (ÇĞİÖŞÜ)</p>"
                u"<p>&nbsp;</p><p>&nbsp;</p>"_s.arg(q)
                    .toUtf8();
    }
    return html + "</body></html>";
}

QStringList makeTeacherDocuments(const QString &folder, int count)
{
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    if (office.isEmpty())
        throw std::runtime_error("LibreOffice (soffice) is needed for the exam-paper jobs");
    QStringList html;
    QStringList docx;
    for (int i = 0; i < count; ++i) {
        const QString base = teacherDocumentBase(folder, i);
        QFile file(base + u".html"_s);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the question pages");
        file.write(questionPage(i + 1));
        html.append(file.fileName());
        docx.append(base + u".docx"_s);
    }
    // A profile inside the folder keeps this soffice apart from one already running under the
    // user's own profile.
    QProcess process;
    process.start(office,
        QStringList{u"--headless"_s,
            u"-env:UserInstallation="_s + QUrl::fromLocalFile(folder + u"/profil"_s).toString(),
            u"--infilter=HTML (StarWriter)"_s, u"--convert-to"_s, u"docx:MS Word 2007 XML"_s, u"--outdir"_s, folder}
            + html);
    // Success is judged by the files that exist afterwards, not by the exit code or by this wait
    // of at most ten minutes.
    process.waitForFinished(600'000);
    for (const QString &path : docx) {
        if (!QFileInfo::exists(path))
            throw std::runtime_error("LibreOffice did not make the question documents");
    }
    return docx;
}

} // namespace

QuestionDocumentSet QuestionDocumentSet::prepare(const QString &workFolder, const QStringList &classNames, int count)
{
    QuestionDocumentSet set;
    set.folder = QDir(workFolder).filePath(u"questions-%1-v%2"_s.arg(count).arg(setVersion));
    set.dataFolder = QDir(set.folder).filePath(u"veri"_s);
    set.cacheFolder = QDir(set.folder).filePath(u"onbellek"_s);
    for (int i = 0; i < count; ++i)
        set.teacherDocuments.append(teacherDocumentBase(set.folder, i) + u".docx"_s);

    QDir().mkpath(set.folder);
    QLockFile lock(QDir(workFolder).filePath(u"questions.lock"_s));
    // Zero keeps a waiting process from taking over the lock because of its age; the conversion
    // can outlast Qt's default of 30 seconds.
    lock.setStaleLockTime(0);
    lock.lock();
    const QString done = QDir(set.folder).filePath(u"ready"_s);
    // Checked under the lock, so a process that waited for another one's work finds the marker
    // here and returns.
    if (QFileInfo::exists(done))
        return set;

    makeTeacherDocuments(set.folder, count);
    const exampapers::QuestionTree tree(set.dataFolder);
    const QString examFolder = tree.examFolder({u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s});
    QDir().mkpath(examFolder);
    QStringList filed;
    for (qsizetype c = 0; c < classNames.size(); ++c) {
        for (int page = 1; page <= 2; ++page) {
            const QString target
                = QDir(examFolder).filePath(exampapers::classCode(classNames[c]) + u"_%1.doc"_s.arg(page));
            // Two documents per class, starting again when they run out: with 80 of them, c = 3
            // and page 2 take index 7, and c = 40 and page 1 take index 0 again.
            QFile::copy(set.teacherDocuments[(2 * c + page - 1) % count], target);
            filed.append(target);
        }
    }
    if (!documents::Converter(set.cacheFolder).convert(filed).isEmpty())
        throw std::runtime_error("LibreOffice could not convert the filed question pages");
    QFile(done).open(QIODevice::WriteOnly);
    return set;
}

} // namespace korvel::bench
