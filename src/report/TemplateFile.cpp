/*
 * Turns an XML report template into a TemplateDesign in a single forward pass. readTemplate()
 * checks the name and opens the file, then TemplateReader descends from the root through pages and
 * bands to their objects. Each read method takes the attributes of its element first and leaves
 * the reader at that element's end tag, which is what lets the caller's loop find the next
 * sibling. A fault throws std::runtime_error from wherever it is found, so a half-read design is
 * never returned.
 */
#include "report/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

// Reads one template; every fault becomes a Turkish error naming the file and line.
class TemplateReader
{
public:
    // The XML reader keeps a pointer to the file, so the file must stay open and alive until
    // read() has returned.
    TemplateReader(QFile &file, QString folder, QString fileName)
        : m_xml(&file)
        , m_folder(std::move(folder))
        , m_fileName(std::move(fileName))
    {
    }

    TemplateDesign read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != "report"_L1)
            fail(u"kök öğe <report> olmalı"_s);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == "variable"_L1)
                readVariable();
            else if (m_xml.name() == "page"_L1)
                readPage();
            else
                unknownElement();
        }
        // readNextStartElement() returns false both at an end tag and on malformed XML, so after a
        // syntax error the nested loops simply run out and control arrives here. Without this test
        // a broken file would pass as a shorter design.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        // A member is not moved by a plain return, hence the explicit move. It empties the reader,
        // so read() serves for one call only.
        return std::move(m_design);
    }

