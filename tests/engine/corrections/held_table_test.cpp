// The one table opening of the correction stores, as each store uses it:
// which open the table read-only, which need the index, and what a broken
// file or index costs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correct_tw.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

// A store opening TABLE.DBF with TABLE.CDX, and letting go of it.
struct Store {
  std::string name;
  bool readOnly;    // opens the table read-only whatever the connection says
  bool needsIndex;  // fails without its index
  // Returns 1 on success and 0 on failure. close takes no handles yet clears the data and index
  // variables given to open, so those variables must stay alive until close has run.
  std::function<int(const TempDir&, CODE4*, DATA4**, INDEX4**)> open;
  std::function<void()> close;
};

// The lambdas hold the stores through shared pointers, so the objects live as long as the returned
// entries. Only the raw context pointer is borrowed, and it must outlive them.
std::vector<Store> Stores(const CorrectionContext* context) {
  auto general = std::make_shared<CCorrect>(context);
  auto unindexed = std::make_shared<CCorrect>(context);
  auto frequency = std::make_shared<CCorrectTW>(context);
  auto mainList = std::make_shared<CCorGrm>();
  mainList->SetContext(context);
  return {
      {"correction list", true, true,
       [general](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         // The last argument makes the index mandatory; the next entry passes 0 on a separate
         // instance, so neither entry sees the other's state.
         return general->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index, 1);
       },
       [general] { general->CloseTable(); }},
      {"correction list without index", true, false,
       [unindexed](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return unindexed->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index, 0);
       },
       [unindexed] { unindexed->CloseTable(); }},
      {"frequency table", true, true,
       [frequency](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return frequency->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index);
       },
       [frequency] { frequency->Close(); }},
      {"main list", false, true,
       [mainList](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return mainList->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index);
       },
       [mainList] { mainList->CloseTable(); }},
  };
}

class HeldTableTest : public testing::Test {
 protected:
  HeldTableTest() {
    // Collects message ids so the tests can count them; an empty list means the store stayed
    // silent.
    context.showMessage = [this](int id) { messages.push_back(id); };
  }
  // One table every store accepts.
  void MakeGoodTable() {
    MakeTable(dir / "TABLE.DBF",
              {{"ORIG", 'C', 10, 0},
               {"TRANSL", 'C', 10, 0},
               {"GRAM", 'C', 5, 0},
               {"ANGL", 'C', 10, 0},
               {"CETNOST", 'N', 6, 0}},
              {{"dog", "pes", "", "big dog", "3"}});
    MakeIndex(dir / "TABLE.CDX", {{"ORIG", "ORIG"}});
  }
  TempDir dir;
  CorrectionContext context;
  std::vector<int> messages;
  CODE4 code;
  DATA4* data = nullptr;
  INDEX4* index = nullptr;
};

TEST_F(HeldTableTest, EachStoreOpensAsItAlwaysHas) {
  MakeGoodTable();
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    // Stops the test on failure, since the checks below pass data to table functions.
    ASSERT_EQ(store.open(dir, &code, &data, &index), 1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(d4readOnly(data), store.readOnly ? 1 : 0);
    EXPECT_EQ(index != nullptr, store.needsIndex);
    EXPECT_EQ(code.readOnly, 0);  // the connection's setting is back
    // With an index, the table's first tag must already be selected after opening; without one, no
    // tag may be selected.
    EXPECT_EQ(d4tagSelected(data), store.needsIndex ? d4tagNext(data, nullptr) : nullptr);
    // The handles and the connection are shared by the whole loop, so each store has to let go
    // before the next one opens the same table.
    store.close();
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(index, nullptr);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(HeldTableTest, MissingIndexFailsOnlyWhereTheIndexIsNeeded) {
  MakeGoodTable();
  std::filesystem::remove(dir / "TABLE.CDX");
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    EXPECT_EQ(store.open(dir, &code, &data, &index), store.needsIndex ? 0 : 1);
    // The table file itself is intact here, so a null handle shows that a store failing on its
    // index does not keep the table open.
    EXPECT_EQ(data != nullptr, !store.needsIndex);
    EXPECT_EQ(index, nullptr);
    // Also runs after a failed open, where close must cope with having nothing to release.
    store.close();
    EXPECT_EQ(data, nullptr);
  }
  EXPECT_TRUE(messages.empty());  // a missing file is no error
}

TEST_F(HeldTableTest, BrokenFilesCostOneMessageAndHoldNothing) {
  struct Case {
    std::string what;
    std::string file;
  };
  const Case cases[] = {{"table", "TABLE.DBF"}, {"index", "TABLE.CDX"}};
  for (const Case& c : cases) {
    // Rebuilds both files on each pass, which repairs the table broken in the first case, so that
    // the second case tests a broken index alone.
    MakeGoodTable();
    WriteFileBytes(dir / c.file, "not a database file");
    for (const Store& store : Stores(&context)) {
      SCOPED_TRACE(c.what + " of the " + store.name);
      messages.clear();
      // A broken table stops all four stores. A broken index stops three: the store opened without
      // an index still returns 1, reports nothing and holds its table.
      const bool usesFile = c.file == "TABLE.DBF" || store.needsIndex;
      EXPECT_EQ(store.open(dir, &code, &data, &index), usesFile ? 0 : 1);
      EXPECT_EQ(messages.size(), usesFile ? 1u : 0u);
      EXPECT_EQ(data != nullptr, !usesFile);
      EXPECT_EQ(index, nullptr);
      // One connection serves all eight opens, so an error code or read-only setting left by a
      // failed open would leak into the next store's result.
      EXPECT_EQ(code.errorCode, 0);
      EXPECT_EQ(code.readOnly, 0);
      store.close();
      EXPECT_EQ(data, nullptr);
    }
  }
}

TEST_F(HeldTableTest, AReadOnlyConnectionKeepsEveryTableReadOnly) {
  MakeGoodTable();
  code.readOnly = 1;
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    ASSERT_EQ(store.open(dir, &code, &data, &index), 1);
    // This includes the main list, which opens writable when the connection's setting is 0.
    EXPECT_EQ(d4readOnly(data), 1);
    EXPECT_EQ(code.readOnly, 1);  // left as the caller set it
    store.close();
  }
}

}  // namespace
