// COM on the calling thread for one operation: entered in the apartment the
// operation asks for, or used as the thread has it when it lives in another
// apartment already (RPC_E_CHANGED_MODE); left only when entered here.
#pragma once

#include <objbase.h>

namespace nv::platform {

class ComApartment {
 public:
  explicit ComApartment(DWORD model) : result_(CoInitializeEx(nullptr, model)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  HRESULT result_;
};

}  // namespace nv::platform
