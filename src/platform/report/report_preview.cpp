/*
 * Shows a report in a Qt main window by painting the current page into an image that a label
 * inside a scroll area displays. Page moves, zoom changes, fit modes and resizes in a fit mode all
 * end in Impl::Render, which works from the stored document, page index, fit mode and zoom, and
 * brings the tool bar controls into line with them. Commands are QActions, so clicks, shortcuts,
 * TriggerMenuCommand and PressKeys run the same code. The window needs the Qt application running,
 * and it can be closed and shown again until the PreviewWindow is destroyed.
 */
#include "platform/report/report_preview.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report_paint.h"

namespace skx::report {
namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr double kMmPerInch = 25.4;
constexpr int kPageMargin = 12;  // pixels around the page in the view
// Must stay in ascending order: Step searches it in sequence, and its first and last entries are
// the limits of the zoom.
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
enum class Fit { kWidth, kPage, kNone };

QString ToQ(const std::string& text) { return QString::fromStdString(os::Cp1252ToUtf8(text)); }

class Frame : public QMainWindow {
 public:
  explicit Frame(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onClose_) {
      // The handler is taken out before it runs, so one that closes the frame again finds none
      // here and is not called twice. A moved-from function has no specified state, hence the
      // explicit reset.
      auto handler = std::move(onClose_);
      onClose_ = nullptr;
      handler();
    }
    event->accept();
  }

 private:
  std::function<void()> onClose_;
};

// The scrolled view of the page; a new size refits the page.
class PageView : public QScrollArea {
 public:
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (onResize) onResize();
  }
};

}  // namespace

// The frame is deleted by ~PreviewWindow; the other widgets are its descendants and go with it, so
// these pointers own nothing.
struct PreviewWindow::Impl {
  Frame* frame = nullptr;
  PageView* view = nullptr;
  QLabel* page = nullptr;
  QSpinBox* pageBox = nullptr;
  QLabel* pageCount = nullptr;
  QComboBox* zoomBox = nullptr;
  QToolBar* tools = nullptr;
  QMenu* fileMenu = nullptr;
  Document document;
  std::unique_ptr<PaintCache> cache;  // the document's fonts and shaped texts
  int current = 0;                    // 0-based
  Fit fit = Fit::kPage;
  double zoom = 1;
  // True while Render sets the controls, so that the page box's signal is not taken for user
  // input.
  bool updating = false;

  // At zoom 1, a 210 mm wide page gives 210 / 25.4 * 96, about 794 pixels.
  double PagePixels(double mm) const { return mm / kMmPerInch * kScreenDotsPerInch; }

