#pragma once

#include "documents/ReportTemplate.h"

#include <optional>

// The template reader: a page template written as JSON (a file, or a resource of
// resources/templates/) becomes the template structure. A template that names anything the engine
// does not know (an object type, band kind, alignment or picture mode) is refused whole, with the
// reason, rather than shown differently from what it asks for.
//
// Template format (JSON):
//   { "name": "...", "orientation": "portrait" | "landscape", "unit": "mm" | "units",
//     "margins": [left, top, right, bottom] (always mm),
//     "objects": [ page objects, placed inside the margins on every page ],
//     "bands": [ { "name", "kind": "title" | "pageHeader" | "master" | "pageFooter",
//                  "height", "allowSplit", "startNewPage", "printOnFirstPage",
//                  "objects": [ ... ] } ] }
// An object: { "name", "type": "text" | "picture" | "rect" | "line", "left", "top", "width",
//   "height", "unit" (overrides the template's), "text", "font", "size" (points), "bold",
//   "italic", "color", "fill", "align": "left" | "center" | "right",
//   "valign": "top" | "center" | "bottom", "wordWrap", "lineSpacing", "padding",
//   "picture" (a file or resource), "mode": "fit" | "center" | "stretch",
//   "outline", "outlineWidth" }.
// "align", "valign" and "mode" may be left out (left, top, fit); a colour may be "none" (no
// colour) and otherwise any colour name Qt knows. Lengths are in the object's unit; a line runs
// from (left, top) to (left + width, top + height). An ".svg" picture keeps its drawing besides
// its image.
namespace brisvola::documents {

// The template, or nothing and *error (Italian, for the user) when the text is not a template.
std::optional<ReportTemplate> readTemplate(const QByteArray &json, QString *error);
// The same from a file or a resource (":/templates/<name>.json"); a file that cannot be read is
// refused with its path.
std::optional<ReportTemplate> readTemplateFile(const QString &path, QString *error);

} // namespace brisvola::documents
