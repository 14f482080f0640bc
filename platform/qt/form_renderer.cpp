#include "platform/qt/form_renderer.h"

#include "platform/qt/form_windows.h"
#include "platform/qt/key_codes.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace qtface {

namespace {

int stateOf(const QWidget* w) {
  const Qt::WindowStates s = w->windowState();
  // Minimised is tested first because Qt can set both flags: a maximised window that is then
  // minimised counts as minimised.
  if (s & Qt::WindowMinimized) return forms::vbMinimized;
  if (s & Qt::WindowMaximized) return forms::vbMaximized;
  return forms::vbNormal;
}

WindowHooks* hooksOf(QWidget* w) {
  if (auto* m = dynamic_cast<FormMainWindow*>(w)) return &m->hooks;
  if (auto* s = dynamic_cast<FormSubWindow*>(w)) return &s->hooks;
  if (auto* d = dynamic_cast<FormDialog*>(w)) return &d->hooks;
  return nullptr;
}

QMargins frameOf(const QWidget* w) {
  const QRect outer = w->frameGeometry(), inner = w->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QIcon blankIcon() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  return QIcon(p);
}

}  // namespace

FormRenderer::FormRenderer(Twips twips) : twips_(twips) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

FormRenderer::~FormRenderer() {
  // Deleting windows can move the focus, so the focus handler is cut off before any face goes
  // away.
  disconnect(qApp, nullptr, this, nullptr);
  for (auto& [form, ctx] : faces_) {
    ctx->alive = false;
    retired_.emplace_back(ctx);
  }
  faces_.clear();
  // Contexts the event loop has already deleted read as null here, and deleting null does nothing.
  for (auto& ctx : retired_) delete ctx.data();
}

FormFace* FormRenderer::faceOf(const forms::Form& form) const {
  auto it = faces_.find(&form);
  return it == faces_.end() ? nullptr : it->second->face.get();
}

QWidget* FormRenderer::windowOf(const forms::Form& form) const {
  FormFace* f = faceOf(form);
  return f ? f->window.data() : nullptr;
}

QWidget* FormRenderer::clientOf(const forms::Form& form) const {
  FormFace* f = faceOf(form);
  return f ? f->client.data() : nullptr;
}

QWidget* FormRenderer::widgetOf(const forms::Control& c) const {
  FormFace* f = faceOf(c.form());
  ControlFace* cf = f ? f->faceOf(&c) : nullptr;
  return cf ? cf->widget() : nullptr;
}

QAction* FormRenderer::actionOf(const forms::Control& c) const {
  FormFace* f = faceOf(c.form());
  auto* mf = f ? dynamic_cast<MenuFace*>(f->faceOf(&c)) : nullptr;
  return mf ? mf->action.data() : nullptr;
}

QMainWindow* FormRenderer::mainWindow() const {
  return mdiParent_ ? qobject_cast<QMainWindow*>(mdiParent_->face->window.data()) : nullptr;
}

QMdiArea* FormRenderer::mdiArea() const { return mdiParent_ ? mdiParent_->face->area.data() : nullptr; }

void FormRenderer::formLoaded(forms::Form& form) {
  if (faces_.count(&form)) return;
  auto* ctx = new FaceContext;
  ctx->face = std::make_unique<FormFace>(*this, form, ctx);
  faces_[&form] = ctx;
  FormFace& face = *ctx->face;
  createWindow(face);
  for (auto& c : form.controls()) createControl(face, *c);
  face.orderTabs();
  buildMenuBar(face);
  applyCaption(face);
  applyGeometry(face);
  if (form.isVisible()) applyVisible(face);
}

void FormRenderer::formUnloaded(forms::Form& form) {
  auto it = faces_.find(&form);
  if (it == faces_.end()) return;
  FaceContext* ctx = it->second;
  // From here on faceOf finds nothing for this form, so further model notifications are ignored
  // while the old widgets wait for deletion.
  faces_.erase(it);
  ctx->alive = false;
  FormFace& face = *ctx->face;
  for (QTimer* t : ctx->findChildren<QTimer*>()) t->stop();
  // This ends the loop in runModal, so the call that showed the form can return.
  if (face.modalLoop) face.modalLoop->quit();
  if (face.window) {
    face.window->hide();
    if (auto* sw = qobject_cast<QMdiSubWindow*>(face.window.data()); sw && sw->mdiArea())
      sw->mdiArea()->removeSubWindow(sw);
  }
  // The retired list lets the destructor delete the context itself if the event loop never gets to
  // it.
  retired_.emplace_back(ctx);
  ctx->deleteLater();
  if (ctx == mdiParent_) {
    mdiParent_ = nullptr;
    QCoreApplication::quit();
  }
}

