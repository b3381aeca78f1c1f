#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace korvel::store {

// The one error type of the store: carries the engine's own text, which the
// handler guard shows in the standard error box.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &text);
    // An error a reopening of the database mends (the file was replaced under it).
    StoreError(const QString &text, std::function<void()> reopen);

    QString text() const { return m_text; }
    const std::function<void()> &reopen() const { return m_reopen; }

private:
    QString m_text;
    std::function<void()> m_reopen;
};

} // namespace korvel::store
