/*
 * Checks, for made-up install trees, where report templates are looked for and whether the program
 * counts as installed. Each case builds its files under a fresh temporary prefix and passes the
 * program folder to both functions.
 */
#include "QStringPrinter.h"
#include "report/TemplateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Makes an empty file, with its folders first because opening for writing does not create them. An
// ASSERT here ends only this helper, not the test.
void touch(const QString &path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(TemplateFolder, BesideTheExecutableOrInTheInstalledShareFolder)
{
    const struct
    {
        const char *why;
        QStringList files; // made under the prefix
        QString folder; // expected, under the prefix
        // True only in the case whose templates lie solely in the share folder.
        bool installed;
    } cases[] = {
        {"a build: the templates beside the executable",
            {u"libexec/korvel/korvel"_s, u"libexec/korvel/dagitim_listesi.fr3"_s}, u"libexec/korvel"_s, false},
        {"installed: the templates in the prefix's share folder",
            {u"libexec/korvel/korvel"_s, u"share/korvel/templates/dagitim_listesi.fr3"_s}, u"share/korvel/templates"_s,
            true},
        {"both: the program folder's own templates win",
            {u"libexec/korvel/dagitim_listesi.fr3"_s, u"share/korvel/templates/dagitim_listesi.fr3"_s},
            u"libexec/korvel"_s, false},
        {"neither: the program folder, which the missing-template message names", {u"libexec/korvel/korvel"_s},
            u"libexec/korvel"_s, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir prefix;
        for (const QString &file : c.files)
            touch(prefix.filePath(file));
        // This folder is the only argument the functions get; the prefix lies two levels above it.
        const QString programFolder = prefix.filePath(u"libexec/korvel"_s);
        EXPECT_EQ(korvel::report::templateFolder(programFolder), prefix.filePath(c.folder)) << c.why;
        EXPECT_EQ(korvel::report::isInstalled(programFolder), c.installed) << c.why;
    }
}

} // namespace
