#include "4-translation/phrase/synthesis/target_variant.h"

#include "2-foundation/command_option.h"
#include "2-foundation/file_path_token.h"
#include "2-foundation/format_placeholder.h"
#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/text_util.h"

namespace {

bool IsEnglishSource() {
  const char* code = g_pszLangCode;
  return code != nullptr && (code[0] == 'E' || code[0] == 'e') && (code[1] == 'N' || code[1] == 'n') &&
         code[2] == '\0';
}

// A hyphenated single word is translated as separate words around a dash;
// the case note "(-.p.)" keeps its hyphen, and a command's option
// ("--no-act") or a message's placeholder ("%-10s") stays the one word the
// reader types, and so does a verb
// with the conditional "-li". An English word
// ("deep-fry") stays whole: English inflects only its end, and a spaced
// dash is no word. A word kept as written ("dpkg-reconfigure") is a name
// and stays whole too; a lone dash keeps its blanks.
std::string_view SplitHyphens(std::string_view translation, std::string_view word, std::string& out) {
  // Most translations hold no hyphen: nothing below can split them.
  const size_t hyphen = translation.find('-');
  if (hyphen == std::string_view::npos) return translation;
  const bool keptName = translation == word && !translation.empty() && translation.front() != '-';
  if (IsCommandOption(translation) || IsFilePath(translation) || IsFormatPlaceholder(translation) ||
      g_bReverseDirection || keptName)
    return translation;
  std::string_view head = TrimRightBlanks(translation.substr(0, translation.find('(')));
  if (Contains(head, " ")) return translation;
  std::string_view tail = translation.substr(hyphen);
  if (tail.size() >= 3 && tail.substr(0, 3) == "-.p") return translation;
  // The conditional enclitic is written joined to its verb ("chcete-li").
  if (head.size() > 3 && head.substr(head.size() - 3) == "-li") return translation;
  out.clear();
  out.reserve(translation.size() + 8);
  for (char c : translation) {
    if (c == '-') {
      out += " - ";
    } else {
      out += c;
    }
  }
  return out;
}

// Calls visit(token) for each blank-separated token; runs of blanks give
// no empty tokens. No list is built: a variant is made for every
// translation of every phrase.
template <class Visit>
void ForEachToken(std::string_view text, Visit visit) {
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const size_t end = text.find(' ', pos);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > pos) visit(text.substr(pos, stop - pos));
    pos = stop;
  }
}

size_t CountTokens(std::string_view text) {
  size_t count = 0;
  ForEachToken(text, [&count](std::string_view) { ++count; });
  return count;
}

// Length of the token without the trailing punctuation that follows its
// fourth character.
size_t LengthWithoutTrailingPunctuation(std::string_view token) {
  size_t length = token.size();
  while (length > 4 && IsTrailingPunctuation(static_cast<unsigned char>(token[length - 1]))) --length;
  return length;
}

// A rebuilt variant most often takes the texts it had: an equal text is
// not copied.
void SetVariantText(std::string& to, std::string_view text) {
  if (std::string_view(to) != text) to.assign(text);
}

bool IsFixedTranslation(std::string_view translation, std::string_view sourceText) {
  return Contains(translation, "(+.p.)") || Contains(sourceText, "+") ||
         HasInnerAuxiliaryVerb(translation) != 0;
}

}  // namespace

CVar::CVar(CTrnEngine* ownerEngine, std::string_view word, std::string_view translation, int newScore,
           int newValue, std::string_view newSourceText, std::string_view newClasses, int fixed, int newExtra,
           int16_t newKind, const LinkList* links)
    : value(newValue),
      sourceText(newSourceText),
      classes(newClasses),
      owner(ownerEngine),
      score(newScore),
      kind(newKind),
      extra(newExtra),
      sourceWord(word) {
  Build(translation, fixed, links);
}

