#include "platform/ui/choosers.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <mutex>

#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

std::mutex g_mutex;
ChooserService g_service;

// The chosen name as a program path; a name the program cannot hold
// ("dł", which would become "dl") is refused in a box naming it, and false
// sends the user back to the chooser.
bool HeldChoice(Window* owner, const std::string& title, const QString& chosen, std::string* path) {
  const QByteArray utf8 = chosen.toUtf8();
  std::string refusal;
  const auto held = os::ProgramPathOf(
      std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), &refusal);
  if (held) {
    *path = *held;
    return true;
  }
  ShowMessageBox(owner, refusal, title, kBoxOk | kBoxIconWarning);
  return false;
}

QWidget* ParentOf(Window* owner) {
  return Alive(owner) && owner->widget ? owner->widget->window() : nullptr;
}

bool RealFile(const FileRequest& r, std::string* path) {
  if (!UiStarted()) return false;
  QStringList filters;
  for (const FileFilter& f : r.filters)
    filters << ToQ(f.name) + " (" + ToQ(f.pattern).replace(';', ' ') + ")";
  QFileDialog dialog(ParentOf(r.owner), ToQ(r.title), ToQ(r.folder));
  // Patterns such as *.TLO find files of any case, as on the system the
  // program's data folders come from.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(r.save        ? QFileDialog::AnyFile
                     : r.mustExist ? QFileDialog::ExistingFile
                                   : QFileDialog::AnyFile);
  if (!r.defaultExtension.empty()) dialog.setDefaultSuffix(ToQ(r.defaultExtension));
  if (!r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!r.fileName.empty()) dialog.selectFile(ToQ(r.fileName));
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    if (HeldChoice(r.owner, r.title, dialog.selectedFiles().first(), path)) return true;
  }
}

bool RealFolder(const FolderRequest& r, std::string* path) {
  if (!UiStarted()) return false;
  QString start = ToQ(r.folder);
  for (;;) {
    const QString dir = QFileDialog::getExistingDirectory(ParentOf(r.owner), ToQ(r.title), start);
    if (dir.isEmpty()) return false;
    if (HeldChoice(r.owner, r.title.empty() ? "Folder" : r.title, dir, path)) return true;
    start = dir;
  }
}

// The file a print to a file proposes for a document: its name as a PDF
// file, in the current folder when that lies in the home folder, else in the
// home folder (where the dialog proposes its files).
QString ProposedPdfFile(const std::string& documentName) {
  QString name = ToQ(documentName);
  if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
  const QString home = QDir::homePath();
  const QString current = QDir::currentPath();
  const bool inHome = current == home || current.startsWith(home.endsWith('/') ? home : home + '/');
  return QDir(inHome ? current : home).filePath(name);
}

bool RealPrinter(Window* owner, PrintChoice* c) {
  if (!UiStarted()) return false;
  QPrinter printer;
  if (!c->documentName.empty()) {
    printer.setDocName(ToQ(c->documentName));
    // A PDF file name makes the printer a PDF writer: the printer chosen
    // by default stays chosen, the file waits for a print to a file.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(ProposedPdfFile(c->documentName));
    printer.setOutputFormat(format);
  }
  if (!c->printerName.empty()) printer.setPrinterName(ToQ(c->printerName));
  printer.setCopyCount(c->copies > 0 ? c->copies : 1);
  printer.setCollateCopies(c->collate);
  printer.setDuplex(c->duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  if (!c->allPages) printer.setFromTo(c->fromPage, c->toPage);
  QPrintDialog dialog(&printer, ParentOf(owner));
  std::string outputFile;
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return false;
    // A print to a file names the file; one the program cannot hold is
    // refused, and the dialog opens again.
    if (printer.outputFormat() != QPrinter::PdfFormat ||
        HeldChoice(owner, "Print", printer.outputFileName(), &outputFile))
      break;
  }
  c->copies = printer.copyCount();
  c->collate = printer.collateCopies();
  c->duplex = printer.duplex() != QPrinter::DuplexNone;
  c->allPages = printer.printRange() != QPrinter::PageRange;
  c->fromPage = printer.fromPage();
  c->toPage = printer.toPage();
  c->printerName = FromQ(printer.printerName());
  c->device = c->printerName;
  c->driver = "CUPS";
  c->port = "";
  c->outputFile = outputFile;
  return true;
}

ChooserService Current() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_service;
}

}  // namespace

ChooserService SetChooserService(ChooserService service) {
  std::lock_guard<std::mutex> lock(g_mutex);
  ChooserService old = std::move(g_service);
  g_service = std::move(service);
  return old;
}

bool ChooseFile(const FileRequest& asked, std::string* path) {
  // A file chooser always has a caption: the system's own for its kind
  // when the caller gives none.
  FileRequest request = asked;
  if (request.title.empty()) request.title = request.save ? "Save As" : "Open";
  bool ok = false;
  RunOnUiThread(
      [&] {
        ChooserService s = Current();
        ok = s.file ? s.file(request, path) : RealFile(request, path);
      },
      true);
  return ok;
}

bool TypedFileName(Window* dialog, int id, const std::string& caption, std::string* path) {
  Window* edit = ItemOfKind(dialog, id, ControlKind::Edit);
  const auto* line = edit != nullptr ? qobject_cast<QLineEdit*>(edit->widget) : nullptr;
  return HeldChoice(dialog, caption, line != nullptr ? line->text() : QString(), path);
}

bool ChooseFolder(const FolderRequest& request, std::string* path) {
  bool ok = false;
  RunOnUiThread(
      [&] {
        ChooserService s = Current();
        ok = s.folder ? s.folder(request, path) : RealFolder(request, path);
      },
      true);
  return ok;
}

bool ChoosePrinter(Window* owner, PrintChoice* choice) {
  bool ok = false;
  RunOnUiThread(
      [&] {
        ChooserService s = Current();
        ok = s.printer ? s.printer(owner, choice) : RealPrinter(owner, choice);
      },
      true);
  return ok;
}

}  // namespace skx::ui