private:
    // The line is where the reader stands at the time of the call, so a fault is best raised
    // before reading on. The message is stored as UTF-8.
    [[noreturn]] void fail(const QString &why) const
    {
        throw std::runtime_error(u"\"%1\" rapor şablonu okunamadı (satır %2): %3"_s.arg(m_fileName)
                                     .arg(m_xml.lineNumber())
                                     .arg(why)
                                     .toStdString());
    }

    [[noreturn]] void unknownElement() const { fail(u"bilinmeyen öğe <%1>"_s.arg(m_xml.name())); }

    // A missing attribute and an empty one both give an empty string, so the typed readers below
    // use their fallback for either. The copy is needed because the view points into the temporary
    // attribute list.
    QString attribute(QLatin1StringView name) const { return m_xml.attributes().value(name).toString(); }

    qreal number(QLatin1StringView name, qreal fallback = 0) const
    {
        const QString text = attribute(name);
        if (text.isEmpty())
            return fallback;
        bool ok = false;
        const qreal value = text.toDouble(&ok);
        if (!ok)
            fail(u"\"%1\" özelliği sayı değil: %2"_s.arg(name, text));
        return value;
    }

    bool flag(QLatin1StringView name, bool fallback) const
    {
        const QString text = attribute(name);
        if (text.isEmpty())
            return fallback;
        if (text == "true"_L1)
            return true;
        if (text == "false"_L1)
            return false;
        fail(u"\"%1\" özelliği true ya da false olmalı: %2"_s.arg(name, text));
    }

    QColor colour(QLatin1StringView name, const QColor &fallback) const
    {
        const QString text = attribute(name);
        if (text.isEmpty())
            return fallback;
        const QColor value = QColor::fromString(text);
        if (!value.isValid())
            fail(u"\"%1\" özelliği renk değil: %2"_s.arg(name, text));
        return value;
    }

    template <class Enum>
    Enum choice(
        QLatin1StringView name, Enum fallback, std::initializer_list<std::pair<const char *, Enum>> options) const
    {
        const QString text = attribute(name);
        if (text.isEmpty())
            return fallback;
        // Words are compared exactly, case included: "A4" is found, "a4" is refused. A new enum
        // value can be used in templates only once its word is in the caller's list.
        for (const auto &[word, value] : options) {
            if (text == QLatin1StringView(word))
                return value;
        }
        fail(u"\"%1\" özelliği geçersiz: %2"_s.arg(name, text));
    }

    void readVariable()
    {
        const QString name = attribute("name"_L1);
        if (name.isEmpty())
            fail(u"değişkenin adı yok"_s);
        // The name had to be fetched before this call, since readElementText() moves on to the end
        // tag. A second variable of the same name replaces the first. A child element inside the
        // value sets the XML error that read() reports at the end.
        m_design.variables.insert(name, m_xml.readElementText());
    }

    QMarginsF margins() const
    {
        const QString text = attribute("margins"_L1);
        if (text.isEmpty())
            return {10, 10, 10, 10};
        // One number serves all four sides, and four are taken as left, top, right, bottom: "20 10
        // 15 10" gives left 20 and right 15. Any other count is refused, also the zero numbers of
        // an attribute holding only blanks.
        const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
        QList<qreal> values;
        for (const QString &part : parts) {
            bool ok = false;
            values.append(part.toDouble(&ok));
            if (!ok)
                fail(u"\"margins\" özelliği sayı değil: %1"_s.arg(text));
        }
        if (values.size() == 1)
            return {values[0], values[0], values[0], values[0]};
        if (values.size() != 4)
            fail(u"\"margins\" bir ya da dört sayı olmalı (sol üst sağ alt): %1"_s.arg(text));
        return {values[0], values[1], values[2], values[3]};
    }

    void readPage()
    {
        PageSetup setup;
        setup.paper = choice("paper"_L1, Paper::A4, {{"A4", Paper::A4}, {"A5", Paper::A5}, {"A3", Paper::A3}});
        setup.orientation = choice("orientation"_L1, Orientation::Portrait,
            {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}});
        setup.marginsMm = margins();
        // The page is built from the setup, so paper, orientation and margins must be complete by
        // now. The reference stays good while the bands are read, and a deque does not move its
        // existing pages when a later one is appended.
        Page &page = m_design.pages.emplace_back(setup);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != "band"_L1)
                unknownElement();
            readBand(page);
        }
    }

    void readBand(Page &page)
    {
        const qreal height = number("height"_L1);
        const BandKind kind = choice("kind"_L1, BandKind::Title,
            {{"title", BandKind::Title}, {"pageheader", BandKind::PageHeader}, {"pagefooter", BandKind::PageFooter},
                {"data", BandKind::Data}});
        // Each kind choice() can return sets the pointer, and an unknown word has already thrown,
        // so it is not null in the loop below. A new BandKind in the list above needs its own case
        // here.
        Band *band = nullptr;
        switch (kind) {
        case BandKind::Title:
            band = &page.addTitleBand(height);
            break;
        case BandKind::PageHeader:
            band = &page.addPageHeaderBand(height);
            // "firstsheet" is looked at for page headers only, as "dataset" and "grow" are for
            // data bands. On other kinds they are ignored without an error.
            band->setOnFirstSheet(flag("firstsheet"_L1, true));
            break;
        case BandKind::PageFooter:
            band = &page.addPageFooterBand(height);
            break;
        case BandKind::Data: {
            const QString dataSet = attribute("dataset"_L1);
            if (dataSet.isEmpty())
                fail(u"veri bandının \"dataset\" özelliği yok"_s);
            band = &page.addDataBand(dataSet, height);
            band->setGrows(flag("grow"_L1, false));
            break;
        }
        }
        // By now the band's own attributes have all been read. The first step to a child would
        // replace them with the child's.
        while (m_xml.readNextStartElement())
            band->add(readObject());
    }

    ReportObject readObject()
    {
        ReportObject object;
        object.kind = elementKind();
        object.name = attribute("name"_L1);
        // A side left out counts as 0, so an object without "width" or "height" gets an empty box
        // and no error.
        object.box = QRectF(number("left"_L1), number("top"_L1), number("width"_L1), number("height"_L1));
        object.visible = flag("visible"_L1, true);
        readFrame(object);
        object.fill = colour("fill"_L1, QColor());
        switch (object.kind) {
        case ObjectKind::Text:
            readTextStyle(object.style);
            // Reading the text already ends at this element's end tag, so this case must return at
            // once. Running on to skipCurrentElement() would skip the rest of the enclosing band
            // and lose its later objects.
            object.text = m_xml.readElementText();
            return object;
        case ObjectKind::Picture:
            object.fit = choice(
                "fit"_L1, PictureFit::Stretch, {{"stretch", PictureFit::Stretch}, {"center", PictureFit::Center}});
            // The picture is loaded now, so an unreadable file fails the reading of the template.
            // For a document view only the path is stored. Without "file" both stay empty.
            if (const QString file = attribute("file"_L1); !file.isEmpty())
                object.setPicture(pathInFolder(file));
            break;
        case ObjectKind::Rectangle:
            // A rectangle that names no sides gets all four, whereas the other kinds get none.
            // readFrame() has run before, so frame="top" still yields the top line alone.
            if (attribute("frame"_L1).isEmpty())
                object.frame.lines = FrameLine::All;
            break;
        case ObjectKind::DocumentView:
            if (const QString file = attribute("file"_L1); !file.isEmpty())
                object.document = pathInFolder(file);
            break;
        }
        m_xml.skipCurrentElement();
        return object;
    }

    ObjectKind elementKind() const
    {
        const QStringView name = m_xml.name();
        if (name == "text"_L1)
            return ObjectKind::Text;
        if (name == "picture"_L1)
            return ObjectKind::Picture;
        if (name == "rectangle"_L1)
            return ObjectKind::Rectangle;
        if (name == "document"_L1)
            return ObjectKind::DocumentView;
        // unknownElement() does not return, so no value is needed after it.
        unknownElement();
    }

    void readFrame(ReportObject &object) const
    {
        // Sides add up as flags: "left top" gives 1 | 2 = 3, while "all" sets 15 at once, whatever
        // stands around it. Width and colour are read even when no side is named.
        for (const QString &word : attribute("frame"_L1).split(u' ', Qt::SkipEmptyParts)) {
            if (word == "left"_L1)
                object.frame.lines |= FrameLine::Left;
            else if (word == "top"_L1)
                object.frame.lines |= FrameLine::Top;
            else if (word == "right"_L1)
                object.frame.lines |= FrameLine::Right;
            else if (word == "bottom"_L1)
                object.frame.lines |= FrameLine::Bottom;
            else if (word == "all"_L1)
                object.frame.lines = FrameLine::All;
            else
                fail(u"\"frame\" özelliğinde bilinmeyen kenar: %1"_s.arg(word));
        }
        object.frame.width = number("framewidth"_L1, 1);
        object.frame.color = colour("framecolor"_L1, Qt::black);
    }

    void readTextStyle(TextStyle &style) const
    {
        if (const QString family = attribute("font"_L1); !family.isEmpty())
            style.fontFamily = family;
        // The fallbacks for size and line spacing come from the TextStyle passed in, so their
        // defaults are kept in one place, Style.h.
        style.fontSize = number("size"_L1, style.fontSize);
        style.bold = flag("bold"_L1, false);
        style.italic = flag("italic"_L1, false);
        style.color = colour("color"_L1, Qt::black);
        style.hAlign = choice("halign"_L1, HAlign::Left,
            {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right},
                {"justify", HAlign::Justify}});
        style.vAlign = choice(
            "valign"_L1, VAlign::Top, {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
        style.lineSpacing = number("linespacing"_L1, style.lineSpacing);
        style.wordWrap = flag("wordwrap"_L1, true);
        style.shrinkFloor = number("shrink"_L1, 0);
        // 0 already means that the text does not shrink, so a negative floor has no meaning and is
        // refused.
        if (style.shrinkFloor < 0)
            fail(u"\"shrink\" özelliği 0 ya da daha büyük olmalı: %1"_s.arg(attribute("shrink"_L1)));
        style.insetLeft = number("insetleft"_L1, 0);
        style.insetRight = number("insetright"_L1, 0);
    }

    // Files a template names lie in the template's own folder.
    QString pathInFolder(const QString &file) const
    {
        // The path is made absolute and its ".." parts are resolved before it is compared. The
        // slash after the folder matters: with /a/templates, the file "../templates2/x.png"
        // becomes /a/templates2/x.png, which would match without it. An absolute path comes
        // through unchanged and must pass the same test. Whether the file exists is not checked
        // here.
        const QDir folder(m_folder);
        const QString path = QDir::cleanPath(folder.absoluteFilePath(file));
        if (!path.startsWith(QDir::cleanPath(folder.absolutePath()) + u'/'))
            fail(u"\"%1\" dosyası şablon klasörünün dışında"_s.arg(file));
        return path;
    }

    QXmlStreamReader m_xml;
    QString m_folder;
    QString m_fileName;
    TemplateDesign m_design;
};

} // namespace

TemplateDesign readTemplate(const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    // A name with a folder part, such as "sub/a.fr3", differs from its own fileName() and is
    // reported as not found, even if the file exists. A folder of that name is refused too.
    if (QFileInfo(fileName).fileName() != fileName || !QFileInfo(path).isFile()) {
        throw std::runtime_error(
            u"\"%1\" rapor şablonu bulunamadı (%2)."_s.arg(fileName, QDir::toNativeSeparators(path)).toStdString());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            u"\"%1\" rapor şablonu açılamadı: %2"_s.arg(fileName, file.errorString()).toStdString());
    }
    // The file is a local declared before the reader, so it outlives the whole pass.
    return TemplateReader(file, folder, fileName).read();
}

} // namespace korvel::report
