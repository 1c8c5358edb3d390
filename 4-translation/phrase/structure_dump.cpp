/*
 * Turns the phrase array and the target sentence into text, one line per object, indented by two
 * more spaces for each level below the phrase. The dump functions walk the levels from the outside
 * in and append to one string through the helpers, which write a blank, a name, "=" and the value.
 * Because Quote escapes line breaks, a text cannot split its line. The structures are only read.
 */
#include "4-translation/phrase/structure_dump.h"

#include <cstdio>

#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

namespace {

void Quote(std::string& out, const std::string& text) {
  out += '"';
  // The bytes are taken as unsigned: where char is signed, accented letters would be negative,
  // fall below 0x20 and be escaped as control bytes.
  for (unsigned char c : text) {
    // A quote becomes \x22 and a backslash \x5C, so a bare quote in the output marks the start or
    // end of a text.
    if (c < 0x20 || c == '"' || c == '\\') {
      // Room for the backslash, the x, two hex digits and the terminating zero.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void Field(std::string& out, const char* name, const std::string& text) {
  out += ' ';
  out += name;
  out += '=';
  Quote(out, text);
}

// Narrower integers widen to long long, so this one overload serves all the numeric fields.
void Field(std::string& out, const char* name, long long number) {
  out += ' ';
  out += name;
  out += '=';
  out += std::to_string(number);
}

void Features(std::string& out, const char* name, const CFeatureSet& set) {
  out += ' ';
  out += name;
  out += "={";
  for (int i = 0; i < set.GetCount(); ++i) {
    // A comma, at most eight hex digits and the terminating zero need 10 bytes. The values 0x102
    // and 0x8002 come out as {102,8002}, and an empty set as {}.
    char hex[12];
    std::snprintf(hex, sizeof hex, "%s%X", i ? "," : "", static_cast<unsigned>(set.GetAt(i)));
    out += hex;
  }
  out += '}';
}

}  // namespace

std::string DumpPhraseArray(const CPhraseArray& phrases) {
  std::string out = "phrases";
  Field(out, "count", phrases.GetSize());
  Field(out, "current", phrases.current);
  out += '\n';
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const CPhrase& p = phrases.GetAt(i);
    out += "phrase";
    Field(out, "index", i);
    out += " codes=[";
    for (int c = 0; c < p.GetCodeCount(); ++c) {
      if (c) out += ',';
      Quote(out, p.codes[c]);
    }
    out += ']';
    Field(out, "before", p.spaceBefore);
    Field(out, "after", p.spaceAfter);
    Field(out, "run", p.run);
    Field(out, "piece", p.piece);
    Field(out, "untranslated", p.untranslated);
    Field(out, "replaced", p.replaced);
    Field(out, "fixed", p.fixed);
    Field(out, "kind", p.kind);
    // Left out when empty, so a reader of the dump has to find fields by name and not by position.
    if (!p.headword.empty()) Field(out, "headword", p.headword);
    Features(out, "features", p.features);
    Features(out, "target", p.targetFeatures);
    out += '\n';
    for (int j = 0; j < p.GetItemCount(); ++j) {
      const CTextItem& item = p.items.GetAt(j);
      out += "  item";
      Field(out, "index", j);
      Field(out, "text", item.text);
      Field(out, "score", item.score);
      Field(out, "record", item.record);
      Field(out, "source", item.sourceText);
      Field(out, "classes", item.classes);
      Field(out, "note", item.caseNote);
      out += '\n';
    }
  }
  return out;
}

std::string DumpTargetSentence(const CPhrArr& sentence) {
  std::string out = "target";
  Field(out, "count", sentence.GetSize());
  Field(out, "current", sentence.current);
  // The size of the sentence's own flat word list, not a sum of the words printed under the
  // variants below.
  Field(out, "words", static_cast<long long>(sentence.words.size()));
  out += '\n';
  for (int i = 0; i < sentence.GetSize(); ++i) {
    const CPhr& phrase = sentence.GetAt(i);
    out += "phrase";
    Field(out, "index", i);
    Features(out, "features", phrase.features);
    out += '\n';
    for (int v = 0; v < phrase.GetSize(); ++v) {
      const CVar& variant = phrase.GetAt(v);
      std::string text, source, classes, notes;
      int score = 0, value = 0;
      // Only the text and the notes are printed from this call; score, value, source and classes
      // below are the variant's own members.
      variant.GetText(text, score, value, source, classes, notes);
      out += "  variant";
      Field(out, "index", v);
      Field(out, "text", text);
      if (!notes.empty()) Field(out, "notes", notes);
      Field(out, "score", variant.score);
      Field(out, "value", variant.value);
      Field(out, "source", variant.sourceText);
      Field(out, "classes", variant.classes);
      Field(out, "word", variant.sourceWord);
      Field(out, "marked", variant.marked);
      Field(out, "extra", variant.extra);
      Field(out, "kind", variant.kind);
      out += '\n';
      for (int w = 0; w < variant.GetSize(); ++w) {
        const CWrd& word = variant.GetAt(w);
        out += "    word";
        Field(out, "index", w);
        Field(out, "base", word.baseText);
        // A missing "orig" means that it equals the base text, whereas a missing "saved" or
        // "output" means that the text is empty.
        if (word.origText != word.baseText) Field(out, "orig", word.origText);
        if (!word.savedText.empty()) Field(out, "saved", word.savedText);
        if (!word.output.empty()) Field(out, "output", word.output);
        Field(out, "fixed", word.fixed);
        Field(out, "flags", word.flags);
        out += '\n';
      }
    }
  }
  return out;
}
