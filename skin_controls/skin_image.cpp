#include "skin_controls/skin_image.h"

#include <string_view>

#include "skin_controls/memory_stream.h"
#include "skin_controls/skin_module.h"

namespace skin {

using namespace platform;

namespace {

// GDI+ would take such a file, and draw as much of it as there is.
bool IsTruncatedPng(Bytes bytes) {
  const std::string_view file{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  return file.starts_with("\x89PNG") &&
         file.rfind("IEND\xAE\x42\x60\x82") == std::string_view::npos;
}

UniqueImage Decode(IStream* stream) {
  Gdiplus::GpImage* loaded = nullptr;
  if (GdipLoadImageFromStream(stream, &loaded) != Gdiplus::Ok) return {};
  UniqueImage image{loaded};
  // Loading has read only the header.
  if (GdipImageForceValidation(image) != Gdiplus::Ok) return {};
  return image;
}

}  // namespace

SkinImage ImageFromBytes(Bytes bytes) {
  if (IsTruncatedPng(bytes)) return nullptr;
  MemoryStream memory;
  IStream* stream = memory.Open(bytes, true);
  if (!stream) return nullptr;

  SkinImage image = Decode(stream).Detach();
  if (!image) {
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
