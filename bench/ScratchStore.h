#pragma once

#include "store/Store.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace korvel::bench {

// A private copy of a cached store file, opened; the copy is removed with the
// object, so every run starts from the same school. With KORVEL_BENCH_POSTGRES
// naming the state file of a throw-away cluster (scripts/bench.sh --engine
// postgresql), the copy is a new database on that server instead.
class ScratchStore
{
public:
    ScratchStore(const QString &source, const QString &workFolder);
    ~ScratchStore();

    store::Store &store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<store::Store> m_store;
    QString m_serverDatabase;
};

} // namespace korvel::bench
