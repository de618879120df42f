#pragma once

#include "documents/Paginator.h"

#include <QImage>

class QPainter;

// The painter: one routine draws a prepared page on any QPainter, so that the preview, the printer
// and the PDF file show the same page. Lengths in mm become device pixels by the device's
// resolution. Pictures: "fit" scales the image to the box keeping its proportions, "center" shows
// it at its own size (96 pixels an inch) in the middle, smaller when it is too big, "stretch"
// fills the box; an SVG drawing is painted as vector artwork, so that it stays sharp in print and
// in PDF files.
namespace brisvola::documents {

// Paints the page on a painter whose device has its origin at the paper's top-left corner
// (printers and PDF writers with full-page layout, images of the page's size).
void paintPage(QPainter &painter, const PreparedPage &page);

// The page as a white image of the paper's size (mm) at the given resolution (dots per inch).
QImage renderPage(const PreparedPage &page, const QSizeF &size, double dpi);

} // namespace brisvola::documents
