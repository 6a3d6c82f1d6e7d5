/*
 * Turns one decoded frame into a job page by way of an in-memory PNG, touching the job only once
 * encoding has succeeded.
 */
#include "imagejobs/decoded_frame_page.h"

#include "imagejobs/encode_frame_png.h"
#include "imagejobs/png_stream_page.h"
#include "imaging/png_encoder.h"

namespace nv {

ResultCode AddDecodedFramePage(ImageJob& job, imaging::PixelSource& frame) {
  imaging::PngEncoder encoder;
  if (!encoder.Available()) return NV_JOB_WRITE_FAILED;
  if (!EncodeFrameAsPng(frame, frame.width(), frame.height(), encoder)) return NV_JOB_IMAGE_REFUSED;
  return AddPngStreamPage(job, encoder.bytes(), frame.width(), frame.height());
}

}  // namespace nv
