#include "ui/qt/pdf_compression.h"

#include <zlib.h>

namespace {

// The level asked for on this thread; 0 while no scope lives on it.
thread_local int scopedLevel = 0;

}  // namespace

namespace ui::qt {

FastPdfCompression::FastPdfCompression() : previous_(scopedLevel) {
  scopedLevel = kFastPdfLevel;
}

FastPdfCompression::~FastPdfCompression() {
  scopedLevel = previous_;
}

}  // namespace ui::qt

// This definition stands in for zlib's own in the whole program: the dynamic linker binds Qt's
// calls to the program's definition before the library's. It does what zlib's does (deflateInit2
// with the default window, memory level and strategy), at the level asked for, or at the scope's
// level while a FastPdfCompression lives on the calling thread.
extern "C" int deflateInit_(z_streamp strm, int level, const char* version, int stream_size) {
  constexpr int kDefaultMemoryLevel = 8;
  return deflateInit2_(strm, scopedLevel != 0 ? scopedLevel : level, Z_DEFLATED, MAX_WBITS,
                       kDefaultMemoryLevel, Z_DEFAULT_STRATEGY, version, stream_size);
}
