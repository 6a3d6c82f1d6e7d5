// The update section PDFium appends to a source, read strictly and written
// again with a table of our own.
#include "frame/update_section.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace nv {
namespace {

// The source before the section: 1000 bytes, its last table at 400.
constexpr uint64_t kSourceSize = 1000;
// The /Prev 400 in the trailers below has to equal this value; a change here must be made there
// too.
constexpr uint64_t kPreviousTable = 400;
const std::string kFive = "5 0 obj\r\n<</Type/Page/Rotate 90>>\r\nendobj\r\n";
const std::string kSeven = "7 0 obj\r\n<</Length 2>>stream\r\nq\n\r\nendstream\r\nendobj\r\n";
// Built from the two strings above, so it has to stay below them: globals of one file are
// initialized in the order they stand. The sizes are 43 and 53 bytes, 96 together.
const std::string kObjects = kFive + kSeven;
const std::string kFileEnd = "\r\n%%EOF\r\n";

// The plain case: the source ends with a line end and no object has another generation. Tests
// change single fields of this to get their variant.
UpdateSeam Seam() {
  UpdateSeam seam;
  seam.offset = kSourceSize;
  seam.previous_table = kPreviousTable;
  return seam;
}

// A classic table entry is exactly 20 bytes, line end included: offset 1043 gives "0000001043
// 00000 n" and CR LF.
std::string Entry(uint64_t offset) {
  char text[32];
  std::snprintf(text, sizeof text, "%010llu 00000 n\r\n", static_cast<unsigned long long>(offset));
  return text;
}

// One five-byte row for /W[0 4 1]: no type field, the offset in four bytes with the highest first,
// then a generation of 0. Offset 1043 is 0x413 and gives 00 00 04 13 00.
std::string Row(uint64_t offset) {
  std::string row;
  for (int shift = 24; shift >= 0; shift -= 8) row += static_cast<char>(offset >> shift & 0xFF);
  return row + '\0';
}

// The leading line end belongs to this text, so the section builders add none after the trailer or
// endstream.
std::string StartXref(uint64_t offset) {
  return "\r\nstartxref\r\n" + std::to_string(offset) + kFileEnd;
}

// Offsets of objects 5 and 7 and of the table after them, for a section
// that begins `shift` bytes late.
uint64_t FiveAt(uint64_t shift = 0) { return kSourceSize + shift; }
// With no shift, object 7 is at 1000 + 43 = 1043 and the table at 1000 + 96 = 1096. Both follow
// the string sizes, so the objects can be edited without new numbers here.
uint64_t SevenAt(uint64_t shift = 0) { return FiveAt(shift) + kFive.size(); }
uint64_t TableAt(uint64_t shift = 0) { return FiveAt(shift) + kObjects.size(); }

// Objects 5 and 7 are not consecutive, so each gets a subsection of its own.
std::string ClassicSection(const std::string& trailer_inside) {
  return kObjects + "xref\r\n5 1\r\n" + Entry(FiveAt()) + "7 1\r\n" + Entry(SevenAt()) +
         "trailer\r\n<<" + trailer_inside + ">>" + StartXref(TableAt());
}

// The table as object 9, in the form the mending starts from: no /Type, no endobj, and no row for
// object 9 itself. /Length 10 is the two rows of five bytes.
std::string StreamSection(const std::string& trailer_inside) {
  return kObjects + "9 0 obj <<" + trailer_inside + "/W[0 4 1]/Index[5 1 7 1 ]/Length 10>>stream\r\n" +
         Row(FiveAt()) + Row(SevenAt()) + "\r\nendstream" + StartXref(TableAt());
}

// /Size 10 is one more than the highest object number, the 9 of the stream, so it needs no mending
// in either form.
const std::string kTrailer = "/Info 2 0 R /Root 1 0 R /Size 10/Prev 400/ID[<AA><BB>]";

TEST(UpdateSection, AClassicTableIsWrittenWithTheSameEntries) {
  const std::string section = ClassicSection(kTrailer);
  EXPECT_EQ(MendedUpdateSection(section, Seam()), section);
}

TEST(UpdateSection, TheObjectZeroEntryPdfiumAddsBeforeObjectOneIsLeftOut) {
  const std::string one = "1 0 obj\r\n<</Type/Catalog>>\r\nendobj\r\n";
  const std::string section = one + "xref\r\n0 2\r\n0000000000 65535 f\r\n" + Entry(kSourceSize) +
                              "trailer\r\n<</Size 2/Prev 400>>" +
                              StartXref(kSourceSize + one.size());
  // The subsection "0 2" becomes "1 1". The startxref offset stays, because the table shrinks only
  // after its own start.
  EXPECT_EQ(MendedUpdateSection(section, Seam()),
            one + "xref\r\n1 1\r\n" + Entry(kSourceSize) + "trailer\r\n<</Size 2/Prev 400>>" +
                StartXref(kSourceSize + one.size()));
}

TEST(UpdateSection, AStreamGetsItsTypeItsOwnEntryAndEndobj) {
  // The added row holds the stream's own offset, TableAt(), so /Index gains "9 1" and /Length
  // grows from 10 to 15.
  EXPECT_EQ(MendedUpdateSection(StreamSection(kTrailer), Seam()),
            kObjects + "9 0 obj\r\n<</Type/XRef" + kTrailer +
                "/W[0 4 1]/Index[5 1 7 1 9 1 ]/Length 15>>stream\r\n" + Row(FiveAt()) +
                Row(SevenAt()) + Row(TableAt()) + "\r\nendstream\r\nendobj" +
                StartXref(TableAt()));
}

TEST(UpdateSection, ASourceWithoutAFinalLineEndGetsOneAndTheOffsetsMove) {
  UpdateSeam seam = Seam();
  seam.needs_line_end = true;
  // The section comes in with offsets counted from 1000. The result begins with CR LF, so both
  // entries and the startxref move by 2: 1002, 1045 and 1098.
  EXPECT_EQ(MendedUpdateSection(ClassicSection(kTrailer), seam),
            "\r\n" + kObjects + "xref\r\n5 1\r\n" + Entry(FiveAt(2)) + "7 1\r\n" +
                Entry(SevenAt(2)) + "trailer\r\n<<" + kTrailer + ">>" + StartXref(TableAt(2)));
}

// Both rows must end in the same dictionary: /Size 6 rises to 10 to cover object 9, and a missing
// /Prev is filled in from the seam.
TEST(UpdateSection, SizeAndPrevAreMended) {
  const std::string mended = "/Root 1 0 R /Size 10/Prev 400";
  struct Case {
    const char* name;
    std::string written;
  } cases[] = {
      {"a size below the stream's own number", "/Root 1 0 R /Size 6/Prev 400"},
      {"no /Prev", "/Root 1 0 R /Size 10"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const auto result = MendedUpdateSection(StreamSection(row.written), Seam());
    // Ends the test on a refusal, since the next line reads through the result.
    ASSERT_TRUE(result);
    EXPECT_NE(result->find("<</Type/XRef" + mended + "/W[0 4 1]"), std::string::npos) << *result;
  }
}

// Each row departs from an accepted section in one respect, with the other offsets kept right for
// its bytes, so that the refusal comes from the point it names.
TEST(UpdateSection, WhatIsNotExactlyPdfiumsSectionIsRefused) {
  UpdateSeam other_generation = Seam();
  other_generation.other_generations = {7};
  UpdateSeam far = Seam();
  // The objects take 96 of the 100 bytes left below 2 GiB, so the table begins 4 bytes under that
  // limit and runs across it.
  far.offset = (uint64_t{1} << 31) - 100;
  UpdateSeam no_previous = Seam();
  no_previous.previous_table = 0;
  const std::string good = ClassicSection(kTrailer);
  // Where a row changes the length of the objects, its offsets follow. Without "endobj" the first
  // object is 6 bytes shorter, as its line end stays, so object 7 and the table are both given 6
  // lower. The row that begins with CR LF uses offsets 2 higher for the same reason.
  struct Case {
    const char* name;
    std::string section;
    UpdateSeam seam;
  } cases[] = {
      {"another /Prev than the source's table",
       ClassicSection("/Root 1 0 R /Size 10/Prev 401"), Seam()},
      {"the source's table unknown", good, no_previous},
      {"an object the source holds under another generation", good, other_generation},
      {"offsets past 2 GiB",
       kObjects + "xref\r\n5 1\r\n" + Entry(far.offset) + "7 1\r\n" +
           Entry(far.offset + kFive.size()) + "trailer\r\n<<" + kTrailer + ">>" +
           StartXref(far.offset + kObjects.size()),
       far},
      {"bytes after %%EOF", good + "\n", Seam()},
      {"no startxref", kObjects + kFileEnd, Seam()},
      {"a table before the section", kObjects + "xref\r\n" + StartXref(kSourceSize - 1), Seam()},
      {"the section does not begin with an object",
       "\r\n" + kObjects + "xref\r\n5 1\r\n" + Entry(FiveAt(2)) + "7 1\r\n" + Entry(SevenAt(2)) +
           "trailer\r\n<<" + kTrailer + ">>" + StartXref(TableAt(2)),
       Seam()},
      {"an object not where the table says",
       kObjects + "xref\r\n5 1\r\n" + Entry(FiveAt()) + "7 1\r\n" + Entry(SevenAt() + 1) +
           "trailer\r\n<<" + kTrailer + ">>" + StartXref(TableAt()),
       Seam()},
      {"an object without endobj",
       kFive.substr(0, kFive.size() - 8) + "\r\n" + kSeven + "xref\r\n5 1\r\n" + Entry(FiveAt()) +
           "7 1\r\n" + Entry(SevenAt() - 6) + "trailer\r\n<<" + kTrailer + ">>" +
           StartXref(TableAt() - 6),
       Seam()},
      {"a free entry", kObjects + "xref\r\n5 1\r\n" + Entry(FiveAt()) + "7 1\r\n" +
                           "0000000000 00001 f\r\ntrailer\r\n<<" + kTrailer + ">>" +
                           StartXref(TableAt()),
       Seam()},
      {"a trailer without /Size", ClassicSection("/Root 1 0 R /Prev 400"), Seam()},
      {"stream rows shorter than the index",
       kObjects + "9 0 obj <<" + kTrailer + "/W[0 4 1]/Index[5 1 7 1 ]/Length 5>>stream\r\n" +
           Row(FiveAt()) + "\r\nendstream" + StartXref(TableAt()),
       Seam()},
      {"a stream row of generation 1",
       kObjects + "9 0 obj <<" + kTrailer + "/W[0 4 1]/Index[5 1 7 1 ]/Length 10>>stream\r\n" +
           Row(FiveAt()) + Row(SevenAt()).substr(0, 4) + '\1' + "\r\nendstream" +
           StartXref(TableAt()),
       Seam()},
      {"a stream in another layout",
       kObjects + "9 0 obj <<" + kTrailer + "/W[1 4 1]/Index[5 1 7 1 ]/Length 10>>stream\r\n" +
           Row(FiveAt()) + Row(SevenAt()) + "\r\nendstream" + StartXref(TableAt()),
       Seam()},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A refusal is nullopt, not an empty or unmended section, so a caller can tell that there is
    // nothing to write.
    EXPECT_EQ(MendedUpdateSection(row.section, row.seam), std::nullopt);
  }
}

}  // namespace
}  // namespace nv
