// Menus: the main window's menu bar from its top-level menu items, pop-up
// menus built afresh each time, and the list of open child windows that a
// window-list item carries.
#include "platform/qt/form_renderer.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace qtface {

void MenuFace::applyAll() {
  apply(forms::Property::Caption);
  apply(forms::Property::Enabled);
  apply(forms::Property::Visible);
}

void MenuFace::apply(forms::Property p) {
  if (!action) return;
  const auto& m = static_cast<forms::Menu&>(control_);
  switch (p) {
    case forms::Property::Caption:
      if (action->isSeparator() != m.isSeparator()) {
        // An item that becomes or stops being a separator changes the tree.
        owner_.renderer.buildMenuBar(owner_);
        return;
      }
      action->setText(m.caption());
      if (submenu) submenu->setTitle(m.caption());
      break;
    case forms::Property::Enabled: action->setEnabled(m.enabled()); break;
    case forms::Property::Visible: action->setVisible(m.visible()); break;
    default: break;
  }
}

void FormRenderer::buildMenuBar(FormFace& face) {
  // The main window's menu bar, or the one that a dialog with menu items got.
  QWidget* main = face.window.data();
  if (!main) return;
  QMenuBar* bar = nullptr;
  if (auto* mw = qobject_cast<QMainWindow*>(main))
    bar = mw->menuBar();
  else if (qobject_cast<QDialog*>(main))
    bar = main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar) return;
  bar->clear();
  // The old actions may be running a handler right now: they go later.
  if (face.menuHolder) face.menuHolder->deleteLater();
  auto* holder = new QWidget(main);
  holder->hide();
  face.menuHolder = holder;
  for (auto& c : face.form.controls()) {
    if (c->kind() != forms::ControlKind::Menu || c->container()) continue;
    bar->addAction(makeAction(face, static_cast<forms::Menu&>(*c), holder, true));
  }
}

QAction* FormRenderer::makeAction(FormFace& face, forms::Menu& m, QWidget* parent, bool inBar) {
  QAction* a = nullptr;
  QMenu* sub = nullptr;
  if (m.isSeparator()) {
    a = new QAction(parent);
    a->setSeparator(true);
  } else if (!m.items().empty()) {
    sub = new QMenu(m.caption(), parent);
    fillMenu(face, sub, m, inBar);
    a = sub->menuAction();
  } else {
    a = new QAction(m.caption(), parent);
    FaceContext* ctx = face.ctx;
    forms::Menu* item = &m;
    connect(a, &QAction::triggered, ctx, [ctx, item] {
      if (ctx->alive) item->click();
    });
  }
  a->setEnabled(m.enabled());
  a->setVisible(m.visible());
  if (inBar)
    if (auto* mf = dynamic_cast<MenuFace*>(face.faceOf(&m))) {
      mf->action = a;
      mf->submenu = sub;
    }
  return a;
}

void FormRenderer::fillMenu(FormFace& face, QMenu* menu, forms::Menu& m, bool inBar) {
  // Window lists: after the menu's own items when the list item opens this
  // menu, or right below a list item that has no items of its own.
  std::vector<QPointer<QAction>> anchors;
  bool atEnd = m.windowList();
  for (forms::Menu* item : m.items()) {
    QAction* a = makeAction(face, *item, menu, inBar);
    menu->addAction(a);
    if (item->windowList() && item->items().empty()) anchors.emplace_back(a);
  }
  if (!atEnd && anchors.empty()) return;
  if (!inBar) {
    // A pop-up is built just before it shows.
    if (atEnd) addWindowList(menu, nullptr);
    for (auto& a : anchors) addWindowList(menu, a);
    return;
  }
  // The bar's menus list the windows open at the moment they open.
  auto entries = std::make_shared<std::vector<QPointer<QAction>>>();
  FaceContext* ctx = face.ctx;
  connect(menu, &QMenu::aboutToShow, ctx, [this, ctx, menu, atEnd, anchors, entries] {
    if (!ctx->alive) return;
    for (auto& e : *entries) delete e.data();
    entries->clear();
    std::vector<QAction*> added;
    if (atEnd) added = addWindowList(menu, nullptr);
    for (auto& a : anchors) {
      auto more = addWindowList(menu, a);
      added.insert(added.end(), more.begin(), more.end());
    }
    for (QAction* a : added) entries->emplace_back(a);
  });
}

std::vector<QAction*> FormRenderer::addWindowList(QMenu* menu, QAction* after) {
  std::vector<QAction*> added;
  QMdiArea* area = mdiArea();
  if (!area) return added;
  QAction* before = nullptr;
  if (after) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype i = actions.indexOf(after);
    if (i >= 0 && i + 1 < actions.size()) before = actions[i + 1];
  }
  auto put = [&](QAction* a) {
    if (before)
      menu->insertAction(before, a);
    else
      menu->addAction(a);
    added.push_back(a);
  };
  int n = 0;
  for (QMdiSubWindow* sw : area->subWindowList(QMdiArea::CreationOrder)) {
    if (sw->isHidden()) continue;
    if (n == 0 && !after && !menu->actions().isEmpty()) {
      auto* line = new QAction(menu);
      line->setSeparator(true);
      put(line);
    }
    ++n;
    QString title = sw->windowTitle();
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* a = new QAction(n <= 9 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title, menu);
    // The window that has (or last had) the activation is ticked.
    if (sw == area->currentSubWindow()) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    QPointer<QMdiSubWindow> target(sw);
    connect(a, &QAction::triggered, area, [area, target] {
      if (!target) return;
      if (target->isMinimized()) target->showNormal();
      area->setActiveSubWindow(target);
    });
    put(a);
  }
  return added;
}

QMenu* FormRenderer::buildPopup(forms::Form& form, forms::Menu& menu) {
  auto* popup = new QMenu;
  if (FormFace* face = faceOf(form)) fillMenu(*face, popup, menu, false);
  return popup;
}

}  // namespace qtface
