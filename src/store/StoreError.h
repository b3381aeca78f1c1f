#pragma once

#include <QString>

#include <stdexcept>

namespace korvel::store {

// The one error type of the store: carries the engine's own text, which the
// handler guard shows in the standard error box.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &text);

    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace korvel::store
