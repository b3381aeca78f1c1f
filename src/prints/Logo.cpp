/*
 * Reads the school logo from a file and puts it into the picture objects that its alignment
 * selects. Failures are thrown as exceptions whose text can be shown to the user.
 */
#include "prints/Logo.h"

#include "report/Report.h"

#include <QDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::prints {

QStringList logoAlignmentItems()
{
    return {u"Solda"_s, u"Sağda"_s, u"Her iki Yanda"_s};
}

QStringList logoPictures(const QString &alignment)
{
    if (alignment == u"Solda"_s)
        return {u"Picture2"_s};
    if (alignment == u"Sağda"_s)
        return {u"Picture1"_s};
    if (alignment == u"Her iki Yanda"_s)
        return {u"Picture1"_s, u"Picture2"_s};
    // An unknown or empty alignment selects no object, so callers looping over the names place
    // nothing.
    return {};
}

QImage readLogo(const QString &path)
{
    QImage picture(path);
    // QImage does not throw: a missing file, an unreadable one and an unknown format all leave it
    // null, so this one test covers them.
    if (picture.isNull()) {
        throw std::runtime_error(
            u"\"%1\" dosyası resim olarak açılamadı."_s.arg(QDir::toNativeSeparators(path)).toStdString());
    }
    return picture;
}

void putPicture(report::Report &report, const QString &templateFile, const QString &objectName, const QImage &picture)
{
    report::ReportObject *object = report.objectNamed(objectName);
    if (!object) {
        throw std::runtime_error(
            u"\"%1\" rapor şablonunda \"%2\" resim nesnesi yok."_s.arg(templateFile, objectName).toStdString());
    }
    object->setPicture(picture);
}

} // namespace korvel::prints
