/*
 * Builds an Excel 97 workbook byte by byte, so that tests can have .xls files with exactly chosen
 * content. The adding methods only collect cells, merges and strings, turning positions that count
 * from 1 into ones that count from 0. Saving first lays these out as a stream of BIFF records,
 * then wraps the stream in a compound file of 512-byte sectors. All multi-byte values go out in
 * little-endian order, whatever the machine.
 */
#include "BiffFixture.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace korvel::testing {

namespace {

constexpr int sectorSize = 512;
// Markers in the sector allocation table, where an ordinary entry holds the number of the next
// sector in a chain.
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr int styleFormats = 16; // Excel's fifteen style formats and the default cell format
// Cell formats are numbered from 0: 0 to 14 are the style formats, 15 is the default cell format,
// and the date format written after them is 16.
constexpr int dateFormat = styleFormats;

// Keeps only the low 16 bits, so callers must pass values up to 65535.
void put16(QByteArray &out, quint32 value)
{
    char bytes[2];
    qToLittleEndian(quint16(value), bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putDouble(QByteArray &out, double value)
{
    quint64 bits;
    // Copies the bits of the double unchanged; a cast would convert the value to an integer
    // instead.
    std::memcpy(&bits, &value, 8);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
}

// Every record is its type, the length of its data and the data. The length excludes this 4-byte
// header and has to fit 16 bits.
void record(QByteArray &out, quint16 type, const QByteArray &data)
{
    put16(out, type);
    put16(out, quint32(data.size()));
    out += data;
}

QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        put16(bytes, c.unicode());
    return bytes;
}

QByteArray beginOfFile(quint16 kind)
{
    QByteArray data;
    put16(data, 0x0600);
    put16(data, kind);
    put16(data, 0x0DBB);
    put16(data, 0x07CC);
    put32(data, 0);
    put32(data, 0x06);
    return data;
}

// The data is 20 bytes long: three 16-bit fields and 14 zero bytes.
QByteArray cellFormat(quint16 numberFormat, bool style)
{
    QByteArray data;
    put16(data, 0);
    put16(data, numberFormat);
    put16(data, style ? 0xFFF5 : 0x0001);
    data.append(14, '\0');
    return data;
}

// The string table, in records of at most 8224 bytes; a string that does not
// fit starts the next CONTINUE record.
void sharedStrings(QByteArray &out, const QList<QString> &strings, quint32 statedCount)
{
    QByteArray current;
    // The stated count goes in twice, as total and as distinct strings, without being compared
    // with the list. That lets a test state a false count.
    put32(current, statedCount);
    put32(current, statedCount);
    quint16 type = 0x00FC;
    for (const QString &string : strings) {
        QByteArray entry;
        put16(entry, quint32(string.size()));
        // This flag says that the characters take two bytes each. "Ali" thus needs 2 + 1 + 6 = 9
        // bytes. Strings are not split across records, so one may have at most 4110 characters: 3
        // + 2 × 4110 = 8223.
        entry.append('\x01');
        entry += utf16(string);
        if (current.size() + entry.size() > 8224) {
            record(out, type, current);
            current.clear();
            type = 0x003C;
        }
        current += entry;
    }
    record(out, type, current);
}

// An entry is exactly 128 bytes, so four of them fill one sector.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry = utf16(name);
    // The name field is 64 bytes including its closing zero, which limits a name to 31 characters.
    // The length after it counts that zero as well: "Workbook" gives (8 + 1) × 2 = 18.
    entry.append(64 - entry.size(), '\0');
    put16(entry, name.isEmpty() ? 0 : quint32((name.size() + 1) * 2));
    entry.append(char(type));
    entry.append(char(1));
    put32(entry, freeSector);
    put32(entry, freeSector);
    put32(entry, child);
    entry.append(16 + 4 + 16, '\0');
    put32(entry, start);
    put32(entry, size);
    put32(entry, 0);
    return entry;
}

} // namespace

void BiffFixture::text(int row, int column, const QString &text)
{
    // The string is appended first, so its index is the new size less one. Equal texts are not
    // shared; each gets its own entry.
    m_strings.append(text);
    m_cells.append({row - 1, column - 1, Cell::Text, 0, int(m_strings.size() - 1)});
}

void BiffFixture::number(int row, int column, double value)
{
    m_cells.append({row - 1, column - 1, Cell::Number, value, 0});
}

// Stored like a number; only the cell format tells a reader to take the serial as a date.
void BiffFixture::date(int row, int column, double serial)
{
    m_cells.append({row - 1, column - 1, Cell::Date, serial, 0});
}

void BiffFixture::merge(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    m_merges.append({firstRow - 1, lastRow - 1, firstColumn - 1, lastColumn - 1});
}

void BiffFixture::claimStringCount(quint32 count)
{
    m_claimedStringCount = count;
}

