// The Qt program's side of the test-bed core: the core's UTF-8 texts, sizes,
// rectangles and messages as Qt's types, and back.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "common/message_sink.h"
#include "core/geometry.h"
#include "core/message.h"

namespace vexbed {

inline QString FromCore(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ToCore(const QString& text) { return text.toStdString(); }

inline QSize FromCore(core::Size size) { return {size.width, size.height}; }
inline QRect FromCore(core::Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline core::Size ToCore(QSize size) { return {size.width(), size.height()}; }
inline core::Rect ToCore(QRect rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

inline Message FromCore(const core::Message& message) {
  return {FromCore(message.caption), FromCore(message.text)};
}
Messages FromCore(const core::Messages& messages);

}  // namespace vexbed