void FormRenderer::formChanged(forms::Form& form, forms::Property p) {
  FormFace* face = faceOf(form);
  if (!face) return;
  switch (p) {
    case forms::Property::Caption: applyCaption(*face); break;
    case forms::Property::Geometry: applyGeometry(*face); break;
    // For a form, the Value property carries the window state.
    case forms::Property::Value: applyState(*face); break;
    case forms::Property::Visible: applyVisible(*face); break;
    default: break;
  }
}

void FormRenderer::controlCreated(forms::Control& c) {
  FormFace* face = faceOf(c.form());
  if (!face) return;
  createControl(*face, c);
  if (c.kind() == forms::ControlKind::Menu) buildMenuBar(*face);
  if (face->takesPartInTabs(c)) face->orderTabs();
}

void FormRenderer::controlChanged(forms::Control& c, forms::Property p) {
  FormFace* face = faceOf(c.form());
  if (!face) return;
  // The focus moves at once: the player's next key must find it.
  if (holds_ > 0 && p != forms::Property::Focus) {
    if (heldKeys_.insert({&c, p}).second) held_.push_back({face->ctx, &c, p});
    return;
  }
  applyControl(*face, c, p);
}

void FormRenderer::applyControl(FormFace& face, const forms::Control& c, forms::Property p) {
  ControlFace* cf = face.faceOf(&c);
  if (!cf) return;
  cf->apply(p);
  if (p == forms::Property::Geometry && face.takesPartInTabs(c)) face.orderTabs();
}

void FormRenderer::releaseChanges() {
  if (holds_ > 0 && --holds_ == 0) flushHeld();
}

void FormRenderer::flushHeld() {
  std::vector<HeldChange> changes;
  changes.swap(held_);
  heldKeys_.clear();
  for (const HeldChange& h : changes) {
    // A form unloaded meanwhile took its controls with it.
    if (!h.ctx || !h.ctx->alive || !h.ctx->face) continue;
    applyControl(*h.ctx->face, *h.control, h.property);
  }
}

void FormRenderer::createControl(FormFace& face, forms::Control& c) {
  if (face.controls.count(&c)) return;
  auto cf = makeControlFace(face, c);
  ControlFace* raw = cf.get();
  face.controls[&c] = std::move(cf);
  // Only faces with a widget can be found by focus, so the others stay out of this map.
  if (raw->widget()) face.widgets[raw->widget()] = raw;
  raw->applyAll();
}

void FormRenderer::createWindow(FormFace& face) {
  switch (face.form.kind()) {
    case forms::FormKind::MdiParent: createMainWindow(face); break;
    case forms::FormKind::MdiChild:
      // Without a main window there is no area to hold the child, so it becomes a top-level
      // dialog, to which createDialog adds a minimise button.
      if (mdiArea())
        createSubWindow(face);
      else
        createDialog(face);
      break;
    case forms::FormKind::Dialog: createDialog(face); break;
  }
  hookWindow(face);
}

void FormRenderer::createMainWindow(FormFace& face) {
  auto* w = new FormMainWindow;
  auto* area = new QMdiArea;
  // The child windows keep the state the program gives them: activating one
  // never maximises it behind the program's back.
  area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  w->setCentralWidget(area);
  face.window = w;
  face.area = area;
  face.client = area->viewport();
  mdiParent_ = face.ctx;
  new EventHook(face.ctx, area->viewport(), [this, f = &face](QObject*, QEvent* e) { return onAreaMouse(*f, e); });
  // The keys reach whichever control of a child window has the focus, so the
  // MDI keys are taken on their way there.
  new EventHook(face.ctx, qApp, [this](QObject* o, QEvent* e) { return onMdiKey(o, e); });
}

