#pragma once

#include <QString>
#include <random>

namespace korvel::sample {

// A made-up Turkish student: first name(s), surname and gender as the
// student records store them ("Erkek", "Kız"), upper case as E-Okul gives them.
struct MadeUpName
{
    QString name;
    QString surname;
    QString gender;
};

// Names drawn from lists of common Turkish names; some students get two first names.
MadeUpName madeUpName(std::mt19937 &random);

} // namespace korvel::sample
