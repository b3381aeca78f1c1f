/*
 * Checks the Turkish sentence a user gets when a file cannot be opened as a spreadsheet. Each case
 * pairs a path with a part of the expected message, and workbookOpenError supplies the real one,
 * which must start with the quoted path. The first test covers paths and contents that are wrong,
 * the second paths that lead to something other than a regular file.
 */
#include "SheetFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace korvel::testing;

TEST(WorkbookErrors, NameTheFileAndSayWhatIsWrong)
{
    QTemporaryDir dir;
    const auto path = [&](const QString &name) { return dir.filePath(name); };
    writeBytes(path(u"bos.xls"_s), {});
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    writeBytes(path(u"resim.xls"_s), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // The eight bytes are the signature of the OLE container that .xls files use, so this is
    // recognised as Excel and reported as damaged, while the picture above is reported as no
    // spreadsheet.
    writeBytes(path(u"bozuk.xls"_s), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
    writeBytes(path(u"yarim.xlsx"_s), "PK\x03\x04 bu bir zip değil");
    // The archive itself is sound but holds a word processor document, so the refusal must speak
    // of the kind of file and not of a broken zip.
    writeZip(path(u"yazi.docx"_s), {{u"word/document.xml"_s, "<w:document/>"}});
    writeZip(path(u"bozuk.ods"_s),
        {{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"},
            {u"content.xml"_s, "<office:document-content><table:table>"}});
    writeBytes(path(u"ayarlar.xls"_s), "<?xml version=\"1.0\"?><ayarlar><renk>mavi</renk></ayarlar>");
    QDir(dir.path()).mkdir(u"klasor.xls"_s);

    const struct
    {
        QString file;
        QString says;
    } cases[] = {
        {u"yok.xls"_s, u"dosyası bulunamadı."_s},
        {u"klasor.xls"_s, u"bir klasör"_s},
        {u"bos.xls"_s, u"dosyası boş."_s},
        {u"resim.xls"_s, u"bir hesap tablosu dosyası değil"_s},
        {u"bozuk.xls"_s, u"dosyası okunamadı: Excel dosyası bozuk"_s},
        {u"yarim.xlsx"_s, u"dosyası okunamadı: sıkıştırılmış (zip) yapısı bozuk."_s},
        {u"yazi.docx"_s, u"bir hesap tablosu dosyası değil"_s},
        {u"bozuk.ods"_s, u"dosyası okunamadı: içindeki XML bozuk"_s},
        {u"ayarlar.xls"_s, u"bir hesap tablosu dosyası değil"_s},
    };
    for (const auto &c : cases) {
        const QString error = workbookOpenError(path(c.file));
        EXPECT_TRUE(error.startsWith(u"\""_s + QDir::toNativeSeparators(path(c.file)) + u"\""_s))
            << error.toStdString();
        EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
    }
    // With no path there is no name to quote, so this message stands apart from the table of
    // cases.
    EXPECT_EQ(workbookOpenError(QString()), u"Okunacak dosya seçilmedi."_s);
}

// Reading them could block or never end: each is refused before it is opened.
TEST(WorkbookErrors, AnythingButARegularFileIsRefusedUnopened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"boru.xls"_s);
    // Nothing ever writes to this pipe, so opening it for reading would wait for good and hang the
    // test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(u"bag.xls"_s);
    // A link has to be judged by what it leads to, while the message still names the link the user
    // picked.
    ASSERT_TRUE(QFile::link(fifo, link));
    const struct
    {
        QString file;
        QString says;
    } cases[] = {
        {fifo,
            u"bir dosya değil, adlandırılmış bir boru (FIFO); okunmadı. Diskte kayıtlı bir hesap tablosu dosyası "
            "seçin."_s},
        {link, u"bir dosya değil, adlandırılmış bir boru (FIFO)"_s},
        {u"/dev/zero"_s, u"bir dosya değil, bir aygıt;"_s},
    };
    for (const auto &c : cases) {
        const QString error = workbookOpenError(c.file);
        EXPECT_TRUE(error.startsWith(u"\""_s + c.file + u"\" "_s + c.says)) << error.toStdString();
    }
}
