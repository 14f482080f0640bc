#pragma once
// The common dialogs on Qt Widgets: a file dialog for opening or saving, the
// colour, font and print dialogs. Each is shown modally over its parent and
// fills its record from the player's choice; 1 for a choice, 0 for a cancel.
// The Qt dialogs, not the desktop's, so that every flag means the same
// everywhere.

#include "platform/forms/window_system.h"

class QWidget;

namespace qtface {

int showFileDialog(forms::FileDialogRecord& r, QWidget* parent);
int showColorDialog(forms::ColorDialogRecord& r, QWidget* parent);
int showFontDialog(forms::FontDialogRecord& r, QWidget* parent);
int showPrintDialog(forms::PrintDialogRecord& r, QWidget* parent);

// The dialogs' object names, by which the face's tests find them.
inline constexpr char kReadOnlyCheckName[] = "pb32ReadOnlyCheck";

}  // namespace qtface
