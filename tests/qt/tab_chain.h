#pragma once
// The controls that Tab visits in a shown window, in their order, from the
// first: a control's name, with its index where it belongs to an array.

#include "platform/forms/form.h"
#include "platform/qt/form_renderer.h"

#include <QStringList>
#include <QWidget>
#include <map>

inline QStringList tabChain(qtface::FormRenderer& r, forms::Form& form) {
  std::map<QWidget*, forms::Control*> controls;
  for (auto& c : form.controls())
    if (QWidget* w = r.widgetOf(*c)) controls[w] = c.get();
  QWidget* window = r.windowOf(form);
  QStringList chain;
  if (!window) return chain;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    auto it = controls.find(w);
    // An option of a group counts even while Tab keeps to the chosen one.
    if (it == controls.end() || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
    QString name = it->second->name();
    if (it->second->index() >= 0) name += QStringLiteral("(%1)").arg(it->second->index());
    chain << name;
  }
  return chain;
}