void CVar::Rebuild(CTrnEngine* ownerEngine, std::string_view word, std::string_view translation, int newScore,
                   int newValue, std::string_view newSourceText, std::string_view newClasses, int fixed,
                   int newExtra, int16_t newKind, const LinkList* links) {
  // Kept last to first, so that word k is made again in the word that was
  // word k: rebuilt from the same translation, its texts are its own.
  for (auto w = words_.rbegin(); w != words_.rend(); ++w) spareWords_.push_back(std::move(*w));
  words_.clear();
  value = newValue;
  SetVariantText(sourceText, newSourceText);
  SetVariantText(classes, newClasses);
  owner = ownerEngine;
  score = newScore;
  kind = newKind;
  marked = 0;
  extra = newExtra;
  SetVariantText(sourceWord, word);
  reading.clear();
  Build(translation, fixed, links);
}

void CVar::Build(std::string_view translation, int fixed, const LinkList* links) {
  const int fixedWords = IsFixedTranslation(translation, sourceText) ? 1 : fixed;
  const bool fixFromSecond = Contains(classes, "^");
  // The text is split into a buffer only when a hyphen is split.
  std::string split;
  std::string_view text = SplitHyphens(translation, sourceWord, split);
  if (IsEnglishSource() && sourceWord == "to" && text.empty()) {
    text = "(inf.)";
    if (!Contains(sourceText, "~")) sourceText += '~';
  }
  AddWords(text, fixedWords, fixFromSecond, links);
  for (auto& w : words_) w->flags = 1;
  if (!words_.empty()) {
    words_.front()->flags |= 2;
    words_.back()->flags |= 4;
  }
}

std::unique_ptr<CWrd> CVar::MakeWord(std::string_view text, int fixed, const s_LinkG& link) {
  if (spareWords_.empty())
    return std::make_unique<CWrd>(owner, text, fixed, sourceText, classes, value, sourceWord, kind, link);
  std::unique_ptr<CWrd> word = std::move(spareWords_.back());
  spareWords_.pop_back();
  word->Reset(owner, text, fixed, sourceText, classes, value, sourceWord, kind, link);
  return word;
}

void CVar::AddWords(std::string_view text, int fixedWords, bool fixFromSecond, const LinkList* links) {
  size_t linkPos = 0;
  std::string lowered;
  words_.reserve(words_.size() + CountTokens(text));
  ForEachToken(text, [&](std::string_view token) {
    s_LinkG link;
    if (links != nullptr && !links->empty()) {
      lowered.assign(token);
      MakeLowerCase(lowered);
      size_t found = links->size();
      for (size_t k = linkPos; k < links->size(); ++k) {
        if ((*links)[k].word == lowered) {
          found = k;
          break;
        }
      }
      if (found < links->size()) {
        link = (*links)[found];
        linkPos = found + 1;
      } else {
        link = links->front();
      }
    }
    const int wordFixed = (fixFromSecond && !words_.empty()) ? 1 : fixedWords;
    size_t length = token.size();
    if (wordFixed == 0) length = LengthWithoutTrailingPunctuation(token);
    words_.push_back(MakeWord(token.substr(0, length), wordFixed, link));
    if (length < token.size()) words_.push_back(MakeWord(token.substr(length), 1, link));
  });
  for (size_t i = 1; i < words_.size(); ++i)
    if (words_[i]->baseText == "se") words_[i - 1]->beforeSe = true;
  if (words_.size() > 1) words_[0]->opensSeveral = true;
  for (size_t i = 1; i < words_.size(); ++i) {
    const std::string& note = words_[i]->baseText;
    if (note.size() >= 6 && note[0] == '(' && note.ends_with(".p.)")) words_[i - 1]->beforeCaseNote = true;
  }
  // A clitic moved before its verb ("se stal") marks the verb all the same.
  if (words_.size() > 1 && words_[0]->baseText == "se") words_[1]->beforeSe = true;
}

CWrd& CVar::GetAt(int i) {
  CheckIndex(i, GetSize(), "target word");
  return *words_[i];
}

const CWrd& CVar::GetAt(int i) const {
  CheckIndex(i, GetSize(), "target word");
  return *words_[i];
}

