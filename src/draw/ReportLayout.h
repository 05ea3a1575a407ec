#pragma once

#include "report/ReportDocument.h"

#include <QColor>
#include <QFont>
#include <QTextDocument>

#include <memory>

namespace orvex {

// The font and colour of a report text style, as the screen, the printer and the PDF show it.
// "Courier New" and "Arial" resolve to their metric twins (Liberation) where they are not
// installed; Persian letters come from DejaVu Sans.
QFont ReportFont(TextStyle style);
QColor ReportColour(TextStyle style);

// The direction a line is laid out in: right to left when its first letter is Persian (or of
// another right-to-left script), left to right otherwise.
Qt::LayoutDirection LineDirection(const QString& text);

// The report as a Qt rich-text document: one block per line, in its style and paragraph style;
// rules as horizontal rulers; the table with single borders, its cells' lines and pictures;
// pictures at their own size. Each line is given whole to Qt's bidirectional layout. A picture
// that cannot be decoded takes no room. Needs a QGuiApplication for the fonts.
std::unique_ptr<QTextDocument> BuildReportTextDocument(const ReportDocument& report);

} // namespace orvex
