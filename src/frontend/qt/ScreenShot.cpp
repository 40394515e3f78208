/*
 * Builds a screenshot by painting each visible, non-minimized form window onto a black image the
 * size of the primary screen, in the order FormWindows gives, with a drawn frame and caption for
 * bordered forms and the window's own grab for its client area.
 */
#include "frontend/qt/ScreenShot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "frontend/qt/Fonts.h"
#include "frontend/qt/FormPeer.h"

namespace qt {
namespace {

void DrawFrame(QPainter& painter, const platform::Form& form, const QRect& client) {
  QRect outer = OuterRect(form);
  // The frame is the outer rectangle minus the client area; clipping to it keeps the fill and
  // caption off the client, which the grab paints afterwards.
  QRegion frame = QRegion(outer).subtracted(QRegion(client));
  painter.save();
  painter.setClipRegion(frame);
  painter.fillRect(outer, QColor(0x3c, 0x6e, 0xb4));
  painter.setPen(Qt::white);
  QFont font = FontOf({"微软雅黑", 10, 0xFFFFFF, false});
  painter.setFont(font);
  QRect caption(outer.left() + 8, outer.top(), outer.width() - 16, client.top() - outer.top());
  painter.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(form.Caption()));
  painter.restore();
}

}  // namespace

QImage ScreenShot() {
  // Movies on show are made now, so their widgets exist before the windows are grabbed.
  RealizeShownMovies();
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  for (FormWindow* window : FormWindows()) {
    if (!window->isVisible() || window->isMinimized()) continue;
    const platform::Form& form = *window->Form();
    QRect client = window->geometry();
    if (!client.intersects(area) && !OuterRect(form).intersects(area)) continue;
    painter.setOpacity(window->windowOpacity());
    if (form.GetBorderStyle() != platform::BorderStyle::None) DrawFrame(painter, form, client);
    painter.drawPixmap(client.topLeft(), window->grab());
  }
  return image;
}

bool SaveScreenShot(const QString& file) {
  return ScreenShot().save(file, "PNG");
}

}  // namespace qt
