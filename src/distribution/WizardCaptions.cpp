/*
 * Wraps a level's text in the fixed Turkish wording of the wizard's buttons and count labels; the
 * text goes in as given, neither trimmed nor checked.
 */
#include "distribution/WizardCaptions.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QString addLevelCaption(const QString &level)
{
    return level + u". Sınıfları Ekle >"_s;
}

QString removeLevelCaption(const QString &level)
{
    return u"< "_s + level + u". Sınıfları Çıkart"_s;
}

QString levelCountCaption(const QString &level)
{
    return level + u". Sınıf Öğrenci Sayısı :"_s;
}

} // namespace korvel::distribution