void CVar::DeleteAll() {
  words_.clear();
  marked = 0;
  extra = 0;
}

void CVar::FreezeWords() {
  for (auto& w : words_) w->Freeze();
}

void CVar::ClearAgreement() {
  for (auto& w : words_) w->agreement.RemoveAll();
}

void CVar::AppendWords(std::string_view text) {
  const int fixedWords = IsFixedTranslation(text, sourceText) ? 1 : 0;
  AddWords(text, fixedWords, false, nullptr);
}

void CVar::SetWords(std::string_view text, int fixedFlag) {
  DeleteAll();
  const s_LinkG noLink;
  ForEachToken(text, [&](std::string_view token) {
    words_.push_back(std::make_unique<CWrd>(owner, token, fixedFlag ? 1 : 0, sourceText, classes, value,
                                            sourceWord, kind, noLink));
  });
}

namespace {

// Joins word texts: a blank before every word but the first (and, when
// commaTight, none before a lone ","); later words in parentheses are notes.
template <class TextOf, class NoteOf>
void JoinWords(const std::vector<std::unique_ptr<CWrd>>& words, bool commaTight, TextOf textOf, NoteOf noteOf,
               std::string& text, std::string& notes) {
  text.clear();
  notes.clear();
  bool first = true;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& shown = textOf(*words[i]);
    const std::string& note = noteOf(*words[i]);
    if (i > 0 && !note.empty() && note.front() == '(') {
      if (Contains(note, "p.)")) {
        notes += ' ';
        notes += note;
      }
      continue;
    }
    if (!first && !(commaTight && shown == ",")) text += ' ';
    text += shown;
    first = false;
  }
  if (text == "(0.p.)") text.clear();
}

}  // namespace

void CVar::GetText(std::string& text, int& outScore, int& outValue, std::string& outSourceText,
                   std::string& outClasses, std::string& notes, int wordFlag) const {
  auto shown = [wordFlag](const CWrd& w) -> const std::string& { return w.GetDisplayText(wordFlag); };
  JoinWords(words_, true, shown, shown, text, notes);
  outScore = score;
  outValue = value;
  outSourceText = sourceText;
  outClasses = classes;
}

void CVar::GetTextAndNotes(std::string& text, std::string& notes) const {
  auto shown = [](const CWrd& w) -> const std::string& { return w.GetDisplayText(0); };
  JoinWords(words_, true, shown, shown, text, notes);
}

void CVar::GetShownText(std::string& text) const {
  auto shown = [](const CWrd& w) -> const std::string& { return w.GetDisplayText(0); };
  std::string notes;
  JoinWords(words_, true, shown, shown, text, notes);
}

void CVar::GetBaseText(std::string& text, int& outScore, int& outValue, std::string& outSourceText,
                       std::string& outClasses, std::string& notes) const {
  auto base = [](const CWrd& w) -> const std::string& {
    return w.savedText.empty() ? w.baseText : w.savedText;
  };
  auto note = [](const CWrd& w) -> const std::string& { return w.baseText; };
  JoinWords(words_, false, base, note, text, notes);
  outScore = score;
  outValue = value;
  outSourceText = sourceText;
  outClasses = classes;
}

bool IsSameVariant(const CVar& a, const CVar& b) {
  if (a.classes != b.classes) return false;
  std::string textA, textB;
  a.GetShownText(textA);
  b.GetShownText(textB);
  return textA == textB;
}

TargetVariantAttributes TargetAttributesOf(const CPhrase& phrase, int variant, int variantCount) {
  TargetVariantAttributes attrs;
  attrs.mark = (phrase.markLast && variant == variantCount - 1) ? 1 : 0;
  attrs.fixed = phrase.fixed;
  attrs.extra = phrase.extra;
  attrs.kind = phrase.kind;
  attrs.links = &phrase.links;
  if (!phrase.parseInfo.tags.empty()) attrs.reading = phrase.parseInfo.tags.front();
  return attrs;
}
