// Turns the window icon's PNG into the raw pixels the Qt back end embeds
// (toolkit/qt/resources.cpp), so that the program decodes no image while it
// starts: the width and the height as 32-bit numbers of this machine's byte
// order, then the rows in QImage's ARGB32_Premultiplied, the format in which
// a pixmap keeps an image with transparency, so none is converted either.
//
// Usage: iconpixels PNG OUTPUT

#include <cstdint>
#include <cstdio>

#include <QFile>
#include <QImage>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: iconpixels PNG OUTPUT\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "PNG")
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    std::fprintf(stderr, "iconpixels: cannot read %s as a PNG image\n", argv[1]);
    return 1;
  }
  QFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[2]);
    return 1;
  }
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                 static_cast<std::uint32_t>(image.height())};
  output.write(reinterpret_cast<const char*>(size), sizeof size);
  for (int y = 0; y < image.height(); ++y) {
    output.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  }
  return output.flush() && output.error() == QFileDevice::NoError ? 0 : 1;
}
