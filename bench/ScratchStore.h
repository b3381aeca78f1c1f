#pragma once

#include "store/Store.h"

#include <QTemporaryDir>

#include <memory>

namespace korvel::bench {

// A private copy of a cached store file, opened; the copy is removed with the
// object, so every run starts from the same school.
class ScratchStore
{
public:
    ScratchStore(const QString &source, const QString &workFolder);

    store::Store &store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<store::Store> m_store;
};

} // namespace korvel::bench
