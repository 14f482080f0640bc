// The widgets of the drive list, the folder list and the picture.
#include "platform/forms/file_controls.h"
#include "platform/qt/form_face.h"
#include "platform/qt/key_codes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>

namespace qtface {

namespace {

// A drive picked in the combo goes to the model first, and the combo is then redrawn from the
// model, so it ends on the drive the model holds.
class DriveListFace : public ControlFace {
 public:
  // The parent is picked once, here: the container's widget if that container already has a face,
  // else the form's client.
  DriveListFace(FormFace& o, forms::DriveListBox& d)
      : ControlFace(o, d), combo_(new QComboBox(o.containerWidget(d.container()))) {
    combo_->setEditable(false);
    setWidget(combo_, false);
    onSignal(combo_, &QComboBox::activated, [this](int i) {
      if (i >= 0 && i < model().items().size()) model().setDrive(model().items()[i]);
      // setDrive may run program code that unloads the form; the face outlives that until the
      // event loop deletes the context, but the model must not be read again.
      if (ctx()->alive) applyValue();
    });
  }

 private:
  forms::DriveListBox& model() const { return static_cast<forms::DriveListBox&>(control_); }
  void applyValue() override {
    const forms::DriveListBox& d = model();
    QSignalBlocker block(combo_);
    QStringList shown;
    for (int i = 0; i < combo_->count(); ++i) shown << combo_->itemData(i).toString();
    // The list is refilled only when the drives differ.
    if (shown != d.items()) {
      combo_->clear();
      const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
      for (const QString& drive : d.items()) combo_->addItem(icon, drive, drive);
    }
    // A drive missing from the list gives indexOf -1, which leaves the combo with nothing chosen.
    combo_->setCurrentIndex(int(d.items().indexOf(d.drive())));
  }
  QComboBox* combo_;
};

// The folders above the path, open, from the root down, then the folders
// inside it, each a step further in; a double click opens one.
class DirListFace : public ControlFace {
 public:
  DirListFace(FormFace& o, forms::DirListBox& d)
      : ControlFace(o, d), list_(new QListWidget(o.containerWidget(d.container()))) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(list_, false);
    // Presses land on the list's viewport: they reach the mouse handler too,
    // in the list's own coordinates.
    forms::Control* c = &control_;
    QListWidget* list = list_;
    const Twips* t = &twips();
    new EventHook(ctx(), list_->viewport(), [c, list, t](QObject*, QEvent* e) {
      // The second press of a double click arrives as MouseButtonDblClick, so it is not reported
      // here.
      if (e->type() != QEvent::MouseButtonPress || !c->onMouseDown) return false;
      auto* me = static_cast<QMouseEvent*>(e);
      const int button = vbButton(me->button());
      if (button == 0) return false;
      const QPoint p = list->viewport()->mapTo(list, me->position().toPoint());
      c->onMouseDown(button, vbShift(me->modifiers()), t->fromX(p.x()), t->fromY(p.y()));
      // False lets the list handle the press too, so selection still works; after the handler
      // nothing of the model is touched, as the form may be gone.
      return false;
    });
    onSignal(list_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
      // Both values are copied out before the model changes, because a refill clears the list and
      // deletes the item.
      const QString target = item->data(Qt::UserRole).toString();
      const bool inside = item->data(Qt::UserRole + 1).toBool();
      if (inside)
        model().open(target);
      else
        model().setPath(target);
      if (ctx()->alive) applyValue();
    });
  }

 private:
  forms::DirListBox& model() const { return static_cast<forms::DirListBox&>(control_); }
  void applyValue() override {
    const forms::DirListBox& d = model();
    // A repeated apply with nothing new stops here, so the selected row and the scroll position
    // survive.
    if (d.path() == shownPath_ && d.folders() == shownFolders_) return;
    shownPath_ = d.path();
    shownFolders_ = d.folders();
    QSignalBlocker block(list_);
    list_->clear();
    const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList ancestors;
    // "/srv/data" gives "/", "/srv", "/srv/data". A relative path ends at ".", which is its own
    // parent; without the second test the loop would not end.
    for (QString p = d.path();; p = QFileInfo(p).path()) {
      ancestors.prepend(p);
      if (p == QStringLiteral("/") || p == QFileInfo(p).path()) break;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& p : ancestors) {
      const QString name = p == QStringLiteral("/") ? p : QFileInfo(p).fileName();
      // Two spaces for each level: "/" has none, "srv" two, "data" four, and the folders inside
      // "data" six.
      auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, list_);
      item->setData(Qt::UserRole, p);
      current = item;
      ++depth;
    }
    for (const QString& f : d.folders()) {
      auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + f, list_);
      item->setData(Qt::UserRole, f);
      // Only these rows carry the flag and hold a bare name for open(); the rows above hold a full
      // path for setPath().
      item->setData(Qt::UserRole + 1, true);
    }
    // The last ancestor is the path itself, so its row is the selected one.
    if (current) list_->setCurrentItem(current);
  }
  QListWidget* list_;
  QString shownPath_;
  QStringList shownFolders_;
};

class ImageFace : public ControlFace {
 public:
  ImageFace(FormFace& o, forms::Image& i) : ControlFace(o, i), label_(new QLabel(o.containerWidget(i.container()))) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label_, true);
  }

 private:
  forms::Image& model() const { return static_cast<forms::Image&>(control_); }
  // Stretched, the picture fills the label whatever its proportions; otherwise it keeps its size
  // at the top left corner.
  void applyStyle() override { label_->setScaledContents(model().stretch()); }
  void applyValue() override {
    const QString file = model().picture();
    // A file that cannot be loaded gives a null pixmap, so the label is blank as with no file.
    label_->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
  }
  QLabel* label_;
};

}  // namespace

// The new face shows no model values yet: createControl registers it and then calls applyAll.
std::unique_ptr<ControlFace> makeDriveListFace(FormFace& owner, forms::DriveListBox& c) {
  return std::make_unique<DriveListFace>(owner, c);
}
std::unique_ptr<ControlFace> makeDirListFace(FormFace& owner, forms::DirListBox& c) {
  return std::make_unique<DirListFace>(owner, c);
}
std::unique_ptr<ControlFace> makeImageFace(FormFace& owner, forms::Image& c) {
  return std::make_unique<ImageFace>(owner, c);
}

}  // namespace qtface
