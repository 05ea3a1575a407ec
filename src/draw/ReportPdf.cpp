#include "ReportPdf.h"

#include "ConnectionDrawing.h"
#include "ReportLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace orvex {

QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void PaintReportPages(QTextDocument& document, QPagedPaintDevice& device) {
    // Laid out for the device itself, Qt scales fonts, pictures and borders to its resolution.
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    // The painter's origin is the top left corner of the area within the margins.
    const QSizeF page(device.width(), device.height());
    document.setPageSize(page);
    KeepHeadingsWithNext(document, page.height());
    QPainter painter(&device);
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        // A line that begins exactly at the page's lower edge belongs to the next page: the area
        // stops one device pixel short of it, so that no line is painted (and read) twice.
        const QRectF area(0, index * page.height(), page.width(), page.height() - 1);
        painter.save();
        painter.translate(0, -area.top());
        document.drawContents(&painter, area);
        painter.restore();
    }
    painter.end();
    document.documentLayout()->setPaintDevice(nullptr);
}

std::string ReportPdf(const ReportDocument& report, const std::string& title) {
    EnsureDrawingApplication();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ReportPageLayout());
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Orvexlund"));
        const auto document = BuildReportTextDocument(report);
        PaintReportPages(*document, writer);
    }
    return bytes.toStdString();
}

} // namespace orvex
