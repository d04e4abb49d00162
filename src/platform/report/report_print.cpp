/*
 * Sends a report's page range to a printer, or to a PDF file when the settings name one.
 * PrintDocument hands the job to the service installed by SetPrintService if there is one, and
 * otherwise sets up a QPrinter and paints the pages itself. The installed service is shared by the
 * whole process.
 */
#include "platform/report/report_print.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report_paint.h"

namespace skx::report {
namespace {

PrintService& Service() {
  static PrintService service;
  return service;
}

int PrintOnPrinter(const Document& document, const PrintSettings& s, std::string* error) {
  QPrinter printer(QPrinter::HighResolution);
  if (!s.outputFile.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(os::NativePath(s.outputFile)));
  } else if (!s.printerName.empty()) {
    printer.setPrinterName(QString::fromStdString(os::Cp1252ToUtf8(s.printerName)));
  }
  printer.setDocName(QString::fromStdString(os::Cp1252ToUtf8(document.title)));
  printer.setPageSize(
      QPageSize(QSizeF(document.pageWidth, document.pageHeight), QPageSize::Millimeter));
  // Puts the origin at the paper's corner instead of the printable area's, so positions match the
  // PDF sink, which has zero margins.
  printer.setFullPage(true);
  printer.setCopyCount(std::max(s.copies, 1));
  printer.setCollateCopies(s.collate);
  printer.setDuplex(s.duplex == 2   ? QPrinter::DuplexLongSide
                    : s.duplex == 3 ? QPrinter::DuplexShortSide
                                    : QPrinter::DuplexNone);
  const int pages = static_cast<int>(document.pages.size());
  const int first = s.firstPage > 0 ? s.firstPage : 1;
  // Page numbers count from 1: with 5 pages, firstPage 3 and lastPage 9 print pages 3 to 5,
  // painted as indexes 2 to 4.
  const int last = s.lastPage > 0 && s.lastPage < pages ? s.lastPage : pages;
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) {
    *error = "the printer cannot be used";
    return kPrintFailed;
  }
  for (int p = first; p <= last; ++p) {
    // Beginning the painter has already started the first page.
    if (p > first) printer.newPage();
    PaintPage(painter, document, static_cast<size_t>(p - 1), printer.resolution());
  }
  return painter.end() ? kPrintCompleted : kPrintFailed;
}

}  // namespace

int PrintDocument(const Document& document, const PrintSettings& settings, std::string* error) {
  if (Service()) return Service()(document, settings, error);
  return PrintOnPrinter(document, settings, error);
}

PrintService SetPrintService(PrintService service) {
  PrintService old = std::move(Service());
  Service() = std::move(service);
  return old;
}

}  // namespace skx::report
