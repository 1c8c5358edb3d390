/*
 * Carries the constituent structure of a bracketed parse over to the phrases of a sentence.
 * BracketReader turns the text into words with label and level; WalkConstituents uses them to
 * narrow the readings of the matching phrases through ApplyConstituentLabel, while WalkLinks
 * appends them as links. Both walks match words in text order with a cursor that never moves back,
 * so parse and phrases must have the same word order. ConstituentSummary works from the links the
 * phrases carry and therefore comes after WalkLinks.
 */
#include <functional>
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "4-translation/passes/analysis/analysis_text.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// One open constituent: what was open around it when it began.
struct s_GrammarLevel {
  std::string label;
  std::string word;
  int level = 0;
  int second = 0;
};

// Reads a bracketed parse line by line and hands over each complete word
// with its constituent's label, its level, the line and the position at
// which it ended.
class BracketReader {
 public:
  using WordHandler = std::function<void(const std::string& word, const std::string& label, int level,
                                         const std::string& line, int position)>;
  using LineDone = std::function<bool()>;

  // Label, level and stack live on from line to line, so a constituent may open on one line and
  // close on a later one. Runs of line feeds count as one; afterLine can end the reading early by
  // returning false.
  void Read(const std::string& parse, const WordHandler& onWord, const LineDone& afterLine) {
    size_t from = 0;
    while (from < parse.size()) {
      size_t end = parse.find('\n', from);
      if (end == std::string::npos) end = parse.size();
      const std::string line(Trimmed(std::string_view(parse).substr(from, end - from)));
      from = end;
      while (from < parse.size() && parse[from] == '\n') ++from;
      ReadLine(line, onWord);
      if (afterLine && !afterLine()) return;
    }
  }

 private:
  void Complete(const WordHandler& onWord, const std::string& line, int position) {
    // An empty word (two blanks after a ")") names nothing; matching it
    // would run the phrases out.
    if (!word_.empty()) onWord(word_, label_, LinkLevel(), line, position);
    word_.clear();
  }

  // A word in a chain of directly nested constituents of one label takes
  // the level of the outermost of them. The bottom record is never looked at.
  int LinkLevel() const {
    // In "(S (NP (NP dogs" the word stands at level 3, but the record of the outer NP has the same
    // label and level 2, so 2 is returned; the S record below it ends the search.
    int level = level_;
    bool passedEmpty = false;
    for (int k = static_cast<int>(stack_.size()) - 1; k >= 1; --k) {
      const s_GrammarLevel& record = stack_[k];
      if (passedEmpty && !record.word.empty()) break;
      if (record.label != label_) break;
      level = record.level;
      if (record.word.empty()) passedEmpty = true;
    }
    return level;
  }

  void ReadLine(const std::string& line, const WordHandler& onWord) {
    // State 0 is before the first bracket of the line, 1 inside a label, 2 inside a word, 3 just
    // after a ")". Characters met in states 0 and 3 are dropped, so text ahead of the first
    // bracket on a line is ignored.
    int state = 0;
    const int length = static_cast<int>(line.size());
    for (int i = 0; i < length; ++i) {
      const char c = line[i];
      if (c == ' ') {
        if (state == 1) {
          state = 2;
          while (i + 1 < length && line[i + 1] == ' ') ++i;
        } else if (state == 2) {
          while (i + 1 < length && line[i + 1] == ' ') ++i;
          // The run of blanks is skipped first, so the position handed over is that of its last
          // blank; ApplyConstituentLabel reads a blank there as "more follows in this
          // constituent".
          Complete(onWord, line, i);
        } else if (state == 3) {
          state = 2;
        }
      } else if (c == '(') {
        // The record keeps the values from before the bracket, so its level is that of the
        // surrounding constituent.
        stack_.push_back({label_, word_, level_, second_});
        ++level_;
        label_.clear();
        state = 1;
      } else if (c == ')') {
        if (state == 2) Complete(onWord, line, i);
        // A ")" without an open bracket puts the reader back to the outermost level instead of
        // reading an empty stack.
        if (stack_.empty()) {
          level_ = 0;
          label_.clear();
        } else {
          const s_GrammarLevel& top = stack_.back();
          label_ = top.label;
          word_ = top.word;
          level_ = top.level;
          second_ = top.second;
          // Popped last, because top refers into the stack.
          stack_.pop_back();
        }
        state = 3;
      } else if (state == 1) {
        label_ += c;
      } else if (state == 2) {
        word_ += c;
      }
    }
    // The empty line makes the test for a following blank fail, so a word at the end of a line
    // counts as the last of its constituent.
    if (state == 2) Complete(onWord, std::string(), length);
  }

  std::string label_;
  std::string word_;
  int level_ = 0;
  int second_ = 0;
  std::vector<s_GrammarLevel> stack_;
};

std::string LowerConstituentWord(std::string text) {
  MakeLowerCase(text);
  return text;
}

// Readings, each followed by one blank, as one text.
std::string JoinedReadings(const std::vector<std::string>& readings) {
  std::string joined;
  for (const std::string& r : readings) joined += r + ' ';
  return joined;
}

