#pragma once

#include <QByteArray>
#include <QString>

struct zip;

namespace korvel::sheets {

// Read-only access to the members of a zip file (.xlsx and .ods are zips).
class ZipArchive
{
public:
    // Throws SheetError when the file is not a readable zip.
    explicit ZipArchive(const QString &filePath);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &name) const;
    // The member's bytes; empty when there is no such member.
    QByteArray read(const QString &name) const;

private:
    zip *m_zip = nullptr;
};

} // namespace korvel::sheets
