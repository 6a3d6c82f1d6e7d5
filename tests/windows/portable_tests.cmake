# The part of the main suite that runs on both builds: everything that needs
# no Linux-only means as a whole (rows that do are skipped where they stand,
# support/linux_only.h); on Windows the command-line suites run nolvane.exe.
# Left out: the README's commands (a shell session), the make-pdf tool
# (Linux only), the POSIX platform layer's own rules (output paths, the
# locale's code set, the font list), the real documents (Debian's
# documentation packages), the Linux build's own BMP decoder and PNG
# pass-through (Windows decodes through its imaging component and passes no
# PNG through), and the printing tests.
set(NOLVANE_PORTABLE_TESTS
  frame/call_frame frame/decimal frame/output_files frame/text_arguments
  assembly/document_checks assembly/merge assembly/page_list assembly/rotate
  assembly/save_pages assembly/split
  render/bookmarks render/extract_command render/jpeg_export render/metadata
  render/page_render render/page_text render/print_fit render/reading_failures
  render/text_search
  imagejobs/image_pdf_writer imagejobs/job_lifecycle imagejobs/jpeg_frame_header
  imagejobs/page_digests imagejobs/png_stream_page imagejobs/ycbcr_tiff
  system/cli system/cmd_assembly system/cmd_images system/cmd_reading system/cmd_render
  system/damaged_inputs system/stress)
list(TRANSFORM NOLVANE_PORTABLE_TESTS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tests/\\1_test.cpp")
# The test bed's core, which both test beds' front ends use.
file(GLOB VEXBED_CORE_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/testbed/core/*.cpp)
list(APPEND NOLVANE_PORTABLE_TESTS ${VEXBED_CORE_TEST_SOURCES})
