// COM for the imaging component: entered and left per object on the
// caller's thread, one factory per call, references released by owners.
#pragma once

#include <objbase.h>
#include <wincodec.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/win32/com_apartment.h"

namespace nv::imaging::wic {

// One reference to a COM object.
template <class T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~ComRef() {
    if (object_ != nullptr) object_->Release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T** out() { return &object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// CLSID_WICImagingFactory2, in process; empty when COM cannot give it.
inline ComRef<IWICImagingFactory> CreateImagingFactory() {
  ComRef<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())))) {
    return {};
  }
  return factory;
}

// The COM session of one imaging operation: the apartment, then the factory,
// released in the reverse order.
struct ImagingSession {
  // The multithreaded apartment, or the thread's own.
  platform::ComApartment apartment{COINIT_MULTITHREADED};
  ComRef<IWICImagingFactory> factory = apartment.usable() ? CreateImagingFactory()
                                                          : ComRef<IWICImagingFactory>();
  explicit operator bool() const { return static_cast<bool>(factory); }
};

// The bytes a stream on global memory holds.
bool CopyStreamBytes(IStream* stream, std::vector<uint8_t>& bytes);

}  // namespace nv::imaging::wic
