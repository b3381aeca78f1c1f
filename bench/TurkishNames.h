#pragma once

#include <QString>
#include <random>

namespace korvel::bench {

enum class Gender { Boy, Girl };

// Common Turkish given names and surnames, drawn from a seeded generator so
// that every school of a given size has the same students.
class TurkishNames
{
public:
    explicit TurkishNames(std::mt19937 &random);

    QString givenName(Gender gender);
    QString surname();

private:
    std::mt19937 &m_random;
};

// The gender text as E-Okul writes it.
QString genderText(Gender gender);

} // namespace korvel::bench
