#include "ReportWindow.h"

#include "ReportLayout.h"
#include "ReportPdf.h"
#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "report/RtfWriter.h"

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace orvex {

namespace {

const char* const kCaption = "خروجي";
const char* const kFileMenu = "پرونده";
const char* const kSaveCaption = "ذخيره كردن خروجي ...";
const char* const kExportPdfCaption = "ذخيره خروجي به صورت PDF ...";
const char* const kPrintCaption = "چاپ خروجي ...";
const char* const kPrintPreviewCaption = "پيش نمايش چاپ ...";
const char* const kCloseCaption = "بازگشت";
const char* const kSaveTitle = "ذخيره خروجي طراحي";
const char* const kSaveFilter = "Rich Text Format (RTF) (*.rtf)";
const char* const kExportPdfTitle = "ذخيره خروجي به صورت PDF";
const char* const kPdfFilter = "PDF (*.pdf)";
const char* const kWriteFailedTitle = "خطا";
const char* const kWriteFailed = "خروجي در اين پرونده ذخيره نشد:";
// The save dialogs propose this name until a run names its report.
const char* const kInitialFileName = "Orvex v1.0 output";

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// `path` with `suffix` unless it already ends in it. Report names hold a dot ("v1.0- ...") that the
// file dialog takes for an extension, so its default suffix alone would leave them without one.
QString WithSuffix(const QString& path, const QString& suffix) {
    return path.endsWith("." + suffix, Qt::CaseInsensitive) ? path : path + "." + suffix;
}

// The tool bar's printer and PDF pictures, drawn at 1x and 2x so that they stay sharp.
template <typename Draw> QIcon DrawnIcon(Draw draw) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(24 * scale, 24 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon PrintIcon() {
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 2.5, 9, 7)); // paper going in
        p.setBrush(QColor(120, 130, 145));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7)); // printed page
        p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
        p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    });
}

QIcon PdfIcon() {
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(5.5, 1.5), QPointF(15, 1.5), QPointF(19.5, 6), QPointF(19.5, 22.5),
                                 QPointF(5.5, 22.5)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(2, 11, 16, 8));
        QFont font;
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 11, 16, 8), Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

} // namespace

TfrmOut::TfrmOut(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOut"));
    setWindowTitle(Text(kCaption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    report_.FileName = kInitialFileName;
    BuildView();
    BuildActions();
    resize(600, 540);
}

void TfrmOut::BuildView() {
    rvOUT_ = new QTextBrowser(this);
    rvOUT_->setObjectName(QStringLiteral("rvOUT"));
    rvOUT_->setAccessibleName(Text(kCaption));
    rvOUT_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rvOUT_);
}

void TfrmOut::BuildActions() {
    const auto action = [this](const char* name, const char* caption, const QIcon& icon, auto slot) {
        auto* a = new QAction(icon, Text(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    actSave_ = action("actSave", kSaveCaption, style()->standardIcon(QStyle::SP_DialogSaveButton),
                      &TfrmOut::bbtSaveClick);
    actSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actExportPdf_ = action("actExportPdf", kExportPdfCaption, PdfIcon(), &TfrmOut::actExportPdfClick);
    actPrint_ = action("actPrint", kPrintCaption, PrintIcon(), &TfrmOut::bbtPrintClick);
    actPrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actPrintPreview_ =
        action("actPrintPreview", kPrintPreviewCaption,
               style()->standardIcon(QStyle::SP_FileDialogContentsView), &TfrmOut::actPrintPreviewClick);
    actClose_ = action("actClose", kCloseCaption, QIcon(), &QDialog::reject);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("mnuMain"));
    QMenu* file = menuBar->addMenu(Text(kFileMenu));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(actSave_);
    file->addAction(actExportPdf_);
    file->addSeparator();
    file->addAction(actPrint_);
    file->addAction(actPrintPreview_);
    file->addSeparator();
    file->addAction(actClose_);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("tbMain"));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->addAction(actSave_);
    toolBar->addAction(actExportPdf_);
    toolBar->addAction(actPrint_);
    toolBar->addAction(actPrintPreview_);

    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setMenuBar(menuBar);
    box->insertWidget(0, toolBar);
}

void TfrmOut::SetReport(const ReportInfo& report) {
    report_ = report;
    setWindowTitle(QString::fromStdString(report.Caption));
    QTextDocument* document = BuildReportTextDocument(report.Document).release();
    document->setParent(rvOUT_);
    document->setDocumentMargin(10);
    rvOUT_->setDocument(document);
    delete shown_;
    shown_ = document;
}

int TfrmOut::ShowReport(const ReportInfo& report) {
    SetReport(report);
    setWindowModality(Qt::ApplicationModal);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

QString TfrmOut::AskFileName(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TfrmOut::WriteFile(const QString& path, const std::string& bytes) {
    try {
        WriteFileAtomically(path.toStdString(), bytes);
        return true;
    } catch (const Error& e) {
        QMessageBox box(QMessageBox::Critical, Text(kWriteFailedTitle),
                        Text(kWriteFailed) + "\n" + path + "\n\n" + QString::fromStdString(e.what()),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgWriteFailed"));
        box.exec();
        return false;
    }
}

void TfrmOut::bbtSaveClick() {
    QFileDialog dialog(this, Text(kSaveTitle), QString(), Text(kSaveFilter));
    dialog.setObjectName(QStringLiteral("sdSave"));
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    dialog.selectFile(SaveFileName());
    const QString path = AskFileName(dialog);
    if (!path.isEmpty())
        WriteFile(WithSuffix(path, QStringLiteral("rtf")), WriteRtf(report_.Document));
}

void TfrmOut::actExportPdfClick() {
    QFileDialog dialog(this, Text(kExportPdfTitle), QString(), Text(kPdfFilter));
    dialog.setObjectName(QStringLiteral("sdExportPdf"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(SaveFileName());
    const QString path = AskFileName(dialog);
    if (!path.isEmpty())
        WriteFile(WithSuffix(path, QStringLiteral("pdf")), ReportPdf(report_.Document, report_.Caption));
}

void TfrmOut::bbtPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    printer.setDocName(QString::fromStdString(report_.Caption));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto document = BuildReportTextDocument(report_.Document);
    PaintReportPages(*document, printer);
}

void TfrmOut::actPrintPreviewClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    printer.setDocName(QString::fromStdString(report_.Caption));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(Text(kPrintPreviewCaption));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        const auto document = BuildReportTextDocument(report_.Document);
        PaintReportPages(*document, *target);
    });
    preview.exec();
}

void TfrmOut::SetRunDetails(std::vector<DesignCandidate> candidates, std::optional<Job> job) {
    candidates_ = std::move(candidates);
    job_ = std::move(job);
}

} // namespace orvex
