#include "3-services/parser/link_grammar_library.h"

#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#if TRN_WITH_LINKGRAMMAR

namespace {

// The absolute path of the C library this test runs with: a library that
// opens but holds none of the parser's functions. (A function no sanitizer
// intercepts, so its address lies in the library itself.)
std::string CLibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

TEST(LinkGrammarLibrary, RefusesWhatCannotServeAsTheParserAndSaysWhy) {
  const std::string libc = CLibraryPath();
  ASSERT_FALSE(libc.empty());
  ASSERT_EQ(libc.front(), '/');
  const struct {
    std::string path, said;
  } cases[] = {
      // A bare name would be searched for along the loader's paths.
      {"liblink-grammar.so.5", "is not absolute"},
      {"", "is not absolute"},
      {"/nonexistent/liblink-grammar.so.5", "cannot open /nonexistent/liblink-grammar.so.5"},
      {libc, "has no function lg_error_set_handler"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(OpenLinkGrammarLibrary(c.path, &error), nullptr) << c.path;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.path << ": " << error;
  }
}

TEST(LinkGrammarLibrary, TheInstalledLibraryHasEveryEntryPoint) {
  if (::access(InstalledLinkGrammarLibraryPath(), R_OK) != 0) GTEST_SKIP() << "no installed parser library";
  const LinkGrammarLibrary* lg = InstalledLinkGrammarLibrary();
  ASSERT_NE(lg, nullptr);
  EXPECT_EQ(InstalledLinkGrammarLibrary(), lg);  // opened once
  EXPECT_NE(lg->dictionary_create_lang, nullptr);
  EXPECT_NE(lg->sentence_parse, nullptr);
  EXPECT_NE(lg->linkage_free_constituent_tree_str, nullptr);
}

}  // namespace

#endif