// The MDI keys of the platform: Ctrl+F4 asks the child window that holds the
// focus to close, as its close box does; Ctrl+F6 and Ctrl+Shift+F6 go to the
// next and the previous child window, as Ctrl+Tab does.
bool FormRenderer::onMdiKey(QObject* target, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  if (!(key->modifiers() & Qt::ControlModifier) || (key->key() != Qt::Key_F4 && key->key() != Qt::Key_F6)) return false;
  QMdiArea* area = mdiArea();
  auto* w = qobject_cast<QWidget*>(target);
  if (!area || !w || !area->isAncestorOf(w)) return false;
  if (key->key() == Qt::Key_F6) {
    if (key->modifiers() & Qt::ShiftModifier)
      area->activatePreviousSubWindow();
    else
      area->activateNextSubWindow();
    return true;
  }
  for (QWidget* p = w; p && p != area; p = p->parentWidget())
    if (auto* sw = qobject_cast<QMdiSubWindow*>(p)) {
      sw->close();
      return true;
    }
  return false;
}

void FormRenderer::createSubWindow(FormFace& face) {
  Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  flags |= face.form.sizable() ? Qt::WindowMaximizeButtonHint : Qt::MSWindowsFixedSizeDialogHint;
  auto* sw = new FormSubWindow(nullptr, flags);
  // Without an icon of its own the title bar would carry the toolkit's logo.
  sw->setWindowIcon(blankIcon());
  auto* client = new QWidget;
  sw->setWidget(client);
  mdiArea()->addSubWindow(sw, flags);
  sw->hide();
  face.window = sw;
  face.client = client;
}

void FormRenderer::createDialog(FormFace& face) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (face.form.kind() == forms::FormKind::MdiChild) flags |= Qt::WindowMinimizeButtonHint;
  auto* d = new FormDialog(nullptr, flags);
  face.window = d;
  face.client = d;
  // A dialog with menu items has a menu bar above the area of its controls.
  for (auto& c : face.form.controls()) {
    if (c->kind() != forms::ControlKind::Menu || c->container()) continue;
    auto* layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(new QMenuBar(d));
    auto* client = new QWidget(d);
    layout->addWidget(client, 1);
    face.client = client;
    break;
  }
}

void FormRenderer::hookWindow(FormFace& face) {
  WindowHooks* hooks = hooksOf(face.window);
  if (!hooks) return;
  FaceContext* ctx = face.ctx;
  FormFace* f = &face;
  hooks->closeRequested = [ctx, f] {
    if (ctx->alive) f->form.requestClose();
  };
  hooks->geometryChanged = [this, ctx, f] {
    if (ctx->alive) takeGeometry(*f);
  };
  if (!qobject_cast<QMdiSubWindow*>(face.window.data())) {
    // The window manager frames a new window a little after it shows, without
    // a move or resize event of its own; the window then fits its outer size
    // to the frame.
    new EventHook(ctx, face.window, [this, ctx, f](QObject*, QEvent* e) {
      if (e->type() != QEvent::Paint && e->type() != QEvent::WindowActivate) return false;
      QWidget* w = f->window;
      if (f->busy == 0 && w->isVisible() && stateOf(w) == forms::vbNormal && frameOf(w) != f->frame)
        QMetaObject::invokeMethod(
            ctx, [this, ctx, f] {
              if (ctx->alive && f->window && f->window->isVisible()) applyGeometry(*f);
            },
            Qt::QueuedConnection);
      return false;
    });
  }
  hooks->stateChange = [this, ctx, f](bool before) {
    if (!ctx->alive) return;
    if (before) {
      ++f->busy;
      return;
    }
    --f->busy;
    if (f->busy == 0 && refuseState(*f)) return;
    takeState(*f);
    // Back to normal: the window takes the model's geometry, which may have
    // changed while it was minimised or maximised.
    if (ctx->alive && f->busy == 0 && f->form.windowState() == forms::vbNormal) applyGeometry(*f);
  };
}

// A window manager may draw minimise and maximise buttons on a window that
// asks for none, and iconify a modal window together with the main window
// (which leaves the player nothing on the screen). A fixed-size or modal
// window therefore stays normal, and the main window stays shown while a
// modal window is up, as the platform disables a modal window's owner.
bool FormRenderer::refuseState(FormFace& face) {
  QWidget* w = face.window;
  const int s = stateOf(w);
  const bool dialog = dynamic_cast<FormDialog*>(w) && (face.form.isModal() || !face.form.sizable());
  const bool owner = face.ctx == mdiParent_ && s == forms::vbMinimized && QApplication::activeModalWidget();
  if (s == forms::vbNormal || (!dialog && !owner)) return false;
  FaceContext* ctx = face.ctx;
  QMetaObject::invokeMethod(
      ctx,
      [ctx] {
        if (!ctx->alive || !ctx->face->window) return;
        FormFace& f = *ctx->face;
        ++f.busy;
        if (f.form.windowState() == forms::vbMaximized)
          f.window->showMaximized();
        else
          f.window->showNormal();
        --f.busy;
      },
      Qt::QueuedConnection);
  return true;
}

