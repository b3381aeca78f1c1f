/*
 * Decides where report templates are read from, by looking at what lies on disk beside the
 * program.
 */
#include "report/TemplateFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

bool holdsTemplates(const QString &folder)
{
    // A single matching file is enough; its contents are not looked at.
    return !QDir(folder).entryList({u"*.fr3"_s}, QDir::Files).isEmpty();
}

// Set by the install rules, relative to the installed executable's folder.
QString installedTemplateFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(KORVEL_INSTALLED_TEMPLATES)));
}

} // namespace

QString templateFolder(const QString &programFolder)
{
    return isInstalled(programFolder) ? installedTemplateFolder(programFolder) : programFolder;
}

bool isInstalled(const QString &programFolder)
{
    // Both conditions are needed: with no templates in either place this is false, and
    // templateFolder() falls back to the program folder.
    return !holdsTemplates(programFolder) && QFileInfo(installedTemplateFolder(programFolder)).isDir();
}

} // namespace korvel::report
