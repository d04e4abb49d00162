/*
 * Paints a report's pages in order through a single painter onto a PDF writer set to the
 * document's page size. The target file is opened for a trial first; the pages then share one
 * paint cache, and ending the painter decides whether the write succeeded.
 */
#include "platform/report/report_pdf.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report_paint.h"

namespace skx::report {

bool WritePdf(const Document& document, const std::string& path, std::string* error) {
  const QString native = QString::fromStdString(os::NativePath(path));
  {
    // The trial open yields the system's reason for the error message; leaving the block closes
    // the file before the writer opens it.
    QFile probe(native);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      *error = path + ": " + os::Utf8ToCp1252(probe.errorString().toStdString());
      return false;
    }
  }
  QPdfWriter writer(native);
  writer.setResolution(kPdfDotsPerInch);
  writer.setPageSize(
      QPageSize(QSizeF(document.pageWidth, document.pageHeight), QPageSize::Millimeter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QString::fromStdString(os::Cp1252ToUtf8(document.title)));
  writer.setCreator("Lomix");
  QPainter painter;
  if (!painter.begin(&writer)) {
    *error = path + ": the PDF cannot be written";
    return false;
  }
  PaintCache cache;
  for (size_t p = 0; p < document.pages.size(); ++p) {
    if (p > 0) writer.newPage();
    PaintPage(painter, document, p, kPdfDotsPerInch, &cache);
  }
  if (!painter.end()) {
    *error = path + ": the PDF cannot be written";
    return false;
  }
  return true;
}

}  // namespace skx::report
