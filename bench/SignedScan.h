#pragma once

#include "attendance/SheetLayout.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace korvel::bench {

struct SchoolData;

// The signed control lists of every hall of the bench distribution, scanned
// to one PDF at 200 dpi in grey, as a school copier gives them back; every
// third student absent. Made once, on first use.
class SignedScan
{
public:
    void make(const SchoolData &data);
    const QString &path() const { return m_scan; }
    const QList<attendance::SheetLayout> &layouts() const { return m_layouts; }
    int pages() const { return m_pages; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_scan;
    QList<attendance::SheetLayout> m_layouts;
    int m_pages = 0;
};

} // namespace korvel::bench
