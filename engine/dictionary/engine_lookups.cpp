// The engine's look-ups for the passes, on the sources of the open pair.
#include "engine/dictionary/pass_lookups.h"
#include "engine/trn_engine.h"

namespace {

void Unpack(const PassEntry& entry, std::string& source, std::string& target, int& score, int& record,
            std::string& type, std::string& clen) {
  source = entry.source;
  target = entry.target;
  score = entry.score;
  record = entry.record;
  type = entry.type;
  clen = entry.clen;
}

}  // namespace

// Built anew for each lookup, so it carries the direction, tables and subject codes of the moment.
// It points back at this engine and must not outlive it.
PassLookupContext CTrnEngine::LookupContext() {
  PassLookupContext context;
  context.table = lookups_.table;
  context.direction = direction_;
  context.subjectCodes = subjectCodes_;
  context.namesTable = lookups_.namesTable;
  context.engine = this;
  return context;
}

void CTrnEngine::LookupFirstEntry(std::string word, std::string& source, std::string& target, int& score,
                                  int& record, std::string& type, std::string& clen) {
  PassEntry entry;
  // The leading :: picks the free function; without it the member of the same name would be found.
  // With no table the outputs get the values of a fresh entry.
  if (lookups_.table != nullptr) ::LookupFirstEntry(LookupContext(), word, entry);
  Unpack(entry, source, target, score, record, type, clen);
}

void CTrnEngine::LookupNextEntry(std::string& source, std::string& target, int& score, int& record,
                                 std::string& type, std::string& clen) {
  // Starts from the caller's values, so fields the lookup does not set come back unchanged. With
  // no table only the source is emptied, and the other five stay as they were.
  PassEntry entry{source, target, score, record, type, clen};
  if (lookups_.table != nullptr)
    ::LookupNextEntry(LookupContext(), entry);
  else
    entry.source.clear();
  Unpack(entry, source, target, score, record, type, clen);
}

int CTrnEngine::ReadTranslationEntry(int recordToRead, std::string& source, std::string& target, int& score,
                                     int& record, std::string& type, std::string& clen) {
  // A read of kNamesTableRecord goes on even without lookups_.table; for other records the call
  // then ends here with the outputs untouched.
  if (recordToRead != kNamesTableRecord && lookups_.table == nullptr) return 0;
  PassEntry entry{source, target, score, record, type, clen};
  const int found = ::ReadTranslationEntry(LookupContext(), recordToRead, entry);
  // Copied back whether or not the record was found, so the caller must go by the returned number.
  Unpack(entry, source, target, score, record, type, clen);
  return found;
}