// The joined text is the fallback because a tag can span the blank between two readings and so be
// found in the joined text but in no single reading.
std::string FirstReadingWith(const std::vector<std::string>& readings, const std::string& joined,
                             const char* tag) {
  for (const std::string& r : readings)
    if (Contains(r, tag)) return r;
  return joined;
}

}  // namespace

void ApplyConstituentLabel(CPhrase& phrase, const s_LinkG& link, const std::string& line, int position) {
  s_ParseInfo& note = phrase.parseInfo;
  std::vector<std::string>& r = note.tags;
  if (r.empty()) return;
  const std::string joined = JoinedReadings(r);
  // A "&" anywhere but in first place means a set of readings; a lone "&NH N" is not one. The
  // joined text has at least its closing blank here, so substr(1) is in range.
  const bool setReading = Contains(std::string_view(joined).substr(1), "&");
  const bool number = Contains(joined, " PL") || Contains(joined, " SG3");
  if (link.tag == "NP") {
    if (setReading) {
      note.kind = 1;
      const bool followed = position >= 0 && position < static_cast<int>(line.size()) && line[position] == ' ';
      // Inside a noun phrase a noun with another word after it is taken as a premodifier, the last
      // one as the head.
      r.assign(1, followed ? "&>N N" : "NH N");
    } else if (r.size() == 2 && Contains(r[0], "NH N") && Contains(r[1], ">N N")) {
      note.kind = 1;
      // The copy is needed: assign must not be given a reference to an element of the vector it
      // overwrites.
      r.assign(1, std::string(r[1]));
    } else if (r.size() == 2 && Contains(r[1], "NH N") && Contains(r[0], ">N N")) {
      note.kind = 1;
      r.assign(1, std::string(r[0]));
    } else if (number) {
      note.kind = 1;
      r.assign(1, Contains(joined, "NH N") ? FirstReadingWith(r, joined, "NH N") : std::string("&NH N"));
    } else if (Contains(joined, "VA V")) {
      note.kind = 1;
      // The verb reading stays and a noun reading is added beside it; the other branches replace
      // the readings.
      r.push_back("&NH N");
    }
  } else if (link.tag == "VP") {
    const std::string& code = phrase.codes[0];
    // link.word is in lower case and the code is compared as written, so a code that starts with a
    // capital does not match here.
    if (setReading && (Contains(link.word, " ") || code.compare(0, link.word.size(), link.word) == 0)) {
      note.kind = 1;
      r.assign(1, "VA V PAST");
    } else if (number || (Contains(joined, "VA") && Contains(joined, "AH"))) {
      note.kind = 1;
      r.assign(1, Contains(joined, "VA V") ? FirstReadingWith(r, joined, "VA V") : std::string("&VA V"));
    }
  }
}

void WalkConstituents(CPhraseArray& phrases, const std::string& parse) {
  int cursor = 0;
  std::string queue;
  BracketReader reader;
  auto onWord = [&](const std::string& word, const std::string& label, int level, const std::string& line,
                    int position) {
    const std::string h = LowerConstituentWord(word);
    while (cursor < phrases.GetSize()) {
      CPhrase& phrase = phrases.GetAt(cursor);
      // The queue holds the words of the current phrase not yet used. For "New York" the word
      // "new" leaves "York" and the cursor stays; "york" empties the queue and moves it on. Words
      // that do not match are used up, so a parse word found nowhere runs the cursor to the end.
      if (queue.empty()) queue = phrase.codes[0];
      const size_t blank = queue.find(' ');
      std::string taken = LowerConstituentWord(queue.substr(0, blank));
      queue = blank == std::string::npos ? std::string() : std::string(Trimmed(queue.substr(blank + 1)));
      if (taken == h) {
        s_LinkG link;
        link.word = h;
        link.tag = label;
        link.node = level;
        link.parent = 0;
        ApplyConstituentLabel(phrase, link, line, position);
        if (queue.empty()) ++cursor;
        return;
      }
      if (queue.empty()) ++cursor;
    }
  };
  reader.Read(parse, onWord, [&] { return cursor < phrases.GetSize(); });
}

void WalkLinks(CPhraseArray& phrases, const std::string& parse) {
  int cursor = 0;
  BracketReader reader;
  auto onWord = [&](const std::string& word, const std::string& label, int level, const std::string&, int) {
    const std::string h = LowerConstituentWord(word);
    while (cursor < phrases.GetSize()) {
      CPhrase& phrase = phrases.GetAt(cursor++);
      // The whole code is compared, so a phrase of several words gets no link, and a phrase passed
      // over is not tried again.
      if (LowerConstituentWord(phrase.codes[0]) == h) {
        s_LinkG link;
        link.word = h;
        link.tag = label;
        link.node = level;
        link.parent = 0;
        link.index = -1;
        phrase.links.push_back(link);
        return;
      }
    }
  };
  reader.Read(parse, onWord, nullptr);
}

