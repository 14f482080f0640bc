#include "platform/qt/form_face.h"

#include "platform/qt/form_renderer.h"

#include <QButtonGroup>
#include <algorithm>
#include <vector>

namespace qtface {

FaceContext::~FaceContext() { face.reset(); }

EventHook::EventHook(FaceContext* ctx, QObject* target, Filter f) : QObject(ctx), ctx_(ctx), filter_(std::move(f)) {
  target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) { return ctx_->alive && filter_(watched, event); }

FormFace::FormFace(FormRenderer& r, forms::Form& f, FaceContext* c) : renderer(r), form(f), ctx(c) {}

FormFace::~FormFace() {
  // The control faces go first, while their widgets still exist; deleting the window then takes
  // its child widgets along.
  controls.clear();
  delete window.data();
}

const Twips& FormFace::twips() const { return renderer.twips(); }

ControlFace* FormFace::faceOf(const forms::Control* c) const {
  auto it = controls.find(c);
  return it == controls.end() ? nullptr : it->second.get();
}

QWidget* FormFace::containerWidget(const forms::Control* container) const {
  if (container)
    if (ControlFace* f = faceOf(container); f && f->widget()) return f->widget();
  return client;
}

QButtonGroup* FormFace::groupFor(const forms::Control* container) {
  // A new key starts as null, so the first request creates the group; ctx owns it.
  auto& g = groups_[container];
  if (!g) {
    g = new QButtonGroup(ctx);
    g->setExclusive(true);
  }
  return g;
}

namespace {

bool isGroup(const forms::Control& c) {
  return c.kind() == forms::ControlKind::Frame || c.kind() == forms::ControlKind::PictureBox;
}

// The controls of one container in the order of its layout: row by row from
// the top, each row from the left, a frame's or picture box's own controls
// in its place. A control belongs to the row of the one above it while its
// top lies above the middle of that row's first control.
void appendInLayoutOrder(const forms::Form& form, const forms::Control* container,
                         std::vector<forms::Control*>& out) {
  std::vector<forms::Control*> items;
  for (const auto& c : form.controls())
    if (c->container() == container && c->kind() != forms::ControlKind::Menu &&
        c->kind() != forms::ControlKind::Timer)
      items.push_back(c.get());
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->top() < b->top(); });
  std::vector<std::vector<forms::Control*>> rows;
  double rowMiddle = 0;
  for (forms::Control* c : items) {
    if (rows.empty() || c->top() >= rowMiddle) {
      rows.emplace_back();
      rowMiddle = c->top() + c->height() / 2;
    }
    rows.back().push_back(c);
  }
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->left() < b->left(); });
    for (forms::Control* c : row) {
      out.push_back(c);
      if (isGroup(*c)) appendInLayoutOrder(form, c, out);
    }
  }
}

}  // namespace

void FormFace::orderTabs() {
  std::vector<forms::Control*> order;
  appendInLayoutOrder(form, nullptr, order);
  QWidget* previous = nullptr;
  for (forms::Control* c : order) {
    ControlFace* f = faceOf(c);
    QWidget* w = f ? f->widget() : nullptr;
    // Options count even while Qt keeps Tab to the chosen one of their group.
    if (!w || w->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

bool FormFace::takesPartInTabs(const forms::Control& c) const {
  if (isGroup(c)) return true;
  ControlFace* f = faceOf(&c);
  return f && f->widget() && f->widget()->focusPolicy() != Qt::NoFocus;
}

}  // namespace qtface
