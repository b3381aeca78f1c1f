/*
 * Builds the wizard's Turkish captions and its capacity warning from texts passed in, keeping no
 * state.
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

QString overCapacityMessage(const QString &openSeats, const QStringList &halls)
{
    // Both values go into one arg call, which fills %1 and %2 in a single pass, so a percent sign
    // in a hall's text is not taken for a placeholder.
    return u"Açık yer sayısı (%1) salonun kapasitesinden fazla: %2. Kapasiteden fazla yerlerin salonda sırası "
           "yoktur; bu yerlere oturan öğrenciler oturma planında görünmez."_s.arg(openSeats, halls.join(u", "_s));
}

} // namespace korvel::distribution
