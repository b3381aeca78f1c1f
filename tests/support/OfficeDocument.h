#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace korvel::testing {

// LibreOffice, or empty text when it is not installed (tests that need it skip).
inline QString officeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// A word-processor document made by LibreOffice from an HTML body, saved as
// <baseName>.docx in the folder. Empty text when LibreOffice failed.
inline QString makeDocx(const QString &folder, const QString &baseName, const QString &body)
{
    const QString html = QDir(folder).filePath(baseName + QStringLiteral(".html"));
    QFile file(html);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<html><head><meta charset=\"utf-8\"></head><body>" + body.toUtf8() + "</body></html>");
    file.close();
    const QString docx = QDir(folder).filePath(baseName + QStringLiteral(".docx"));
    // Under heavy parallel load a LibreOffice start has been seen to end
    // without output: one more try.
    for (int attempt = 0; attempt < 2 && !QFileInfo::exists(docx); ++attempt) {
        QProcess office;
        office.start(officeProgram(),
            {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("-env:UserInstallation=")
                    + QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profil"))).toString(),
                QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral("--outdir"), folder, html});
        office.waitForFinished(120000);
    }
    QFile::remove(html);
    return QFileInfo::exists(docx) ? docx : QString();
}

} // namespace korvel::testing
