// The cross-reference table joined into one subsection from object 0.
#include "frame/cross_reference.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace {

// The same tail closes the input and the expected text, so a match also shows that the trailer and
// the startxref number are carried over unchanged.
constexpr std::string_view kTail = "trailer\r\n<</Root 1 0 R /Size 6>>\r\nstartxref\r\n99\r\n%%EOF\r\n";

// The text is 18 characters, which the line end brings to the fixed 20 bytes of a table entry.
std::string Entry(const char* text) { return std::string(text) + "\r\n"; }

std::string Table(const std::string& subsections) {
  return "xref\r\n" + subsections + std::string(kTail);
}

TEST(CrossReference, GapsBecomeFreeEntriesLinkedFromObjectZero) {
  const std::string gapped = Table("0 2\r\n" + Entry("0000000000 65535 f") +
                                   Entry("0000000017 00000 n") + "3 1\r\n" +
                                   Entry("0000000100 00000 n") + "5 1\r\n" +
                                   Entry("0000000200 00000 n"));
  // Objects 2 and 4 were missing. In a free entry the first number is the next free object, so the
  // list runs 0, 2, 4 and back to 0.
  const std::string joined = Table("0 6\r\n" + Entry("0000000002 65535 f") +
                                   Entry("0000000017 00000 n") + Entry("0000000004 65535 f") +
                                   Entry("0000000100 00000 n") + Entry("0000000000 65535 f") +
                                   Entry("0000000200 00000 n"));
  EXPECT_EQ(JoinedCrossReference(gapped), joined);
  EXPECT_EQ(JoinedCrossReference(joined), std::nullopt) << "already one subsection";
}

TEST(CrossReference, FreeEntriesOfTheTableJoinTheList) {
  const std::string gapped = Table("0 3\r\n" + Entry("0000000000 65535 f") +
                                   Entry("0000000000 00001 f") + Entry("0000000030 00000 n") +
                                   "4 1\r\n" + Entry("0000000040 00000 n"));
  // Object 1 was free already and object 3 is the gap, so the list runs 0, 1, 3 and back to 0.
  // Object 1 keeps its generation 00001, while the filler entry gets 65535.
  const std::string joined = Table("0 5\r\n" + Entry("0000000001 65535 f") +
                                   Entry("0000000003 00001 f") + Entry("0000000030 00000 n") +
                                   Entry("0000000000 65535 f") + Entry("0000000040 00000 n"));
  EXPECT_EQ(JoinedCrossReference(gapped), joined);
}

// What is not a table in the form PDFium writes is left as it was.
TEST(CrossReference, OtherFormsAreKept) {
  const std::string zero = Entry("0000000000 65535 f");
  const std::string used = Entry("0000000017 00000 n");
  // Two rows guard against trusting the numbers in a header: a count of 9 with one entry behind it
  // would read into the trailer, and object 9000000 would need 8999999 filler entries of 20 bytes,
  // about 180 MB.
  const struct {
    const char* name;
    std::string file_end;
  } cases[] = {
      {"no keyword", "trailer\r\n<<>>\r\n"},
      {"no trailer", "xref\r\n0 1\r\n" + zero + "2 1\r\n" + used},
      {"bare line feeds", "xref\n0 1\n0000000000 65535 f \n2 1\n0000000017 00000 n \ntrailer\n"},
      {"entry too short", Table("0 1\r\n" + zero + "2 1\r\n0000000017 0000 n\r\n")},
      {"unknown entry type", Table("0 1\r\n" + zero + "2 1\r\n0000000017 00000 x\r\n")},
      {"count past the end", Table("0 1\r\n" + zero + "2 9\r\n" + used)},
      {"object listed twice", Table("0 2\r\n" + zero + used + "1 1\r\n" + used)},
      {"no object 0", Table("1 1\r\n" + used + "3 1\r\n" + used)},
      {"object 0 in use", Table("0 1\r\n" + used + "2 1\r\n" + used)},
      {"header without count", Table("0 1\r\n" + zero + "2\r\n" + used)},
      {"a far object number", Table("0 1\r\n" + zero + "9000000 1\r\n" + used)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The same answer as for a table that is already one subsection: there is nothing to replace.
    EXPECT_EQ(JoinedCrossReference(row.file_end), std::nullopt);
  }
}

}  // namespace
}  // namespace nv
