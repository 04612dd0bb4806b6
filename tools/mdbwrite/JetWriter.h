// Lays out an Access 2000 (Jet 4) database holding the one table `dados` of the game's
// questions, ready to be written to disk as it is. Besides the writer's own plain layout it can
// lay the table out as Access leaves it after edits (deleted rows and fields, fields added after
// rows were written, rows moved to another page), so that readers can be tried on them.
#pragma once

#include "QuestionFile.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mdbwrite {

constexpr std::size_t kPageSize = 4096;

constexpr std::uint8_t kTypeBool = 0x01;
constexpr std::uint8_t kTypeInt = 0x03;
constexpr std::uint8_t kTypeLong = 0x04;
constexpr std::uint8_t kTypeText = 0x0A;
constexpr std::uint8_t kTypeOle = 0x0B;

// A field as the table definition keeps it. A deleted field leaves its column number and its
// variable slot unused; the numbers of the fields after it do not change.
struct Column {
    std::u16string name;
    std::uint8_t type;
    std::uint16_t length; // bytes; 0 for long values and Yes/No
    bool fixed;
    std::uint8_t number = 0;       // bit in a row's null mask
    std::uint16_t varIndex = 0;    // slot in a row's variable-offset table
    std::uint16_t fixedOffset = 0; // start in a row's fixed area
};

struct TableDef {
    std::vector<Column> columns;
    std::uint16_t maxColumns = 0; // the most columns a row holds, deleted fields included
    std::uint16_t varCount = 0;   // variable slots a row holds, deleted fields included
};

// The columns numbered in order, fixed ones packed: a table that never lost a field.
TableDef Numbered(std::vector<Column> columns);

// The definition with the field `name` deleted.
TableDef WithoutField(TableDef table, std::u16string_view name);

// The definition with `column` added after the fields it holds.
TableDef WithField(TableDef table, Column column);

// One stored value: its bytes, or nothing for a null. A Yes/No value is its null bit.
struct Field {
    std::vector<std::uint8_t> bytes;
    bool null = false;
};

Field Int16Field(std::int16_t v);
Field Int32Field(std::int32_t v);
Field TextField(std::u16string_view text);
Field BoolField(bool v);

// A row as a table of definition `writtenWith` stores it, one value per column of it: it
// carries that definition's counts, which later rows of the table may not share.
std::vector<std::uint8_t> EncodeRow(const TableDef& writtenWith, const std::vector<Field>& values);

struct StoredRow {
    enum class Kind {
        Live,
        Deleted, // its offset entry flagged and its bytes gone, as Access deletes
        Moved,   // a pointer row in its place, the row itself on an overflow page
    };
    Kind kind = Kind::Live;
    std::vector<std::uint8_t> bytes;
};

struct Layout {
    TableDef dados;
    std::vector<StoredRow> rows;
    // Catalog rows of objects that were deleted, as a blank Access 2002-2003 database holds.
    std::size_t deletedCatalogRows = 0;
    // The header fields Access fills in besides the version: code page and creation date.
    bool accessHeader = false;
    // The table's properties as its catalog row keeps them, in the row; none when empty.
    std::vector<std::uint8_t> properties = {};
};

std::vector<std::uint8_t> BuildDatabase(const Layout& layout);

// The seven fields of a question, and a question's values for them.
TableDef QuestionTable();
std::vector<Field> QuestionFields(const Question& q);

// The writer's plain layout: every question a live row, in order. The same questions always
// give the same bytes.
std::vector<std::uint8_t> BuildDatabase(const std::vector<Question>& questions);

} // namespace mdbwrite
