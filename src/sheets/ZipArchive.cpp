#include "sheets/ZipArchive.h"

#include "sheets/SheetError.h"

#include <QFile>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {
// A spreadsheet member larger than this is not a school's list but a broken
// or hostile file; reading it would only exhaust memory.
constexpr zip_uint64_t largestMember = 256u * 1024u * 1024u;
} // namespace

ZipArchive::ZipArchive(const QString &filePath)
{
    int error = 0;
    m_zip = zip_open(QFile::encodeName(filePath).constData(), ZIP_RDONLY, &error);
    if (!m_zip)
        throw SheetError(u"sıkıştırılmış (zip) yapısı bozuk."_s);
}

ZipArchive::~ZipArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipArchive::contains(const QString &name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipArchive::read(const QString &name) const
{
    const QByteArray utf8Name = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, utf8Name.constData(), 0, &stat) != 0)
        return {};
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > largestMember)
        throw SheetError(u"\"%1\" bölümü okunamayacak kadar büyük."_s.arg(name));

    zip_file_t *member = zip_fopen(m_zip, utf8Name.constData(), 0);
    if (!member)
        throw SheetError(u"\"%1\" bölümü açılamadı."_s.arg(name));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(member, bytes.data(), stat.size);
    zip_fclose(member);
    if (got < 0 || zip_uint64_t(got) != stat.size)
        throw SheetError(u"\"%1\" bölümü bozuk."_s.arg(name));
    return bytes;
}

} // namespace korvel::sheets
