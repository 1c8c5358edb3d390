#include "2-foundation/find_from_first_character.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

struct FindCase {
  const char* data;
  const char* prefix;
  size_t from;
};

// Edges: at the start and the very end, a prefix cut off by the end, an
// empty prefix or text, a start past the end, a near miss before the match.
TEST(FindFromFirstCharacter, AnswersAsFindDoesAtTheEdges) {
  const FindCase cases[] = {
      {"\nabc\nabd", "\nabd", 0}, {"\nabc\nabd", "\nabc", 0}, {"\nabc\nabd", "\nabc", 1},
      {"\nab", "\nabc", 0},       {"\nabc", "\nabc", 0},      {"\nabc", "\nabc", 4},
      {"", "\na", 0},             {"abc", "", 2},             {"abc", "", 3},
      {"abc", "", 4},             {"\na\na", "\na", 5},       {"\na\na", "\na", 6},
      {"\nab\nab\nab", "\nab", 4},
  };
  for (const FindCase& c : cases) {
    const std::string_view data(c.data), prefix(c.prefix);
    EXPECT_EQ(FindFromFirstCharacter(data, prefix, c.from), data.find(prefix, c.from))
        << "'" << c.data << "' '" << c.prefix << "' from " << c.from;
  }
}

// Texts of line breaks and two letters, with prefixes of one to five
// characters (most starting with a line break): every start agrees with find.
TEST(FindFromFirstCharacter, AgreesWithFindOnRandomLines) {
  std::mt19937 random(70);
  const char alphabet[] = {'\n', 'a', 'b', 'a'};
  for (int trial = 0; trial < 300; ++trial) {
    std::string data(random() % 60, ' ');
    for (char& c : data) c = alphabet[random() % 4];
    std::string prefix(1 + random() % 5, ' ');
    for (char& c : prefix) c = alphabet[1 + random() % 3];
    if (trial % 4 != 0) prefix[0] = '\n';
    for (size_t from = 0; from <= data.size() + 1; ++from)
      ASSERT_EQ(FindFromFirstCharacter(data, prefix, from), std::string_view(data).find(prefix, from))
          << "trial " << trial << " from " << from;
  }
}

// Lexicon-like texts of a few hundred bytes, long enough to be searched
// in blocks, with matches near block edges and near misses on every line.
TEST(FindFromFirstCharacter, AgreesWithFindOnLongTexts) {
  std::mt19937 random(71);
  const char alphabet[] = {'\n', 'a', 'b', 'c'};
  for (int trial = 0; trial < 200; ++trial) {
    std::string data(16 + random() % 300, ' ');
    for (char& c : data) c = random() % 5 == 0 ? '\n' : alphabet[1 + random() % 2];
    if (trial % 3 == 0) data[random() % data.size()] = 'c';
    std::string prefix(2 + random() % 4, ' ');
    prefix[0] = '\n';
    for (size_t i = 1; i < prefix.size(); ++i) prefix[i] = alphabet[1 + random() % 3];
    for (size_t from = 0; from <= data.size() + 1; ++from)
      ASSERT_EQ(FindFromFirstCharacter(data, prefix, from), std::string_view(data).find(prefix, from))
          << "trial " << trial << " from " << from;
  }
}

}  // namespace
