/*
 * Turns the identity of a control-list sheet into a short text and a QR image, and reads such a
 * text back. sheetCodeText and parseSheetCode share the prefix, the five parts and the code
 * length, so they must change together, or sheets already printed can no longer be read. The hall
 * number counts from 1 in the order of seatingOrderHalls, so a change to that order changes what a
 * printed number refers to.
 */
#include "prints/SheetCode.h"

#include "store/Store.h"

#include <QCryptographicHash>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

// QR alphanumeric mode holds upper-case letters, digits and "/": the symbol
// stays at its smallest size. Letters that read alike are left out.
constexpr char codeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int distributionCodeLength = 6;
const QString codePrefix = u"KRV1"_s;
constexpr int pixelsPerModule = 8;
constexpr int marginModules = 1;

} // namespace

QString distributionCode(const QString &distributionName)
{
    const QByteArray digest = QCryptographicHash::hash(distributionName.toUtf8(), QCryptographicHash::Sha256);
    QString code;
    // The cast keeps the byte from being negative, and the alphabet has exactly 32 characters:
    // byte 200 gives 200 % 32 = 8, the letter J. Six characters hold 30 bits of the digest, so two
    // names could in principle share a code.
    for (int i = 0; i < distributionCodeLength; ++i)
        code.append(QLatin1Char(codeAlphabet[quint8(digest[i]) % 32]));
    return code;
}

QString sheetCodeText(const SheetCode &code)
{
    return QStringList{
        codePrefix, code.distribution, QString::number(code.hall), QString::number(code.sheet), code.paper}
        .join(u'/');
}

std::optional<SheetCode> parseSheetCode(const QString &text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 5 || parts[0] != codePrefix || parts[1].size() != distributionCodeLength)
        return std::nullopt;
    bool hallOk = false;
    bool sheetOk = false;
    SheetCode code{parts[1], parts[2].toInt(&hallOk), parts[3].toInt(&sheetOk), parts[4]};
    // toInt gives 0 on failure, and a hall that was not found when the code was made also carries
    // 0; both are refused here.
    if (!hallOk || !sheetOk || code.hall < 1 || code.sheet < 1 || code.paper.isEmpty())
        return std::nullopt;
    return code;
}

QImage qrCodeImage(const QString &text)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // The writer adds no margin because the loop below shifts every module by marginModules
    // itself.
    writer.setMargin(0);
    writer.setEccLevel(1);
    // Width and height 0: one bit per module.
    const ZXing::BitMatrix bits = writer.encode(text.toStdString(), 0, 0);
    const int modules = bits.width();
    // A symbol of 21 modules gives (21 + 2) * 8 = 184 pixels a side.
    const int side = (modules + 2 * marginModules) * pixelsPerModule;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < modules; ++x) {
            if (bits.get(x, y))
                painter.fillRect((x + marginModules) * pixelsPerModule, (y + marginModules) * pixelsPerModule,
                    pixelsPerModule, pixelsPerModule, Qt::black);
        }
    }
    return image;
}

QStringList seatingOrderHalls(store::Store &store, const QString &distribution)
{
    // A hall ranks by its lowest dagitim_no: one holding 1 and 20 comes before one holding 5 and
    // 9. Equal values fall back to the hall name, which keeps the order fixed.
    const store::Rows rows = store.query(
        u"SELECT salon, MIN(dagitim_no) AS ilk FROM tablo WHERE dagitim_adi = ? GROUP BY salon ORDER BY ilk, salon"_s,
        {distribution});
    QStringList halls;
    for (int i = 0; i < rows.recordCount(); ++i)
        halls.append(rows.textAt(i, 0));
    return halls;
}

} // namespace korvel::prints
