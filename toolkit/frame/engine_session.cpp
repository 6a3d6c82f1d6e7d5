/*
 * Brackets PDFium work: a session takes the process-wide lock, then starts the library and
 * installs the font handler, and its end undoes this in reverse.
 */
#include "frame/engine_session.h"

#include "platform/system_fonts.h"
#include "frame/test_hooks.h"

namespace nv {
namespace {

// constinit rules out dynamic initialisation, so static initialisers elsewhere can already use the
// lock.
constinit platform::ProcessLock engine_lock;

}  // namespace

platform::ProcessLock& EngineLock() { return engine_lock; }

EngineSession::InitialisedLibrary::InitialisedLibrary() {
  FPDF_InitLibrary();
  // PDFium would scan the font folders again after every start.
  fonts::InstallSystemFontHandler();
}
EngineSession::InitialisedLibrary::~InitialisedLibrary() { FPDF_DestroyLibrary(); }

EngineSession::EngineSession() : lock_(engine_lock) { hooks::Run(hooks::Point::kSessionBegun); }

ScopedDocument EngineSession::LoadDocument(const std::string& utf8_path) const {
  return ScopedDocument(FPDF_LoadDocument(utf8_path.c_str(), nullptr));
}

}  // namespace nv
