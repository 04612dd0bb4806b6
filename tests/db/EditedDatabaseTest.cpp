// Databases as Access leaves them after edits read through the data control as mdbtools' own
// export reads them: the listing's query and the level queries give the same rows.
#include "DbTestSupport.h"
#include "support/EditedDatabases.h"

#include "platform/DataControl.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

using namespace dbtest;
using testing_support::EditedDatabase;
using testing_support::EditedDatabases;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of the query, each field as text; a field without a value reads as "", as the
// export writes it.
Rows Read(const std::string& file, const std::string& query,
          const std::vector<std::string>& fields) {
    ui::DataControl dc;
    dc.DatabaseName = file;
    dc.RecordSource = query;
    dc.Refresh();
    Rows rows;
    for (; !dc.EOF_(); dc.MoveNext()) {
        std::vector<std::string> row;
        for (const std::string& f : fields) {
            try {
                row.push_back(dc.FieldText(f));
            } catch (const ui::RuntimeError& e) {
                EXPECT_EQ(e.Number(), ui::ERR_INVALID_USE_OF_NULL) << e.what();
                row.emplace_back();
            }
        }
        rows.push_back(row);
    }
    EXPECT_EQ(dc.RecordCount(), static_cast<long>(rows.size()));
    return rows;
}

Rows Exported(const std::string& file) {
    Rows rows;
    for (const std::string& line :
         Split(Shell("mdb-export -H -Q -d '|' '" + file + "' dados").output, '\n')) {
        rows.push_back(Split(line + "|", '|')); // keeps a last empty field
    }
    return rows;
}

class EditedDatabaseTest : public ::testing::TestWithParam<EditedDatabase> {};

TEST_P(EditedDatabaseTest, ListingAndLevelsReadWhatTheExportReads) {
    const EditedDatabase& db = GetParam();
    TempDir dir;
    const std::string file = (dir / "bot_sc.bmp").string();
    WriteFile(file, std::string(db.bytes.begin(), db.bytes.end()));

    const Rows exported = Exported(file);
    ASSERT_GE(exported.size(), 20u) << Shell("mdb-export '" + file + "' dados 2>&1").output;
    EXPECT_EQ(Read(file, "Select * FROM dados", db.fields), exported);
    for (int level = 1; level <= 3; ++level) {
        Rows ofLevel;
        for (const auto& row : exported) {
            if (row[0] == std::to_string(level)) {
                ofLevel.push_back(row);
            }
        }
        EXPECT_FALSE(ofLevel.empty());
        EXPECT_EQ(
            Read(file, "Select * FROM dados WHERE nivel = " + std::to_string(level), db.fields),
            ofLevel)
            << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, EditedDatabaseTest, ::testing::ValuesIn(EditedDatabases()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// What the edits leave, read the way a content author meant it.
TEST(EditedDatabase, RowsReadAsTheAuthorLeftThem) {
    TempDir dir;
    const std::string file = (dir / "bot_sc.bmp").string();
    std::map<std::string, Rows> all;
    for (const EditedDatabase& db : EditedDatabases()) {
        WriteFile(file, std::string(db.bytes.begin(), db.bytes.end()));
        all[db.name] = Read(file, "Select * FROM dados WHERE nivel = 2", db.fields);
    }
    // Questions 12 to 23 are level 2; every third one was deleted.
    ASSERT_EQ(all["deleted rows"].size(), 8u);
    EXPECT_EQ(all["deleted rows"][1][1], "202");
    // The deleted fields are gone, older rows keep every other value.
    ASSERT_EQ(all["deleted fields"].size(), 12u);
    EXPECT_EQ(all["deleted fields"][0],
              (std::vector<std::string>{"2", "200", "Questão 2.0?", "certa 2.0", "errada A 2.0",
                                        "errada B 2.0", "errada C 2.0"}));
    // Rows older than the added fields have no value in them.
    ASSERT_EQ(all["added fields"].size(), 12u);
    EXPECT_EQ(all["added fields"][5][7], "");
    EXPECT_EQ(all["added fields"][6][7], "dica nova");
    EXPECT_EQ(all["added fields"][6][8], "18");
    // Moved rows are read where the engine's scan reaches them: after the rows in place.
    ASSERT_EQ(all["moved rows"].size(), 12u);
    EXPECT_EQ(all["moved rows"][9][1], "200");
    EXPECT_EQ(all["moved rows"][9][7], "dica acrescentada");
    EXPECT_EQ(all["moved rows"][8][7], "");
    // Yes and No are both values.
    ASSERT_EQ(all["yes/no field"].size(), 12u);
    EXPECT_EQ(all["yes/no field"][0][7], "1");
    EXPECT_EQ(all["yes/no field"][1][7], "0");
    EXPECT_EQ(all["Access 2002-2003"].size(), 12u);
}

} // namespace
