#pragma once
// The folder controls of the form kit, and the picture.
//
// A "drive" here is where a folder tree starts: the user's home folder for
// the folders inside it, else the mount point of the volume that holds the
// folder. A drive's text is its root folder ending in "/" (the home folder
// "/home/pat/", the root volume "/", a stick "/media/pat/STICK/"). A folder
// list's path never ends in "/" except the root "/" itself.

#include "platform/forms/control.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

// The drive of a folder (see above). The folder need not exist: the nearest
// existing folder above it decides the volume.
QString driveOf(const QString& path);

// A drive list: the home folder first, then the mounted volumes. It starts
// on the drive of the current folder.
class DriveListBox : public Control {
 public:
  DriveListBox(Form& f, QString name, int index, Control* container);

  // The drives as listed (each a root folder ending in "/").
  const QStringList& items() const { return items_; }
  // The chosen drive.
  const QString& drive() const { return drive_; }
  // Chooses the drive of the given folder or drive text; runs onChange when
  // the choice changes. A drive that is not in the list is listed first.
  void setDrive(const QString& path);
  // Reads the drives anew; the chosen drive stays chosen.
  void refresh();

  // Where the mounted volumes come from (tests give a list of their own);
  // refresh() asks it again.
  using VolumeSource = std::function<QStringList()>;
  void setVolumeSource(VolumeSource source);
  // The mount points of the ready volumes, each ending in "/".
  static QStringList mountedVolumes();

  std::function<void()> onChange;

 private:
  VolumeSource source_;
  QStringList items_;
  QString drive_;
};

// A folder list: the folder that it has open (its path) and the folders in
// it, which the player opens with a double click; the first entry of the
// list leads up to the folder above. It starts on the current folder.
class DirListBox : public Control {
 public:
  DirListBox(Form& f, QString name, int index, Control* container);

  const QString& path() const { return path_; }
  // Opens a folder; false, with nothing changed, when it is not a folder
  // that exists.
  bool setPath(const QString& path);
  // The folders inside the path, without hidden ones, by name.
  const QStringList& folders() const { return folders_; }
  // The folder above the path; empty at the root.
  QString parentPath() const;
  // Opens the named folder of the list, or the one above ("..").
  bool open(const QString& folderName);
  // Reads the folders anew (after one was created or removed).
  void refresh();

 private:
  QString path_;
  QStringList folders_;
};

// A picture: an image file (or a resource of the program, ":/...") drawn at
// its own size from the top left corner, or stretched over the control.
class Image : public Control {
 public:
  Image(Form& f, QString name, int index, Control* container)
      : Control(f, ControlKind::Image, std::move(name), index, container) {
    setBackStyle(0);
  }
  const QString& picture() const { return picture_; }
  void setPicture(const QString& file);
  bool stretch() const { return stretch_; }
  void setStretch(bool s);

 private:
  QString picture_;
  bool stretch_ = false;
};

}  // namespace forms
