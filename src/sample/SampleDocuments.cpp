/*
 * Writes the sample question papers: one document for each class and one blank document, filed in
 * the question tree. Plain paragraphs become a single-file OpenDocument text in flatText(), and
 * write() puts the bytes on disk. The folders are made first because write() does not create them.
 * Any failure throws and ends the run, leaving the documents already written in place.
 */
#include "sample/SampleDocuments.h"

#include "exampapers/QuestionFiling.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sample {

namespace {

QByteArray flatText(const QStringList &paragraphs)
{
    QString body;
    // Escaping keeps characters such as < and & in a question from breaking the XML.
    for (const QString &paragraph : paragraphs)
        body += u"<text:p text:style-name=\"Soru\">%1</text:p>"_s.arg(paragraph.toHtmlEscaped());
    // The adjacent literals join into one string before arg() runs, so %1 is found in the whole
    // template. The body must be the last thing filled in: it can hold text such as "%20
    // artırılıp", which a further arg() would take for a placeholder.
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
            "office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">"
            "<office:styles><style:style style:name=\"Soru\" style:family=\"paragraph\">"
            "<style:paragraph-properties fo:margin-bottom=\"1.6cm\"/>"
            "<style:text-properties fo:font-size=\"12pt\" fo:font-family=\"Liberation Sans\"/>"
            "</style:style></office:styles>"
            "<office:body><office:text>%1</office:text></office:body></office:document>\n"_s.arg(body))
        .toUtf8();
}

QStringList questionsOf(const QString &className)
{
    return {u"%1 sınıfı – Matematik, I. Dönem 1. Yazılı (örnek sorular)"_s.arg(className),
        u"1. 3x − 7 = 11 denklemini çözünüz. (20 puan)"_s,
        u"2. Bir sınıfta 36 öğrenci var; üçte biri kız öğrencidir. Kaç erkek öğrenci vardır? (20 puan)"_s,
        u"3. Kenar uzunlukları 6 cm ve 8 cm olan dikdörtgenin köşegeni kaç cm'dir? (20 puan)"_s,
        u"4. 2, 5, 8, 11, … dizisinin 20. terimini bulunuz. (20 puan)"_s,
        u"5. Bir ürünün fiyatı önce %20 artırılıp sonra %20 indirilirse ilk fiyata göre ne olur? (20 puan)"_s};
}

void write(const QString &path, const QByteArray &contents)
{
    QSaveFile out(path);
    // Without the fallback, open() fails when no temporary file can be made beside the target, and
    // never writes into the target directly.
    out.setDirectWriteFallback(false);
    // The target is replaced only by commit(), the last test, so a short write leaves an earlier
    // document as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size() || !out.commit())
        throw std::runtime_error(
            u"\"%1\" yazılamadı: %2"_s.arg(QDir::toNativeSeparators(path), out.errorString()).toStdString());
}

} // namespace

exampapers::ExamChoice sampleExam()
{
    return {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
}

int writeQuestionDocuments(const QString &dataFolder, const QStringList &classNames)
{
    const exampapers::QuestionTree tree(dataFolder);
    const auto levels = tree.examFolderLevels(sampleExam());
    if (!QDir().mkpath(dataFolder) || !exampapers::makeExamFolders(tree.root(), levels))
        throw std::runtime_error(
            u"\"%1\" klasörü kurulamadı."_s.arg(QDir::toNativeSeparators(levels.back())).toStdString());
    // One empty paragraph, so that the blank document still has a line in the document's style.
    write(tree.blankDocument(), flatText({QString()}));
    int written = 0;
    for (const QString &className : classNames) {
        const QString name = exampapers::filedDocumentName(exampapers::classCode(className), u"1"_s, u"Yok"_s);
        write(QDir(levels.back()).filePath(name), flatText(questionsOf(className)));
        ++written;
    }
    return written;
}

} // namespace korvel::sample