void FormRenderer::applyCaption(FormFace& face) {
  if (face.window) face.window->setWindowTitle(face.form.caption());
}

void FormRenderer::applyGeometry(FormFace& face) {
  QWidget* w = face.window;
  if (!w || stateOf(w) != forms::vbNormal) return;
  const forms::Form& f = face.form;
  const QRect r = twips_.rect(f.left(), f.top(), f.width(), f.height());
  ++face.busy;
  if (qobject_cast<QMdiSubWindow*>(w)) {
    if (w->geometry() != r) w->setGeometry(r);
  } else {
    // Top-level windows: left, top, width and height are the outer frame's,
    // placed through the inside so that it does not matter whether the frame
    // is known yet.
    if (w->isVisible()) face.frame = frameOf(w);
    const QMargins& m = face.frame;
    QRect inner(r.left() + m.left(), r.top() + m.top(), std::max(1, r.width() - m.left() - m.right()),
                std::max(1, r.height() - m.top() - m.bottom()));
    // Given by its inside: exactly that, whatever frame the window manager
    // puts around it.
    const QSizeF client = f.clientSize();
    if (!client.isEmpty()) inner.setSize(QSize(twips_.x(client.width()), twips_.y(client.height())));
    if (!f.sizable() && f.kind() != forms::FormKind::MdiParent) w->setFixedSize(inner.size());
    if (w->geometry() != inner) w->setGeometry(inner);
  }
  --face.busy;
}

void FormRenderer::takeGeometry(FormFace& face) {
  QWidget* w = face.window;
  if (face.busy > 0 || !w || !w->isVisible() || stateOf(w) != forms::vbNormal) return;
  if (!qobject_cast<QMdiSubWindow*>(w) && frameOf(w) != face.frame) {
    // The window manager has just framed the window: the model's outer
    // geometry stands, and the inside shrinks to make room for the frame.
    applyGeometry(face);
    return;
  }
  const QRect g = qobject_cast<QMdiSubWindow*>(w) ? w->geometry() : w->frameGeometry();
  face.form.move(twips_.fromX(g.x()), twips_.fromY(g.y()), twips_.fromX(g.width()), twips_.fromY(g.height()));
}

void FormRenderer::applyState(FormFace& face) {
  QWidget* w = face.window;
  if (!w || w->isHidden()) return;  // a hidden window takes its state when it shows
  const int s = face.form.windowState();
  if (stateOf(w) == s) return;
  ++face.busy;
  if (s == forms::vbMinimized)
    w->showMinimized();
  else if (s == forms::vbMaximized)
    w->showMaximized();
  else
    w->showNormal();
  --face.busy;
  // Changing the state can run handlers that unload the form, so alive is checked before the model
  // is read again.
  if (face.ctx->alive && s == forms::vbNormal) applyGeometry(face);
}

void FormRenderer::takeState(FormFace& face) {
  if (!face.window || face.window->isHidden()) return;
  const int s = stateOf(face.window);
  // The comparison stops a state that applyState has just set from being reported back to the
  // model.
  if (face.form.windowState() != s) face.form.setWindowState(s);
}

