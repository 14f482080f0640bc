/*
 * Holds the state of a drive list, a folder list and a picture, and reports a change only when a
 * stored value really differs. Folders are turned into drives by driveOf(), and the drive list
 * keeps its chosen drive among its items even when the volume source no longer names it. The two
 * lists do not know each other: a handler in onChange has to carry a new drive over to a folder
 * list.
 */
#include "platform/forms/file_controls.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace forms {

using paths::withSlash;

QString driveOf(const QString& path) {
  const QString clean = QDir::cleanPath(QDir(path).absolutePath());
  // The home test compares with the slash included: for home "/home/pat", "/home/pat/docs" gives
  // "/home/pat/", but "/home/patty" goes on to the volume lookup.
  const QString home = QDir::cleanPath(QDir::homePath());
  // A home folder at the root would swallow every volume.
  if (home != QStringLiteral("/") && (clean == home || clean.startsWith(withSlash(home)))) return withSlash(home);
  // A folder still to be made lies on the volume of the nearest one that exists.
  QString existing = clean;
  while (!QFileInfo(existing).isDir() && existing != QStringLiteral("/")) existing = QFileInfo(existing).path();
  const QStorageInfo volume(existing);
  return volume.isValid() ? withSlash(volume.rootPath()) : QStringLiteral("/");
}

DriveListBox::DriveListBox(Form& f, QString name, int index, Control* container)
    : Control(f, ControlKind::DriveListBox, std::move(name), index, container), source_(&mountedVolumes) {
  // It starts on the drive of the current folder, as the folder list starts there.
  drive_ = driveOf(QDir::currentPath());
  refresh();
}

QStringList DriveListBox::mountedVolumes() {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) roots << withSlash(v.rootPath());
  // A fixed order keeps refresh() from reporting a change when only the mount order differs.
  roots.sort();
  roots.removeDuplicates();
  return roots;
}

void DriveListBox::setVolumeSource(VolumeSource source) {
  source_ = std::move(source);
  refresh();
}

void DriveListBox::refresh() {
  QStringList items{withSlash(QDir::cleanPath(QDir::homePath()))};
  for (const QString& v : source_ ? source_() : QStringList())
    if (!items.contains(v)) items << v;
  if (!drive_.isEmpty() && !items.contains(drive_)) items.prepend(drive_);
  if (items == items_) return;
  items_ = items;
  changed(Property::Items);
}

void DriveListBox::setDrive(const QString& path) {
  // A drive of the list stands for itself; any other text for the drive it lies on.
  const QString d = items_.contains(path) ? path : driveOf(path);
  if (!items_.contains(d)) {
    items_.prepend(d);
    changed(Property::Items);
  }
  // Choosing the same drive again ends here, so a handler that sets it once more from onChange
  // does not loop.
  if (d == drive_) return;
  drive_ = d;
  changed(Property::Text);
  if (onChange) onChange();
}

DirListBox::DirListBox(Form& f, QString name, int index, Control* container)
    : Control(f, ControlKind::DirListBox, std::move(name), index, container) {
  path_ = QDir::cleanPath(QDir::currentPath());
  refresh();
}

bool DirListBox::setPath(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (!info.isDir() || !info.isReadable()) return false;
  const QString clean = QDir::cleanPath(info.absoluteFilePath());
  if (clean == path_) return true;
  path_ = clean;
  changed(Property::Text);
  // Must follow the new path_, which refresh() reads; while Text is reported, folders() still
  // gives the old folder's list.
  refresh();
  return true;
}

QString DirListBox::parentPath() const {
  if (path_ == QStringLiteral("/")) return QString();
  // Relies on path_ having no trailing slash: "/home/pat" gives "/home", while "/home/pat/" would
  // give "/home/pat".
  return QFileInfo(path_).path();
}

bool DirListBox::open(const QString& folderName) {
  if (folderName == QStringLiteral("..")) {
    const QString up = parentPath();
    return !up.isEmpty() && setPath(up);
  }
  if (folderName.isEmpty() || folderName.contains(QLatin1Char('/')) || !folders_.contains(folderName)) return false;
  return setPath(withSlash(path_) + folderName);
}

void DirListBox::refresh() {
  QDir dir(path_);
  QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  // Moving between two empty folders reports Text but not Items.
  if (folders == folders_) return;
  folders_ = folders;
  changed(Property::Items);
}

void Image::setPicture(const QString& file) {
  // Compares names only, so a file rewritten under the same name is not reported.
  if (file == picture_) return;
  picture_ = file;
  changed(Property::Value);
}

void Image::setStretch(bool s) {
  if (s == stretch_) return;
  stretch_ = s;
  changed(Property::Style);
}

}  // namespace forms
