// The report template reader.
#include "FuzzInput.h"
#include "report/TemplateFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Templates name fonts and pictures, which want a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QFileInfo file(korvel::fuzz::writeInputFile(korvel::fuzz::bytesOf(data, size), QStringLiteral("girdi.fr3")));
    try {
        korvel::report::readTemplate(file.absolutePath(), file.fileName());
    } catch (const std::runtime_error &) {
    }
    return 0;
}
