#include "skin_controls/skin_image.h"

#include "skin_controls/memory_stream.h"
#include "skin_controls/skin_module.h"

namespace skin {

using namespace platform;

SkinImage ImageFromBytes(Bytes bytes) {
  MemoryStream memory;
  IStream* stream = memory.Open(bytes, true);
  if (!stream) return nullptr;

  SkinImage image = nullptr;
  if (GdipLoadImageFromStream(stream, &image) != Gdiplus::Ok) {
    stream->Release();
    return nullptr;
  }
  // GDI+ goes on reading the stream for as long as the image lives.
  memory.ForgetBlock();
  GdipImageSelectActiveFrame(image, frameDimensionTimeGuid ? &*frameDimensionTimeGuid : nullptr, 0);
  return image;
}

SIZE ImageSize(Gdiplus::GpImage* image) {
  Gdiplus::SizeF size;
  GdipGetImageDimension(image, &size.Width, &size.Height);
  return {static_cast<LONG>(size.Width), static_cast<LONG>(size.Height)};
}

}  // namespace skin
