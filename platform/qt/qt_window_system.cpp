#include "platform/qt/qt_window_system.h"

#include "platform/qt/common_dialogs.h"
#include "platform/qt/font_map.h"
#include "platform/qt/form_windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace qtface {

namespace {

double logicalDpiX() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
}

// The buttons' words as the Japanese platform writes them.
QString buttonText(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Cancel: return QStringLiteral("キャンセル");
    case QMessageBox::Yes: return QStringLiteral("はい(&Y)");
    case QMessageBox::No: return QStringLiteral("いいえ(&N)");
    case QMessageBox::Abort: return QStringLiteral("中止(&A)");
    case QMessageBox::Retry: return QStringLiteral("再試行(&R)");
    case QMessageBox::Ignore: return QStringLiteral("無視(&I)");
    default: return QStringLiteral("OK");
  }
}

}  // namespace

MsgBoxLook msgBoxLook(int style) {
  using B = QMessageBox;
  MsgBoxLook look;
  // The style number is a sum: buttons (0-5), icon (16, 32, 48, 64) and the
  // default button (0, 256, 512).
  switch (style & 0x7) {
    case 1: look.buttons = {{B::Ok, 1}, {B::Cancel, 2}}; look.escapeAnswer = 2; break;
    case 2: look.buttons = {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}}; break;
    case 3: look.buttons = {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}}; look.escapeAnswer = 2; break;
    case 4: look.buttons = {{B::Yes, 6}, {B::No, 7}}; break;
    case 5: look.buttons = {{B::Retry, 4}, {B::Cancel, 2}}; look.escapeAnswer = 2; break;
    default: look.buttons = {{B::Ok, 1}}; look.escapeAnswer = 1; break;
  }
  switch (style & 0x70) {
    case 16: look.icon = B::Critical; break;
    case 32: look.icon = B::Question; break;
    case 48: look.icon = B::Warning; break;
    case 64: look.icon = B::Information; break;
    default: look.icon = B::NoIcon; break;
  }
  look.defaultButton = std::min(int((style >> 8) & 0x3), int(look.buttons.size()) - 1);
  return look;
}

QtWindowSystem::QtWindowSystem() : renderer_(Twips{1440.0 / logicalDpiX(), 1440.0 / logicalDpiY()}) {
  // The program ends when its main window unloads, never because its last
  // window happens to close (a message box before the main window shows).
  QApplication::setQuitOnLastWindowClosed(false);
  // Menus, title bars and message boxes in the Japanese system font of the
  // original platform.
  QApplication::setFont(toQFont({QStringLiteral("ＭＳ Ｐゴシック"), 9}));
  // The interface is Japanese whatever the desktop's language: Qt's dialogs
  // speak it too, and write file types, sizes and dates as it does. Without
  // the translation file they stay English and work the same.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (qtWords_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtWords_);
}

QtWindowSystem::~QtWindowSystem() = default;

QWidget* QtWindowSystem::dialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  QMainWindow* main = renderer_.mainWindow();
  return main && main->isVisible() ? main : nullptr;
}

int QtWindowSystem::msgBox(const QString& prompt, int style, const QString& title) {
  renderer_.flushHeld();
  const MsgBoxLook look = msgBoxLook(style);
  QMessageBox box(dialogParent());
  new StaysNormal(&box);
  box.setIcon(look.icon);
  box.setWindowTitle(title.isEmpty() ? forms::kAppTitle : title);
  box.setTextFormat(Qt::PlainText);
  QString text = prompt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.setText(text);
  std::vector<QPushButton*> buttons;
  for (const auto& [button, answer] : look.buttons) {
    buttons.push_back(box.addButton(button));
    buttons.back()->setText(buttonText(button));
  }
  box.setDefaultButton(buttons[look.defaultButton]);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (look.buttons[i].second == look.escapeAnswer) box.setEscapeButton(buttons[i]);
  box.exec();
  dialogClosed(box);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return look.buttons[i].second;
  return look.escapeAnswer ? look.escapeAnswer : look.buttons.front().second;
}

