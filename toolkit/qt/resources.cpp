// Implements the embedded resources for Qt: a program embeds its layouts and
// its icon with qt_add_resources under ":/pyrolune/" (cmake/qt-resources.cmake),
// the layouts by class name ("TFORM1"), the icon as "MAINICON".

#include <cstdint>
#include <cstring>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

QString ResourcePath(const std::string& name) {
  return QStringLiteral(":/pyrolune/") + ToQString(name);
}

// The icon's pixels as tools/iconpixels wrote them: width and height, then
// the rows in ARGB32_Premultiplied; a null image when they do not fit. The
// image reads `bytes` in place.
QImage IconImage(const QByteArray& bytes) {
  std::uint32_t size[2] = {};
  if (bytes.size() < static_cast<qsizetype>(sizeof size)) {
    return {};
  }
  std::memcpy(size, bytes.constData(), sizeof size);
  const qsizetype rowBytes = qsizetype{size[0]} * 4;
  if (size[0] == 0 || size[1] == 0 ||
      bytes.size() != static_cast<qsizetype>(sizeof size) + rowBytes * size[1]) {
    return {};
  }
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + sizeof size;
  return QImage(pixels, static_cast<int>(size[0]), static_cast<int>(size[1]), rowBytes,
                QImage::Format_ARGB32_Premultiplied);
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
  // Decoded while building: decoding the PNG here was the largest single cost
  // of starting over a plain Qt window.
  const QResource resource(ResourcePath("MAINICON"));
  if (!resource.isValid()) {
    return {};
  }
  // Embedded uncompressed, the pixels are the program's own read-only pages
  // and the pixmap shares them; a decompressed copy dies here, so the image
  // takes a copy of its own.
  const QByteArray bytes = resource.uncompressedData();
  const QImage pixels = IconImage(bytes);
  const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
  return pixels.isNull() ? QIcon() : QIcon(QPixmap::fromImage(inPlace ? pixels : pixels.copy()));
}

}  // namespace tk::qt
