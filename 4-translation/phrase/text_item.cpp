#include "4-translation/phrase/text_item.h"

#include <algorithm>

#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/text_util.h"

namespace {

// Room for a phrase's source entry and its usual variants.
constexpr size_t kTextArrayFirstRoom = 8;

}  // namespace

void ExtractCaseNote(std::string_view text, std::string& note) {
  const size_t mark = text.find("p.)");
  if (mark == std::string_view::npos) {
    note.clear();
    return;
  }
  const size_t close = mark + 2;
  const size_t open = text.rfind('(', mark);
  const size_t begin = open == std::string_view::npos ? 0 : open;
  // The note is most often the one the item had (a regeneration reads the
  // same variants again): nothing is copied then.
  const std::string_view found = text.substr(begin, close - begin + 1);
  if (note != found) note.assign(found);
}

void JoinVariantText(std::string_view text, std::string_view complement, std::string& out) {
  std::string_view head = TrimRightBlanks(text);
  if (text.find("p.)") != std::string_view::npos || complement.empty()) {
    out.assign(head);
    return;
  }
  std::string joined(head);
  joined += ' ';
  joined += TrimBlanks(complement);
  out = std::move(joined);
}

void CTextItem::SetText(std::string_view value) {
  // A text equal to the item's is not copied: a regeneration gives most
  // items the texts they had (and a caller may hand an item its own text).
  if (text != value) text.assign(value);
  ExtractCaseNote(text, caseNote);
}

void CTextItem::Set(std::string_view value, int newScore, int newRecord, std::string_view newSourceText,
                    std::string_view newClasses) {
  SetText(value);
  score = newScore;
  record = newRecord;
  if (sourceText != newSourceText) sourceText.assign(newSourceText);
  if (classes != newClasses) classes.assign(newClasses);
}

void CTextItem::SetNoted(std::string_view value, int newScore, int newRecord, std::string_view newSourceText,
                         std::string_view newClasses, std::string_view note) {
  if (text != value) text.assign(value);
  if (caseNote != note) caseNote.assign(note);
  score = newScore;
  record = newRecord;
  if (sourceText != newSourceText) sourceText.assign(newSourceText);
  if (classes != newClasses) classes.assign(newClasses);
}

void CTextArray::AddOrUpdate(std::string_view text, int score, int record, std::string_view sourceText,
                             std::string_view classes) {
  AddOrUpdateNoted(text, score, record, sourceText, classes, -1, {});
}

bool CTextArray::AddOrUpdateNoted(std::string_view text, int score, int record, std::string_view sourceText,
                                  std::string_view classes, int at, std::string_view note) {
  for (size_t i = 1; i < items_.size(); ++i) {
    CTextItem& item = *items_[i];
    if (item.text != text || item.classes != classes) continue;
    if (item.score < score) {
      item.score = score;
      item.record = record;
      item.sourceText.assign(sourceText);
      item.classes.assign(classes);
    }
    return false;
  }
  std::unique_ptr<CTextItem> item;
  if (spare_.empty()) {
    item = std::make_unique<CTextItem>();
  } else {
    item = std::move(spare_.back());
    spare_.pop_back();
  }
  const bool noted = at >= 0 && static_cast<size_t>(at) == items_.size();
  if (noted) {
    item->SetNoted(text, score, record, sourceText, classes, note);
  } else {
    item->Set(text, score, record, sourceText, classes);
  }
  // A phrase holds its source entry and a few variants: room for them is
  // taken at once rather than grown one doubling at a time.
  if (items_.capacity() == 0) items_.reserve(kTextArrayFirstRoom);
  items_.push_back(std::move(item));
  return noted;
}

void CTextArray::SetItem(int i, std::string_view text, int score, int record, std::string_view sourceText,
                         std::string_view classes) {
  if (i < 0 || i >= GetSize()) return;
  items_[i]->Set(text, score, record, sourceText, classes);
}

void CTextArray::SetSourceText(std::string_view text) { GetAt(0).SetText(text); }

void CTextArray::Erase(int start, int count) {
  const int end = (count < 0 || start + count > GetSize()) ? GetSize() : start + count;
  // Kept last to first, so that the items added next take the deleted
  // items in their order: read again, a variant finds its own texts there.
  const int room = static_cast<int>(kMaxSpare - std::min(kMaxSpare, spare_.size()));
  for (int i = std::min(end, start + room) - 1; i >= start; --i) spare_.push_back(std::move(items_[i]));
  items_.erase(items_.begin() + start, items_.begin() + end);
}
