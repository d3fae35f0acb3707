// Paints the program's artwork and writes it as PNG files into the folder given
// on the command line (resources/images of the source tree).

#include "app_icon.h"
#include "banner.h"
#include "model_catalogue.h"
#include "model_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

// Reports a failed write on standard error and returns false, so the caller can go on writing the
// other files.
bool Save(const QImage& image, const QDir& folder, const QString& fileName) {
  const QString path = folder.filePath(fileName);
  if (image.save(path, "PNG")) {
    return true;
  }
  QTextStream(stderr) << "cannot write " << path << "\n";
  return false;
}

// Every size is attempted even after a failure; each file is named stem_size, for example
// "icon_102_16.png".
bool SaveIconSizes(const QDir& folder, const QString& stem, std::initializer_list<int> sizes) {
  bool saved = true;
  for (int size : sizes) {
    saved &= Save(RenderAppIcon(size), folder, QString("%1_%2.png").arg(stem).arg(size));
  }
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The GUI application object is created before any painting, which the banner's text drawing
  // relies on.
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) {
    QTextStream(stderr) << "usage: trailcam-artwork OUTPUT_FOLDER\n";
    // Exit code 2 for bad usage, 1 when some file could not be written.
    return 2;
  }
  const QDir folder(arguments.at(1));
  if (!folder.exists()) {
    QTextStream(stderr) << "no such folder: " << folder.path() << "\n";
    return 2;
  }

  // The banner and the model pictures are written as 24-bit RGB without alpha, while the icons
  // keep their transparency.
  bool saved = Save(RenderBanner().convertToFormat(QImage::Format_RGB888), folder, "bitmap_101.png");
  for (const ModelArt& model : ModelArtCatalogue()) {
    const QString fileName = QString("bitmap_%1.png").arg(model.pictureId);
    saved &= Save(RenderModelPicture(model).convertToFormat(QImage::Format_RGB888), folder, fileName);
  }
  saved &= SaveIconSizes(folder, "icon_102", {16, 24, 32});
  saved &= SaveIconSizes(folder, "icon_103", {16, 24, 32, 48});
  // One larger copy of the icon under the program's own name.
  saved &= Save(RenderAppIcon(128), folder, "trailcam-setup.png");
  return saved ? 0 : 1;
}