QByteArray BiffFixture::workbookStream() const
{
    QByteArray out;
    record(out, 0x0809, beginOfFile(0x0005));
    QByteArray codePage;
    put16(codePage, 0x04B0);
    record(out, 0x0042, codePage);
    for (int i = 0; i < styleFormats; ++i)
        record(out, 0x00E0, cellFormat(0, i < styleFormats - 1));
    record(out, 0x00E0, cellFormat(14, false));

    // Remembers where the sheet's offset will be, 4 bytes in to skip the record header. The offset
    // is unknown until everything before the sheet is written, so a zero holds its place.
    const qsizetype sheetOffsetAt = out.size() + 4;
    QByteArray sheetEntry;
    put32(sheetEntry, 0);
    put16(sheetEntry, 0);
    sheetEntry.append(char(6));
    sheetEntry.append(char(1));
    sheetEntry += utf16(QStringLiteral("Sayfa1"));
    record(out, 0x0085, sheetEntry);
    sharedStrings(out, m_strings, m_claimedStringCount.value_or(quint32(m_strings.size())));
    record(out, 0x000A, {});

    // The stream now ends where the sheet begins, so the zero can be overwritten with the real
    // offset.
    qToLittleEndian(quint32(out.size()), out.data() + sheetOffsetAt);
    record(out, 0x0809, beginOfFile(0x0010));
    int rows = 0;
    int columns = 0;
    for (const Cell &cell : m_cells) {
        // The sheet's bounds are one past the last used index: a cell in row 3 is stored as 2 and
        // gives 3. Without cells both stay 0.
        rows = std::max(rows, cell.row + 1);
        columns = std::max(columns, cell.column + 1);
    }
    QByteArray dimensions;
    put32(dimensions, 0);
    put32(dimensions, quint32(rows));
    put16(dimensions, 0);
    put16(dimensions, quint32(columns));
    put16(dimensions, 0);
    record(out, 0x0200, dimensions);

    QList<Cell> cells = m_cells;
    // Cells are written row by row, whatever order the test added them in. A cell added twice
    // keeps its order of adding, so the later one is written last.
    std::stable_sort(cells.begin(), cells.end(),
        [](const Cell &a, const Cell &b) { return std::tie(a.row, a.column) < std::tie(b.row, b.column); });
    for (const Cell &cell : cells) {
        QByteArray data;
        put16(data, quint32(cell.row));
        put16(data, quint32(cell.column));
        put16(data, cell.kind == Cell::Date ? dateFormat : styleFormats - 1);
        if (cell.kind == Cell::Text) {
            put32(data, quint32(cell.stringIndex));
            record(out, 0x00FD, data);
        } else {
            putDouble(data, cell.number);
            record(out, 0x0203, data);
        }
    }
    if (!m_merges.isEmpty()) {
        QByteArray merges;
        put16(merges, quint32(m_merges.size()));
        for (const Range &range : m_merges) {
            put16(merges, quint32(range.firstRow));
            put16(merges, quint32(range.lastRow));
            put16(merges, quint32(range.firstColumn));
            put16(merges, quint32(range.lastColumn));
        }
        record(out, 0x00E5, merges);
    }
    record(out, 0x000A, {});
    return out;
}

void BiffFixture::save(const QString &filePath) const
{
    QByteArray stream = workbookStream();
    // Streams under 4096 bytes would belong in the mini stream; padding keeps
    // the file to plain sectors.
    if (stream.size() < 4096)
        stream.append(4096 - stream.size(), '\0');
    // Rounds up to whole sectors: 4096 bytes take 8 and 5000 bytes take 10.
    const int streamSectors = int((stream.size() + sectorSize - 1) / sectorSize);
    int fatSectors = 1;
    // A table sector holds 128 entries and must cover the table itself, the directory and the
    // stream. Eight stream sectors need 1 + 1 + 8 = 10 entries, so one is enough; with 127 the sum
    // is 129 and a second is added.
    while (fatSectors * (sectorSize / 4) < fatSectors + 1 + streamSectors)
        ++fatSectors;
    const int directorySector = fatSectors;
    const int firstStreamSector = fatSectors + 1;

    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);
    put32(header, quint32(fatSectors));
    put32(header, quint32(directorySector));
    put32(header, 0);
    put32(header, 4096);
    put32(header, endOfChain);
    put32(header, 0);
    put32(header, endOfChain);
    put32(header, 0);
    // The header lists the table's sectors in 109 slots and comes to exactly 512 bytes. Sector 0
    // begins right after it.
    for (int i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? quint32(i) : freeSector);

    QByteArray fat;
    for (int i = 0; i < fatSectors; ++i)
        put32(fat, fatSector);
    // Entries follow the order of the sectors in the file: the table, the single directory sector,
    // then the stream, each of whose sectors points to the next.
    put32(fat, endOfChain);
    for (int i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? quint32(firstStreamSector + i + 1) : endOfChain);
    while (fat.size() < fatSectors * sectorSize)
        put32(fat, freeSector);

    QByteArray directory = directoryEntry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    directory += directoryEntry(
        QStringLiteral("Workbook"), 2, freeSector, quint32(firstStreamSector), quint32(stream.size()));
    // Two empty entries fill the directory up to a full sector; otherwise the stream would not
    // start where the table says.
    directory += directoryEntry({}, 0, freeSector, 0, 0);
    directory += directoryEntry({}, 0, freeSector, 0, 0);

    stream.append(streamSectors * sectorSize - stream.size(), '\0');
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(header + fat + directory + stream);
}

} // namespace korvel::testing
