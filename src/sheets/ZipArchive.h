#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

struct zip;

namespace korvel::sheets {

// Read-only access to the members of a zip file (.xlsx and .ods are zips).
// Members are unpacked as they are read, and all members read from one
// archive together unpack to no more than unzippedBytes: a small zip bomb
// stops there instead of filling memory.
class ZipArchive
{
public:
    // Throws SheetError when the file is not a readable zip.
    explicit ZipArchive(const QString &filePath);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(const QString &name) const;

    // The member as a stream; null when there is no such member. Past the
    // budget, or on damaged data, the stream ends early: a reader that then
    // stops on broken XML calls checkUnpacking first, for the true reason.
    std::unique_ptr<QIODevice> open(const QString &name) const;

    // The member's bytes, whole; empty when there is no such member.
    QByteArray read(const QString &name) const;

    // Throws SheetError when a member read so far was damaged or the members
    // unpacked past the budget.
    void checkUnpacking() const;

    struct Unpacking
    {
        qint64 bytesLeft;
        QString damagedMember;
        bool overBudget = false;
    };

private:
    zip *m_zip = nullptr;
    std::unique_ptr<Unpacking> m_unpacking;
};

} // namespace korvel::sheets
