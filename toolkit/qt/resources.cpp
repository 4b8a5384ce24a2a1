// Implements the embedded resources for Qt: a program embeds its layouts and
// its icon with qt_add_resources under ":/pyrolune/" (cmake/qt-resources.cmake),
// the layouts by class name ("TFORM1"), the icon as "MAINICON".

#include <QFile>
#include <QIcon>
#include <QPixmap>

#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

QString ResourcePath(const std::string& name) {
  return QStringLiteral(":/pyrolune/") + ToQString(name);
}

}  // namespace

std::optional<std::string> ReadResource(const std::string& name) {
  QFile file(ResourcePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QIcon ApplicationIcon() {
  const QString path = ResourcePath("MAINICON");
  // Naming the format spares Qt probing every image reader at start-up.
  return QFile::exists(path) ? QIcon(QPixmap(path, "PNG")) : QIcon();
}

}  // namespace tk::qt
