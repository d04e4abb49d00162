#include "platform/report/report_preview.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report_paint.h"

namespace skx::report {
namespace {

constexpr double kPreviewDotsPerInch = 96;
constexpr int kPageGap = 12;

class Frame : public QMainWindow {
 public:
  explicit Frame(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onClose_) {
      auto handler = std::move(onClose_);
      onClose_ = nullptr;
      handler();
    }
    event->accept();
  }

 private:
  std::function<void()> onClose_;
};

QPixmap RenderPage(const Document& document, size_t page) {
  const double scale = kPreviewDotsPerInch / 25.4;
  QImage image(static_cast<int>(document.pageWidth * scale),
               static_cast<int>(document.pageHeight * scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, document, page, kPreviewDotsPerInch);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

struct PreviewWindow::Impl {
  Frame* frame = nullptr;
  QWidget* pages = nullptr;
};

PreviewWindow::PreviewWindow(const std::string& caption, std::function<void()> onClose)
    : impl_(std::make_unique<Impl>()) {
  impl_->frame = new Frame(std::move(onClose));
  impl_->frame->setAttribute(Qt::WA_DeleteOnClose, false);
  impl_->frame->setWindowTitle(QString::fromStdString(os::Cp1252ToUtf8(caption)));
  QAction* exit = impl_->frame->menuBar()->addAction("Exit");
  QObject::connect(exit, &QAction::triggered, impl_->frame,
                   [frame = impl_->frame] { frame->close(); });
  auto* scroll = new QScrollArea(impl_->frame);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Dark);
  impl_->pages = new QWidget();
  new QVBoxLayout(impl_->pages);
  scroll->setWidget(impl_->pages);
  scroll->setWidgetResizable(true);
  impl_->frame->setCentralWidget(scroll);
}

PreviewWindow::~PreviewWindow() { delete impl_->frame; }

void PreviewWindow::ShowDocument(const Document& document) {
  auto* layout = static_cast<QVBoxLayout*>(impl_->pages->layout());
  layout->setSpacing(kPageGap);
  for (size_t p = 0; p < document.pages.size(); ++p) {
    auto* label = new QLabel(impl_->pages);
    label->setPixmap(RenderPage(document, p));
    layout->addWidget(label, 0, Qt::AlignHCenter);
  }
  layout->addStretch(1);
}

void PreviewWindow::Show(int x, int y, int width, int height, bool minimised) {
  impl_->frame->setGeometry(x, y, width, height);
  if (minimised)
    impl_->frame->showMinimized();
  else
    impl_->frame->show();
}

void PreviewWindow::Close() { impl_->frame->close(); }

bool PreviewWindow::IsOpen() const { return impl_->frame->isVisible(); }

void PreviewWindow::AddMenuCommand(const std::string& text, std::function<void()> command) {
  QAction* action =
      impl_->frame->menuBar()->addAction(QString::fromStdString(os::Cp1252ToUtf8(text)));
  QObject::connect(action, &QAction::triggered, impl_->frame, std::move(command));
}

bool PreviewWindow::TriggerMenuCommand(const std::string& text) {
  const QString wanted = QString::fromStdString(os::Cp1252ToUtf8(text));
  for (QAction* action : impl_->frame->menuBar()->actions()) {
    if (action->text() != wanted) continue;
    action->trigger();
    return true;
  }
  return false;
}

bool PreviewWindow::SaveScreenshot(const std::string& path) const {
  return impl_->frame->grab().save(QString::fromStdString(os::NativePath(path)), "PNG");
}

}  // namespace skx::report
