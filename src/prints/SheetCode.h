#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::prints {

// What the QR code of a control-list sheet says: which distribution (a short
// code of its name), which of its halls, which sheet, on which paper. No
// student's data is in it.
struct SheetCode
{
    QString distribution; // distributionCode() of the name
    int hall = 0; // from 1, in seatingOrderHalls()
    int sheet = 0; // from 1
    QString paper; // an item of paperItems()

    bool operator==(const SheetCode &) const = default;
};

// Six letters and digits drawn from the name; the same name always gives the
// same code, so printing writes nothing.
QString distributionCode(const QString &distributionName);

QString sheetCodeText(const SheetCode &code);
std::optional<SheetCode> parseSheetCode(const QString &text);

// The code as a QR symbol, black on white with a one-module margin, eight
// pixels to a module so that it stays sharp when scaled into its box.
QImage qrCodeImage(const QString &text);

// The halls of a distribution in the order they were filled; hall N of a
// sheet code is entry N - 1.
QStringList seatingOrderHalls(store::Store &store, const QString &distribution);

} // namespace korvel::prints
