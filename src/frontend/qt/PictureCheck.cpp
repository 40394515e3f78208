/*
 * Tests a chosen file in order: it must exist, be no larger than LargestPictureBytes, and decode;
 * the first failure's message is returned, empty when all pass.
 */
#include "frontend/qt/PictureCheck.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace qt {

std::string PictureProblem(const std::string& file) {
  QString path = QString::fromStdString(file);
  QFileInfo info(path);
  if (!info.isFile()) return "找不到这个文件，请重新选一张图片。";
  if (info.size() > LargestPictureBytes) {
    return "这张图片太大了（超过 20 MB），请换一张小一点的图片。";
  }
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (reader.read().isNull()) {
    return "这个文件不是能打开的图片，请换一张 PNG、JPEG 或 GIF 图片。";
  }
  return {};
}

}  // namespace qt
