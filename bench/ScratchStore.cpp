#include "ScratchStore.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

ScratchStore::ScratchStore(const QString &source, const QString &workFolder)
    : m_dir(QDir(workFolder).filePath(u"run-XXXXXX"_s))
{
    const QString copy = m_dir.filePath(u"korveldb.mdb"_s);
    if (!m_dir.isValid() || !QFile::copy(source, copy))
        throw std::runtime_error(u"Cannot copy %1 into %2"_s.arg(source, m_dir.path()).toStdString());
    m_store = store::Store::open(copy);
    if (!m_store->isOpen())
        throw std::runtime_error(m_store->openError().toStdString());
}

} // namespace korvel::bench
