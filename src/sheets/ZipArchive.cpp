/*
 * Gives the members of a zip as Qt streams, read through libzip under one unpacking budget for the
 * whole archive. open hands out MemberStreams that share the archive's Unpacking: they take their
 * bytes from it and note there why they stopped. A stream can only report -1, so checkUnpacking
 * turns that note into a SheetError, and read does both steps at once. Streams use the archive's
 * handle and its Unpacking, so they must be gone before the archive is.
 */
#include "sheets/ZipArchive.h"

#include "sheets/SheetError.h"
#include "sheets/SheetLimits.h"

#include <QFile>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// Owns the opened member and closes it on destruction.
class MemberStream : public QIODevice
{
public:
    MemberStream(zip_file_t *member, QString name, ZipArchive::Unpacking &unpacking)
        : m_member(member)
        , m_name(std::move(name))
        , m_unpacking(unpacking)
    {
        QIODevice::open(QIODevice::ReadOnly);
    }
    ~MemberStream() override { zip_fclose(m_member); }

    // Members are read forward only; this keeps QIODevice from relying on a size or seeking.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The record is shared, so after one member fails, the other streams of the archive stop
        // as well.
        if (m_unpacking.overBudget || !m_unpacking.damagedMember.isEmpty())
            return -1;
        // One byte past the budget tells a member that ends there from one that goes on.
        const qint64 wanted = std::min(maxSize, m_unpacking.bytesLeft + 1);
        const zip_int64_t got = zip_fread(m_member, data, zip_uint64_t(wanted));
        if (got < 0) {
            m_unpacking.damagedMember = m_name;
            return -1;
        }
        // With 10 bytes left, up to 11 are asked for. Getting 11 means over budget; getting 10
        // leaves 0, and the next call asks for 1 byte to see whether the member has ended.
        if (got > m_unpacking.bytesLeft) {
            m_unpacking.overBudget = true;
            return -1;
        }
        m_unpacking.bytesLeft -= got;
        // libzip reports the end as 0, but from a sequential QIODevice that means no data for now;
        // -1 says that none will follow.
        return got == 0 ? -1 : got;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_member;
    QString m_name;
    ZipArchive::Unpacking &m_unpacking;
};

} // namespace

ZipArchive::ZipArchive(const QString &filePath)
    : m_unpacking(std::make_unique<Unpacking>(Unpacking{unzippedBytes, {}, false}))
{
    int error = 0;
    m_zip = zip_open(QFile::encodeName(filePath).constData(), ZIP_RDONLY, &error);
    if (!m_zip)
        throw SheetError(u"sıkıştırılmış (zip) yapısı bozuk."_s);
}

ZipArchive::~ZipArchive()
{
    // Closes the archive without writing anything back.
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipArchive::contains(const QString &name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

std::unique_ptr<QIODevice> ZipArchive::open(const QString &name) const
{
    const QByteArray utf8Name = name.toUtf8();
    // Looked up first to keep two cases apart: a missing member gives null, which callers may
    // accept, while one that is there but cannot be opened throws.
    if (zip_name_locate(m_zip, utf8Name.constData(), 0) < 0)
        return nullptr;
    zip_file_t *member = zip_fopen(m_zip, utf8Name.constData(), 0);
    if (!member)
        throw SheetError(u"\"%1\" bölümü açılamadı."_s.arg(name));
    return std::make_unique<MemberStream>(member, name, *m_unpacking);
}

QByteArray ZipArchive::read(const QString &name) const
{
    const std::unique_ptr<QIODevice> member = open(name);
    if (!member)
        return {};
    QByteArray bytes = member->readAll();
    // Without this, a member cut short would be returned as if it were whole.
    checkUnpacking();
    return bytes;
}

void ZipArchive::checkUnpacking() const
{
    if (m_unpacking->overBudget)
        throw SheetError(
            u"okunamayacak kadar büyük: açıldığında %1 MB'ı geçiyor."_s.arg(unzippedBytes / (1024 * 1024)));
    if (!m_unpacking->damagedMember.isEmpty())
        throw SheetError(u"\"%1\" bölümü bozuk."_s.arg(m_unpacking->damagedMember));
}

} // namespace korvel::sheets