namespace {

std::string GroupText(int a, int b, const char* first, const std::string& x, const char* second,
                      const std::string& y) {
  return std::to_string(a) + "+" + std::to_string(b) + " " + first + " " + x + " " + second + " " + y;
}

// Where a scan goes on after a run from `start` to `last`.
size_t Resume(size_t start, size_t last) { return last > start ? last + 2 : start + 1; }

}  // namespace

std::string ConstituentSummary(const CPhraseArray& phrases) {
  std::vector<s_LinkG> links;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const LinkList& list = phrases.GetAt(i).links;
    for (int k = 0; k < list.GetSize(); ++k) {
      // A copy, so the phrase index is filled in for the summary while the phrase's own link stays
      // unchanged.
      s_LinkG link = list.ElementAt(k);
      link.index = i;
      links.push_back(link);
    }
  }
  const size_t n = links.size();
  std::vector<std::string> groups, runs;

  for (size_t j = 0; j < n;) {
    const s_LinkG& e = links[j];
    size_t next = j + 1;
    if (e.tag == "VP") {
      std::string v = e.word;
      size_t k = j + 1;
      for (; k < n; ++k) {
        const s_LinkG& f = links[k];
        if (f.node >= e.node) {
          if (f.tag != "VP") break;
          v += " " + f.word;
        } else if (!f.word.empty()) {
          break;
        }
      }
      // A single entry goes on at j + 1; a run from 0 to 1 goes on at 3, so entry 2 starts no
      // group of its own.
      next = Resume(j, k - 1);
      // Pairs the verb run with each later run of noun phrases on exactly its level, passing over
      // deeper and shallower entries, until the next verb phrase on that level.
      for (size_t m = k; m < n; ++m) {
        const s_LinkG& f = links[m];
        if (f.node != e.node) continue;
        if (Contains(f.tag, "VP")) break;
        if (!Contains(f.tag, "NP")) continue;
        std::string group = f.word;
        size_t last = m;
        while (last + 1 < n && links[last + 1].node == e.node && Contains(links[last + 1].tag, "NP"))
          group += " " + links[++last].word;
        groups.push_back(GroupText(e.index, f.index, "VP", v, "NP", group));
        m = last;
      }
    } else if (Contains(e.tag, "NP")) {
      std::string group = e.word;
      size_t last = j;
      while (last + 1 < n && links[last + 1].node == e.node && Contains(links[last + 1].tag, "NP"))
        group += " " + links[++last].word;
      next = Resume(j, last);
      // A verb has to stand above the last noun phrase met. With "dogs" at 2, "cats" at 4,
      // "chased" at 4 and "ran" at 2, the limit drops to 4, "chased" is refused and "ran" is
      // paired with "dogs".
      int limit = 500;
      bool passedShallower = false;
      bool added = false;
      for (size_t k = last + 1; k < n;) {
        const s_LinkG& f = links[k];
        if (f.node < e.node) {
          if (!f.word.empty()) break;
          passedShallower = true;
        } else if (f.tag == "VP") {
          if (f.node < limit) {
            std::string v = f.word;
            size_t r = k;
            while (r + 1 < n && links[r + 1].node >= f.node && links[r + 1].tag == "VP") v += " " + links[++r].word;
            groups.push_back(GroupText(e.index, f.index, "NP", group, "VP", v));
            added = true;
            k = Resume(k, r);
            continue;
          }
        } else if (f.tag == "NP") {
          if (passedShallower) break;
          if (f.node >= e.node) limit = f.node;
        }
        ++k;
      }
      // Second try without the limit, for a deeper verb that was refused because a noun phrase on
      // the starting level had lowered it. A deeper noun phrase ahead of the verb ends it.
      if (!added) {
        for (size_t k = last + 1; k < n; ++k) {
          const s_LinkG& f = links[k];
          if (f.node < e.node) {
            if (!f.word.empty()) break;
            continue;
          }
          if (f.node > e.node && Contains(f.tag, "NP")) break;
          if (f.node > e.node && f.tag == "VP") {
            groups.push_back(GroupText(e.index, f.index, "NP", group, "VP", f.word));
            break;
          }
        }
      }
    }
    j = next;
  }

  for (size_t j = 0; j < n;) {
    const s_LinkG& e = links[j];
    if (!Contains(e.tag, "NP")) {
      ++j;
      continue;
    }
    std::string indexes = std::to_string(e.index);
    std::string words = e.word;
    size_t last = j;
    // Unlike the groups above, a run also takes in deeper noun phrases. Phrases 2 and 3 with
    // "green" and "tea" give "2+3 green tea"; a single entry gives no line.
    while (last + 1 < n && links[last + 1].node >= e.node && Contains(links[last + 1].tag, "NP")) {
      ++last;
      indexes += "+" + std::to_string(links[last].index);
      words += " " + links[last].word;
    }
    if (last > j) runs.push_back(indexes + " " + words);
    j = Resume(j, last);
  }

  if (groups.empty() && runs.empty()) return {};
  std::string text;
  for (const std::string& g : groups) text += g + "\n";
  // The blank line parts groups from runs and is written even when one of the two is empty.
  text += "\n";
  for (const std::string& r : runs) text += r + "\n";
  return text;
}
