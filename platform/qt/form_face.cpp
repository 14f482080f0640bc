/*
 * Holds the per-form lookups from a control to its face, container widget or button group, and
 * ties the lifetime of the form's widgets and event filters to its FaceContext.
 */
#include "platform/qt/form_face.h"

#include "platform/qt/form_renderer.h"

#include <QButtonGroup>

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

}  // namespace qtface
