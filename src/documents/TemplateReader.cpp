/*
 * Turns the JSON text of a template into a ReportTemplate. The root gives the name, orientation,
 * unit and margins; the root's objects become a Page band, placed first, and each entry of bands
 * becomes a band in the given order. Every object goes through objectFromJson, which maps names to
 * enums with named and refuses any it does not know. The first refused object or band stops the
 * read and returns nothing, with the reason in *error. Pictures are loaded from their files while
 * the template is read.
 */
#include "documents/TemplateReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>

#include <initializer_list>
#include <utility>

namespace brisvola::documents {

namespace {

// Pairs of name and value, written inline at each call of named.
template <typename Value> using Names = std::initializer_list<std::pair<const char *, Value>>;

// The value named by json[key]; fallback when the key is absent, nothing when it holds a name
// outside names (or no name at all).
template <typename Value>
std::optional<Value> named(const QJsonObject &json, const char *key, Names<Value> names,
                           std::optional<Value> fallback = std::nullopt)
{
    // A key that is present but holds no string matches none of the names, so it is refused even
    // when a fallback is given.
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    for (const auto &[name, meaning] : names)
        if (value.toString() == QLatin1String(name))
            return meaning;
    return std::nullopt;
}

// What json[key] holds, for a message: the text itself, or the JSON of anything else.
QString shown(const QJsonObject &json, const char *key)
{
    // A missing key is shown as empty text.
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isString() || value.isUndefined())
        return value.toString();
    // A bare value is wrapped in a one-element array to be serialized, and the brackets are then
    // cut off. Example: 3 becomes [3], then 3.
    QJsonArray wrapped{value};
    const QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// A missing or non-string value keeps the fallback, as does a name Qt does not know. An empty
// value or "none" gives an invalid colour, which means no colour.
QColor colorValue(const QJsonValue &value, const QColor &fallback)
{
    if (!value.isString())
        return fallback;
    const QString name = value.toString();
    if (name.isEmpty() || name == QLatin1String("none"))
        return QColor();
    QColor color = QColor::fromString(name);
    return color.isValid() ? color : fallback;
}

// error must not be null, since refuse and the picture checks write through it.
std::optional<ReportObject> objectFromJson(const QJsonObject &json, bool unitsByDefault,
                                           QString *error)
{
    ReportObject object;
    object.name = json.value(QLatin1String("name")).toString();
    // The message quotes the refused value as the template wrote it.
    const auto refuse = [&](const QString &what, const char *key) {
        *error = QStringLiteral("oggetto \"%1\": %2 \"%3\" sconosciuto")
                     .arg(object.name, what, shown(json, key));
        return std::nullopt;
    };

    // type has no fallback, so an object without a type is refused.
    const auto kind = named<ObjectKind>(json, "type",
                                        {{"text", ObjectKind::Text},
                                         {"picture", ObjectKind::Picture},
                                         {"rect", ObjectKind::Rectangle},
                                         {"line", ObjectKind::Line}});
    if (!kind)
        return refuse(QStringLiteral("tipo"), "type");
    object.kind = *kind;
    const auto hAlign = named<HAlign>(
        json, "align",
        {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
        HAlign::Left);
    if (!hAlign)
        return refuse(QStringLiteral("allineamento"), "align");
    object.hAlign = *hAlign;
    const auto vAlign = named<VAlign>(
        json, "valign",
        {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}},
        VAlign::Top);
    if (!vAlign)
        return refuse(QStringLiteral("allineamento verticale"), "valign");
    object.vAlign = *vAlign;
    const auto mode = named<PictureMode>(json, "mode",
                                         {{"fit", PictureMode::Fit},
                                          {"center", PictureMode::Center},
                                          {"stretch", PictureMode::Stretch}},
                                         PictureMode::Fit);
    if (!mode)
        return refuse(QStringLiteral("modo dell'immagine"), "mode");
    object.pictureMode = *mode;

    // An object's own unit replaces the template's; any value other than "units" means mm.
    bool units = unitsByDefault;
    if (json.contains(QLatin1String("unit")))
        units = json.value(QLatin1String("unit")).toString() == QLatin1String("units");
    // A missing length is 0. Report units are converted; for example, 96 units become 25.4 mm.
    const auto length = [&](const char *key, double fallback = 0) {
        const double value = json.value(QLatin1String(key)).toDouble(fallback);
        return units ? fromUnits(value) : value;
    };
    object.rect = QRectF(length("left"), length("top"), length("width"), length("height"));
    object.text = json.value(QLatin1String("text")).toString();
    // Font, size and colour keep the struct's defaults when they are absent.
    object.fontFamily = json.value(QLatin1String("font")).toString(object.fontFamily);
    object.fontSize = json.value(QLatin1String("size")).toDouble(object.fontSize);
    object.bold = json.value(QLatin1String("bold")).toBool();
    object.italic = json.value(QLatin1String("italic")).toBool();
    object.color = colorValue(json.value(QLatin1String("color")), object.color);
    // fill defaults to no fill, whereas color defaults to black.
    object.fill = colorValue(json.value(QLatin1String("fill")), QColor());
    object.wordWrap = json.value(QLatin1String("wordWrap")).toBool();
    object.lineSpacing = length("lineSpacing");
    object.padding = length("padding");
    const QString picture = json.value(QLatin1String("picture")).toString();
    // An .svg file must contain a drawing that QSvgRenderer accepts. A file that cannot be opened
    // leaves vector empty and is refused.
    if (picture.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QFile file(picture);
        if (file.open(QIODevice::ReadOnly))
            object.vector = file.readAll();
        if (!QSvgRenderer(object.vector).isValid()) {
            *error = QStringLiteral("oggetto \"%1\": immagine \"%2\" illeggibile")
                         .arg(object.name, picture);
            return std::nullopt;
        }
    }
    // Every named picture, SVG included, must also load into image.
    if (!picture.isEmpty() && !object.image.load(picture)) {
        *error =
            QStringLiteral("oggetto \"%1\": immagine \"%2\" illeggibile").arg(object.name, picture);
        return std::nullopt;
    }
    object.outline = colorValue(json.value(QLatin1String("outline")), object.outline);
    const bool drawn = object.kind == ObjectKind::Line || object.kind == ObjectKind::Rectangle;
    // A given outlineWidth follows the object's unit. When it is absent, lines and rectangles get
    // 0.2 mm and texts and pictures get no outline.
    object.outlineWidth = json.contains(QLatin1String("outlineWidth")) ? length("outlineWidth")
                          : drawn                                      ? 0.2
                                                                       : 0;
    return object;
}

} // namespace

// error must not be null.
std::optional<ReportTemplate> readTemplate(const QByteArray &json, QString *error)
{
    const auto refuse = [&](const QString &why) {
        *error = QStringLiteral("Modello di stampa non valido: ") + why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Both text that does not parse and JSON whose root is not an object are refused with
    // parseError's text.
    if (!document.isObject())
        return refuse(parseError.errorString());
    const QJsonObject root = document.object();
    ReportTemplate result;
    result.name = root.value(QLatin1String("name")).toString();
    result.orientation =
        root.value(QLatin1String("orientation")).toString() == QLatin1String("landscape")
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;
    // Only "units" selects report units; margins stay in mm whatever the unit.
    const bool units = root.value(QLatin1String("unit")).toString() == QLatin1String("units");
    const QJsonArray margins = root.value(QLatin1String("margins")).toArray();
    // Anything but exactly four margin values leaves the 10 mm default on every side.
    if (margins.size() == 4)
        result.margins = QMarginsF(margins[0].toDouble(), margins[1].toDouble(),
                                   margins[2].toDouble(), margins[3].toDouble());

    QString why;
    const auto readObjects = [&](const QJsonArray &array, QList<ReportObject> &into) {
        for (const QJsonValue &value : array) {
            auto object = objectFromJson(value.toObject(), units, &why);
            if (!object)
                return false;
            into << *object;
        }
        return true;
    };

    ReportBand page;
    page.name = QStringLiteral("Page");
    page.kind = BandKind::Page;
    // The Page band is as high as the area inside the margins, computed after the orientation and
    // margins have been read.
    page.height = result.contentRect().height();
    if (!readObjects(root.value(QLatin1String("objects")).toArray(), page.objects))
        return refuse(why);
    // A template without page objects has no Page band, so its first listed band is then first.
    if (!page.objects.isEmpty())
        result.bands << page;

    for (const QJsonValue &value : root.value(QLatin1String("bands")).toArray()) {
        const QJsonObject json = value.toObject();
        ReportBand band;
        band.name = json.value(QLatin1String("name")).toString();
        // Page is not among these names, so a listed band can never be a page band, and a band
        // without kind is refused.
        const auto kind = named<BandKind>(json, "kind",
                                          {{"title", BandKind::Title},
                                           {"pageHeader", BandKind::PageHeader},
                                           {"pageFooter", BandKind::PageFooter},
                                           {"master", BandKind::Master}});
        if (!kind)
            return refuse(QStringLiteral("banda \"%1\" di tipo \"%2\"")
                              .arg(band.name, json.value(QLatin1String("kind")).toString()));
        band.kind = *kind;
        // Band heights follow only the template's unit, since bands have no unit of their own.
        const double height = json.value(QLatin1String("height")).toDouble();
        band.height = units ? fromUnits(height) : height;
        band.allowSplit = json.value(QLatin1String("allowSplit")).toBool();
        band.startNewPage = json.value(QLatin1String("startNewPage")).toBool();
        // printOnFirstPage defaults to true; allowSplit and startNewPage default to false.
        band.printOnFirstPage = json.value(QLatin1String("printOnFirstPage")).toBool(true);
        if (!readObjects(json.value(QLatin1String("objects")).toArray(), band.objects))
            return refuse(why);
        result.bands << band;
    }
    return result;
}

// The path appears in the message only when the file cannot be opened; errors in the content come
// from readTemplate.
std::optional<ReportTemplate> readTemplateFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Modello di stampa \"%1\" non leggibile: %2")
                     .arg(path, file.errorString());
        return std::nullopt;
    }
    return readTemplate(file.readAll(), error);
}

} // namespace brisvola::documents