QString QtWindowSystem::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QInputDialog dialog(dialogParent());
  new StaysNormal(&dialog);
  dialog.setWindowTitle(title.isEmpty() ? forms::kAppTitle : title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(buttonText(QMessageBox::Ok));
  dialog.setCancelButtonText(buttonText(QMessageBox::Cancel));
  renderer_.flushHeld();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  dialogClosed(dialog);
  return accepted ? dialog.textValue() : QString();
}

void QtWindowSystem::runModal(forms::Form& form) {
  renderer_.flushHeld();
  renderer_.runModal(form);
}

void QtWindowSystem::popupMenu(forms::Form& form, forms::Menu& menu, double x, double y) {
  std::unique_ptr<QMenu> popup(renderer_.buildPopup(form, menu));
  if (!popup->isEmpty()) popup->exec(renderer_.globalPos(form, x, y));
}

QSize QtWindowSystem::screenSize() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}

QRect QtWindowSystem::workArea() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(QPoint(0, 0), screenSize());
}

double QtWindowSystem::twipsPerPixelX() const { return renderer_.twips().perPixelX; }
double QtWindowSystem::twipsPerPixelY() const { return renderer_.twips().perPixelY; }

bool QtWindowSystem::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

void QtWindowSystem::winHelp(const QString& helpFile, int command, const QString& data) {
  help_.command(helpFile, command, data);
}

void QtWindowSystem::beep() { QApplication::beep(); }

QWidget* QtWindowSystem::ownerWindow(forms::Form* owner) const {
  QWidget* w = owner ? renderer_.windowOf(*owner) : nullptr;
  return w && w->isVisible() ? w : dialogParent();
}

int QtWindowSystem::fileDialog(forms::FileDialogRecord& r) { return showFileDialog(r, ownerWindow(r.owner)); }
int QtWindowSystem::colorDialog(forms::ColorDialogRecord& r) { return showColorDialog(r, ownerWindow(r.owner)); }
int QtWindowSystem::fontDialog(forms::FontDialogRecord& r) { return showFontDialog(r, ownerWindow(r.owner)); }
int QtWindowSystem::printDialog(forms::PrintDialogRecord& r) { return showPrintDialog(r, ownerWindow(r.owner)); }

namespace {

// Quits a loop once one of the watched windows has been exposed again: a
// widget window paints what was exposed while it handles the event, so by
// then the window is whole on the screen.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(std::vector<QWindow*> windows, QEventLoop& loop) : windows_(std::move(windows)), loop_(loop) {
    for (QWindow* w : windows_) w->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) loop_.quit();
    return false;
  }

 private:
  std::vector<QWindow*> windows_;
  QEventLoop& loop_;
};

}  // namespace

void QtWindowSystem::dialogClosed(QWidget& dialog) {
  // The windows the box lay over are painted again only when the window
  // manager has taken the box's frame away and the display tells them they
  // are exposed: a long handler that followed at once would leave the box's
  // picture on them. So the box's own loop goes on (no input is taken) until
  // one of them has been exposed and painted, for a bounded time in case
  // none is (another program's window over them). The offscreen platform has
  // no frames.
  std::vector<QWindow*> under;
  const QRect covered = dialog.frameGeometry();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &dialog && w->isVisible() && !w->isMinimized() && w->windowHandle() &&
        w->frameGeometry().intersects(covered))
      under.push_back(w->windowHandle());
  dialog.hide();
  if (under.empty() || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  constexpr int kLongestWaitMs = 250;
  QEventLoop wait;
  ExposeWatch watch(std::move(under), wait);
  QTimer::singleShot(kLongestWaitMs, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWindowSystem::refresh() {
  renderer_.flushHeld();
  // Only pending layouts and paints: no input, no timers, no other handler.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void QtWindowSystem::endProgram(int code) {
  // Every file is closed within the handler that opened it and every
  // registry write is its own committed transaction, so nothing waits to be
  // saved. The toolkit's own clean-up would run with the application object
  // still alive on main's stack and crash: the process ends without it.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace qtface