void FormRenderer::applyVisible(FormFace& face) {
  QWidget* w = face.window;
  if (!w) return;
  const forms::Form& f = face.form;
  if (f.kind() == forms::FormKind::MdiParent) {
    if (f.isVisible())
      showMainWindow();
    else
      w->hide();
    return;
  }
  if (!f.isVisible()) {
    w->hide();
    // Hiding a modal form is enough to end runModal; the form need not be unloaded.
    if (face.modalLoop) face.modalLoop->quit();
    return;
  }
  if (dynamic_cast<FormDialog*>(w)) {
    const Qt::WindowModality modality = f.isModal() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt ignores a change of modality on a visible window, so the window is hidden first and shown
    // again below.
    if (w->windowModality() != modality) {
      w->hide();
      w->setWindowModality(modality);
    }
    if (QMainWindow* main = mainWindow(); main && main->windowHandle()) {
      // Asking for winId forces the native window into being; before that windowHandle could be
      // null. The transient parent keeps the dialog above the main window.
      w->winId();
      w->windowHandle()->setTransientParent(main->windowHandle());
    }
  }
  // The move and resize events that a window gets as it shows are the
  // renderer's own geometry, not the player's.
  ++face.busy;
  w->show();
  --face.busy;
  applyState(face);
  if (!face.ctx->alive) return;
  // A child inside the area cannot be seen until the main window is, so showing one brings the
  // main window up too.
  if (f.kind() == forms::FormKind::MdiChild) showMainWindow();
  if (dynamic_cast<FormDialog*>(w)) {
    applyGeometry(face);  // the frame is known once the window is on the screen
    w->raise();
    w->activateWindow();
  }
}

void FormRenderer::showMainWindow() {
  if (!mdiParent_) return;
  FormFace& face = *mdiParent_->face;
  QWidget* w = face.window;
  if (!w || w->isVisible()) return;
  // The state is read before showing, so the window comes up maximised or minimised directly.
  const int s = face.form.windowState();
  ++face.busy;
  if (s == forms::vbMaximized)
    w->showMaximized();
  else if (s == forms::vbMinimized)
    w->showMinimized();
  else
    w->show();
  --face.busy;
  watchExposure(w);
  // The frame is known only now; the model's size is the frame's.
  applyGeometry(face);
}

void FormRenderer::watchExposure(QWidget* w) {
  // The native window exists only after the first show, so this must be called after it.
  if (mainShownReported_ || !w->windowHandle() || !mdiParent_) return;
  new EventHook(mdiParent_, w->windowHandle(), [this](QObject* o, QEvent* e) {
    // Expose events also arrive when a window becomes covered or hidden, hence the isExposed test.
    // The flag is set before the callback, so events processed inside it cannot report a second
    // time.
    if (e->type() == QEvent::Expose && !mainShownReported_ && static_cast<QWindow*>(o)->isExposed()) {
      mainShownReported_ = true;
      if (onMainWindowShown) onMainWindowShown();
    }
    return false;
  });
}

void FormRenderer::onFocusChanged(QWidget* now) {
  // The focus may sit on an inner part of a control, so the search climbs the parents until a
  // registered widget is found. With no focus widget, the active control stays as it was.
  for (QWidget* w = now; w; w = w->parentWidget()) {
    for (auto& [form, ctx] : faces_) {
      FormFace& face = *ctx->face;
      auto it = face.widgets.find(w);
      if (it == face.widgets.end()) continue;
      forms::Control& c = it->second->control();
      if (c.form().activeControl() != &c) face.form.setActiveControl(&c);
      // Leaving at once matters: handlers run by setActiveControl could load or unload forms and
      // so change the map being walked.
      return;
    }
  }
}

// Each path returns false, so the viewport still handles the press after the model has been told.
bool FormRenderer::onAreaMouse(FormFace& face, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress || !face.form.onMouseDown) return false;
  auto* me = static_cast<QMouseEvent*>(e);
  const int button = vbButton(me->button());
  if (button == 0) return false;
  const QPoint p = me->position().toPoint();
  face.form.onMouseDown(button, vbShift(me->modifiers()), twips_.fromX(p.x()), twips_.fromY(p.y()));
  return false;
}

void FormRenderer::runModal(forms::Form& form) {
  FormFace* face = faceOf(form);
  // A form that is not visible returns at once, since the loop is ended by hiding or unloading the
  // form.
  if (!face || !form.isVisible()) return;
  QEventLoop loop;
  face->modalLoop = &loop;
  // Blocks here while events are processed. The face may be gone afterwards, so nothing reads it;
  // modalLoop clears itself when the local loop is destroyed.
  loop.exec(QEventLoop::DialogExec);
}

QPoint FormRenderer::globalPos(const forms::Form& form, double x, double y) const {
  const QPoint local(twips_.x(x), twips_.y(y));
  QWidget* client = clientOf(form);
  // For a form without a client widget, the result is the scaled point itself, with no screen
  // offset.
  return client ? client->mapToGlobal(local) : local;
}

}  // namespace qtface