  // The scale that the fit mode asks for in the view's present size.
  double FittedZoom() const {
    const QSize room = view->viewport()->size() - QSize(2 * kPageMargin, 2 * kPageMargin);
    const double byWidth = room.width() / PagePixels(document.pageWidth);
    const double byHeight = room.height() / PagePixels(document.pageHeight);
    // For a 210 x 297 mm page (about 794 x 1123 pixels) and a room of 800 x 600, byWidth is 1.01
    // and byHeight 0.53: fitting the width takes 1.01, fitting the page 0.53.
    const double z = fit == Fit::kWidth ? byWidth : std::min(byWidth, byHeight);
    // In a very small view the result stays at 0.25, so the page is then larger than the view and
    // scrolls.
    return std::clamp(z, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  }

  void Render() {
    if (fit != Fit::kNone) zoom = FittedZoom();
    // setRange and setValue can emit valueChanged, whose handler would call Go and so enter Render
    // again.
    updating = true;
    // Without pages the range is 0 to 0, which also holds the value set next, current + 1, down to
    // 0.
    pageBox->setRange(document.pages.empty() ? 0 : 1, static_cast<int>(document.pages.size()));
    pageBox->setValue(current + 1);
    pageCount->setText(QString(" of %1 ").arg(document.pages.size()));
    if (fit == Fit::kWidth) {
      zoomBox->setCurrentIndex(0);
    } else if (fit == Fit::kPage) {
      zoomBox->setCurrentIndex(1);
    } else {
      // The item data holds the scale itself, so a step is found by its number and not by its
      // label.
      const int at = zoomBox->findData(zoom);
      zoomBox->setCurrentIndex(at >= 0 ? at : -1);
      if (at < 0) zoomBox->setEditText(QString("%1 %").arg(std::lround(zoom * 100)));
    }
    updating = false;
    if (document.pages.empty()) {
      page->clear();
      return;
    }
    const double dpi = kScreenDotsPerInch * zoom;
    const double scale = dpi / kMmPerInch;
    // Sizes are cut to whole pixels: 793.7 becomes 793. The minimum of 1 keeps the image from
    // being null, which could not be painted on.
    QImage image(std::max(1, static_cast<int>(document.pageWidth * scale)),
                 std::max(1, static_cast<int>(document.pageHeight * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Painted as the PDF is and scaled to the view: every text has the
    // width and place it has in the PDF, whatever the zoom.
    painter.scale(dpi / kPdfDotsPerInch, dpi / kPdfDotsPerInch);
    PaintPage(painter, document, static_cast<size_t>(current), kPdfDotsPerInch, cache.get());
    painter.end();
    page->setPixmap(QPixmap::fromImage(image));
    // The label holds the page and the margins around it: sized to the page
    // alone it would cut off the page's right and bottom edges.
    page->resize(image.size() + QSize(2 * kPageMargin, 2 * kPageMargin));
  }

  // Out-of-range indexes are clamped, so "Previous page" on the first page and "Next page" on the
  // last stay where they are. The view returns to the top of the page even then.
  void Go(int index) {
    if (document.pages.empty()) return;
    current = std::clamp(index, 0, static_cast<int>(document.pages.size()) - 1);
    Render();
    view->verticalScrollBar()->setValue(0);
  }

  // Leaving the fit mode is what makes the chosen scale last: in a fit mode, Render would replace
  // it with the fitted one.
  void SetZoom(double z) {
    fit = Fit::kNone;
    zoom = std::clamp(z, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    Render();
  }
  // Moves to the neighbouring step even from a fitted zoom between two: from 0.53, up gives 0.75
  // and down 0.5. The tolerance makes a zoom equal to a step count as that step. With no step
  // further on, the zoom keeps its value, but the fit mode still ends.
  void Step(int direction) {
    double next = zoom;
    if (direction > 0) {
      for (double s : kZoomSteps)
        if (s > zoom + 1e-6) {
          next = s;
          break;
        }
    } else {
      for (double s : kZoomSteps)
        if (s < zoom - 1e-6) next = s;
    }
    SetZoom(next);
  }
  void SetFit(Fit f) {
    fit = f;
    Render();
  }

  // The action is added to the frame as well as to the given widget, so its keys work throughout
  // the window and commands with no button (where is null) are still found by AllActions. The
  // frame is its parent and deletes it.
  QAction* Add(QWidget* where, const QString& text, const QList<QKeySequence>& keys,
               std::function<void()> command) {
    auto* action = new QAction(text, frame);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, frame, std::move(command));
    if (where != nullptr) where->addAction(action);
    frame->addAction(action);
    return action;
  }

  // An action can be listed more than once, as tool bar commands also belong to the frame; callers
  // must stop at the first match or the command would run twice.
  QList<QAction*> AllActions() const {
    QList<QAction*> all = frame->menuBar()->actions();
    all += fileMenu->actions();
    all += tools->actions();
    all += frame->actions();
    return all;
  }
};

PreviewWindow::PreviewWindow(const std::string& caption, std::function<void()> onClose)
    : impl_(std::make_unique<Impl>()) {
  // The handlers below capture this reference. It stays valid because Impl lives on the heap and
  // the destructor deletes the frame before Impl is freed.
  Impl& w = *impl_;
  w.frame = new Frame(std::move(onClose));
  // The frame must outlive a close, since IsOpen, Show and the destructor still use it afterwards.
  w.frame->setAttribute(Qt::WA_DeleteOnClose, false);
  w.frame->setWindowTitle(ToQ(caption));
  w.fileMenu = w.frame->menuBar()->addMenu("&File");
  QAction* exit = w.frame->menuBar()->addAction("Exit");
  QObject::connect(exit, &QAction::triggered, w.frame, [frame = w.frame] { frame->close(); });

  w.view = new PageView();
  w.view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  w.view->setBackgroundRole(QPalette::Dark);
  w.page = new QLabel();
  w.page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  w.view->setWidget(w.page);
  // The label keeps the size Render gives it, and the view scrolls when that is larger than the
  // viewport.
  w.view->setWidgetResizable(false);
  w.frame->setCentralWidget(w.view);
  w.view->onResize = [&w] {
    if (w.fit != Fit::kNone && !w.document.pages.empty()) w.Render();
  };

  w.tools = w.frame->addToolBar("Pages");
  w.tools->setMovable(false);
  w.Add(w.tools, "First page", {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)},
        [&w] { w.Go(0); });
  w.Add(w.tools, "Previous page",
        {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_P)},
        [&w] { w.Go(w.current - 1); });
  w.pageBox = new QSpinBox();
  w.pageBox->setRange(0, 0);
  w.pageBox->setAccessibleName("Page");
  w.tools->addWidget(w.pageBox);
  QObject::connect(w.pageBox, &QSpinBox::valueChanged, w.frame, [&w](int value) {
    if (!w.updating) w.Go(value - 1);
  });
  w.pageCount = new QLabel(" of 0 ");
  w.tools->addWidget(w.pageCount);
  w.Add(w.tools, "Next page",
        {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_N)},
        [&w] { w.Go(w.current + 1); });
  w.Add(w.tools, "Last page", {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)},
        [&w] { w.Go(static_cast<int>(w.document.pages.size()) - 1); });
  w.Add(nullptr, "Go to page", {QKeySequence(Qt::CTRL | Qt::Key_G)}, [&w] {
    w.pageBox->setFocus();
    w.pageBox->selectAll();
  });
  w.tools->addSeparator();
  w.Add(w.tools, "Zoom out", {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::Key_Minus)},
        [&w] { w.Step(-1); });
  w.zoomBox = new QComboBox();
  w.zoomBox->setAccessibleName("Zoom");
  // Render and the handler below rely on these two being at index 0 and 1; the steps after them
  // carry their scale as item data.
  w.zoomBox->addItem("Fit width");
  w.zoomBox->addItem("Fit page");
  for (double s : kZoomSteps) w.zoomBox->addItem(QString("%1 %").arg(std::lround(s * 100)), s);
  w.tools->addWidget(w.zoomBox);
  // activated is emitted for a user's choice only, not for Render's setCurrentIndex, so no check
  // of updating is needed.
  QObject::connect(w.zoomBox, &QComboBox::activated, w.frame, [&w](int index) {
    if (index == 0)
      w.SetFit(Fit::kWidth);
    else if (index == 1)
      w.SetFit(Fit::kPage);
    else
      w.SetZoom(w.zoomBox->itemData(index).toDouble());
  });
  w.Add(w.tools, "Zoom in",
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
         QKeySequence(Qt::Key_Plus)},
        [&w] { w.Step(1); });
  w.Add(nullptr, "Fit page", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [&w] { w.SetFit(Fit::kPage); });
  w.Add(nullptr, "Actual size", {QKeySequence(Qt::CTRL | Qt::Key_1)}, [&w] { w.SetZoom(1); });
  w.Add(nullptr, "Fit width", {QKeySequence(Qt::CTRL | Qt::Key_2)},
        [&w] { w.SetFit(Fit::kWidth); });
  w.tools->addSeparator();
}

