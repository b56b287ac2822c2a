#include "skin_controls/image_placement.h"

namespace skin {

using namespace platform;

namespace {

LONG Scale(LONG value, LONG numerator, LONG denominator) {
  return static_cast<LONG>(static_cast<double>(value) * numerator / denominator);
}

Box Place(SIZE image, Box box, Placement placement) {
  if (placement == Placement::Stretch) return box;
  if (placement != Placement::Fit) return {box.left, box.top, image.cx, image.cy};
  const auto [width, height] = FitSize(image, {box.width, box.height});
  return {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
}

}  // namespace

SIZE FitSize(SIZE image, SIZE box) {
  SIZE size = image;
  if (size.cx > box.cx) size = {box.cx, Scale(size.cy, box.cx, size.cx)};
  if (size.cy > box.cy) size = {Scale(size.cx, box.cy, size.cy), box.cy};
  return size;
}

void DrawPlaced(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, Box box,
                Placement placement) {
  const Gdiplus::RectF target = ToRectF(Place(ImageSize(image), box, placement));
  GdipDrawImageRect(graphics, image, target.X, target.Y, target.Width, target.Height);
}

}  // namespace skin
