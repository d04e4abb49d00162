/*
 * Lists the printers and the default one, from Qt or from a replacement function when one is set.
 */
#include "platform/ui/printers.h"

#include <QPrinterInfo>

#include "platform/os/cp1252.h"

namespace skx::ui {

namespace {

std::function<PrinterList()> source;

// Qt's names are converted to Windows-1252; without a default printer defaultName stays empty.
PrinterList ServicePrinters() {
  PrinterList list;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    list.names.push_back(os::Utf8ToCp1252(name.toStdString()));
  list.defaultName = os::Utf8ToCp1252(QPrinterInfo::defaultPrinterName().toStdString());
  return list;
}

}  // namespace

PrinterList SystemPrinters() { return source ? source() : ServicePrinters(); }

void SetPrinterListSource(std::function<PrinterList()> replacement) {
  source = std::move(replacement);
}

}  // namespace skx::ui