// Runs no close handler: deleting a widget sends the frame no close event.
PreviewWindow::~PreviewWindow() { delete impl_->frame; }

// The cache holds fonts and texts shaped for the previous document, so it is replaced along with
// it. Fit mode and zoom carry over.
void PreviewWindow::ShowDocument(const Document& document) {
  impl_->document = document;
  impl_->cache = std::make_unique<PaintCache>();
  impl_->current = 0;
  impl_->Render();
}

void PreviewWindow::Show(int x, int y, int width, int height, bool minimised) {
  impl_->frame->setGeometry(x, y, width, height);
  if (minimised)
    impl_->frame->showMinimized();
  else
    impl_->frame->show();
}

void PreviewWindow::Close() { impl_->frame->close(); }

// Qt counts a minimised window as visible, so it is still open here.
bool PreviewWindow::IsOpen() const { return impl_->frame->isVisible(); }

void PreviewWindow::AddMenuCommand(const std::string& text, std::function<void()> command) {
  QAction* action = impl_->frame->menuBar()->addAction(ToQ(text));
  QObject::connect(action, &QAction::triggered, impl_->frame, std::move(command));
}

// One action serves the tool bar, the frame and the File menu. On the tool bar it lands after the
// separator that ends the constructor.
void PreviewWindow::AddFileCommand(const std::string& text, const std::string& keys,
                                   std::function<void()> command) {
  QAction* action =
      impl_->Add(impl_->tools, ToQ(text), {QKeySequence(ToQ(keys))}, std::move(command));
  impl_->fileMenu->addAction(action);
}

// The text must match exactly, including any "&" that marks a mnemonic: the File menu's own entry
// is "&File".
bool PreviewWindow::TriggerMenuCommand(const std::string& text) {
  const QString wanted = ToQ(text);
  for (QAction* action : impl_->AllActions()) {
    if (action->text() != wanted) continue;
    action->trigger();
    return true;
  }
  return false;
}

// Looks the keys up in the actions' shortcut lists and triggers the match directly; no key event
// passes through the focused widget.
bool PreviewWindow::PressKeys(const std::string& keys) {
  const QKeySequence wanted(ToQ(keys));
  for (QAction* action : impl_->AllActions()) {
    if (!action->shortcuts().contains(wanted)) continue;
    action->trigger();
    return true;
  }
  return false;
}

int PreviewWindow::PageCount() const { return static_cast<int>(impl_->document.pages.size()); }

int PreviewWindow::CurrentPage() const {
  return impl_->document.pages.empty() ? 0 : impl_->current + 1;
}

// Clamped by Go: with 5 pages, page 99 shows page 5 and page 0 shows page 1.
void PreviewWindow::GoToPage(int page) { impl_->Go(page - 1); }

double PreviewWindow::Zoom() const { return impl_->zoom; }

bool PreviewWindow::SaveScreenshot(const std::string& path) const {
  return impl_->frame->grab().save(QString::fromStdString(os::NativePath(path)), "PNG");
}

// The pixmap excludes the label's margins. Without pages it is null, and saving it returns false.
bool PreviewWindow::SavePageImage(const std::string& path) const {
  return impl_->page->pixmap().save(QString::fromStdString(os::NativePath(path)), "PNG");
}

}  // namespace skx::report
