#pragma once

#include "store/Store.h"

#include <QTemporaryDir>

#include <memory>

namespace korvel::testing {

// A fresh database in its own temporary folder, removed with the object.
class TempStore
{
public:
    TempStore();

    store::Store &store() { return *m_store; }
    QString folder() const { return m_dir.path(); }

    // Convenience for test set-up: adds one student row.
    void addStudent(const QString &sinif, qint64 ogrNo, const QString &adi = QStringLiteral("AD"),
                    const QString &soyadi = QStringLiteral("SOYAD"), const QString &cinsiyeti = QStringLiteral("Erkek"));
    int count(const QString &table);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<store::Store> m_store;
};

} // namespace korvel::testing
