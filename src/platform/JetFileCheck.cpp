#include "platform/JetFileCheck.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace ui::jet {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kPageData = 0x01;
constexpr std::uint8_t kPageTableDef = 0x02;
constexpr std::uint8_t kPageUsageMap = 0x05;
constexpr std::uint8_t kTypeMoney = 0x05;
constexpr std::uint8_t kTypeText = 0x0A;
constexpr std::uint8_t kTypeOle = 0x0B;
constexpr std::uint8_t kTypeMemo = 0x0C;
constexpr std::uint8_t kTypeReplicationId = 0x0F;
constexpr std::uint8_t kTypeNumeric = 0x10;

constexpr std::size_t kRowCountOffset = 12;
constexpr std::size_t kRowTableOffset = 14;
constexpr std::uint16_t kOffsetMask = 0x1FFF;
// Set in the offset entry of a deleted row and of a row that moved to another page: the engine
// skips both without reading them.
constexpr std::uint16_t kSkippedRow = 0x4000;
constexpr std::size_t kMaxTableDefPages = 16;
constexpr std::size_t kLongValueHeader = 12;
// The engine keeps a column number in one byte and cracks rows into arrays of this size.
constexpr std::size_t kMaxColumns = 256;

std::uint16_t U16(Bytes b, std::size_t at) {
    if (at + 2 > b.size()) {
        throw Damaged("estrutura além do seu fim");
    }
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(Bytes b, std::size_t at) {
    return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

void Require(bool condition, const char* what) {
    if (!condition) {
        throw Damaged(what);
    }
}

Bytes Page(const std::vector<std::uint8_t>& file, std::uint32_t page) {
    Require(page < file.size() / kPageSize, "página além do fim do arquivo");
    return Bytes(file).subspan(page * kPageSize, kPageSize);
}

std::size_t RowCount(Bytes page) {
    const std::size_t rows = U16(page, kRowCountOffset);
    Require(kRowTableOffset + 2 * rows <= kPageSize, "tabela de linhas além da página");
    return rows;
}

std::uint16_t RowEntry(Bytes page, std::size_t row) {
    return U16(page, kRowTableOffset + 2 * row);
}

// Row `row` of a data-like page: it starts where its offset entry says and ends where the
// previous row starts (the first row at the page end), whatever the entries' flags.
Bytes Row(Bytes page, std::size_t row) {
    const std::size_t rows = RowCount(page);
    Require(row < rows, "número de linha fora da página");
    const std::size_t start = RowEntry(page, row) & kOffsetMask;
    const std::size_t end = row == 0 ? kPageSize : RowEntry(page, row - 1) & kOffsetMask;
    Require(start >= kRowTableOffset + 2 * rows && start < end && end <= kPageSize,
            "linha fora da sua página");
    return page.subspan(start, end - start);
}

Bytes PageRow(const std::vector<std::uint8_t>& file, std::uint32_t pointer) {
    return Row(Page(file, pointer >> 8), pointer & 0xFF);
}

struct Column {
    std::uint8_t type;
    std::size_t number;
    std::size_t varIndex;
    bool fixed;
};

struct TableDef {
    std::size_t maxColumns; // the most columns a row can hold, deleted fields included
    std::size_t varCount;
    std::uint32_t usedMap;
    std::vector<Column> columns; // by column number, as the engine orders them
};

// The definition with its continuation pages joined, as the engine reads it.
std::vector<std::uint8_t> JoinedDefinition(const std::vector<std::uint8_t>& file,
                                           std::uint32_t page) {
    std::vector<std::uint8_t> joined;
    for (std::size_t n = 0; n < kMaxTableDefPages; ++n) {
        Bytes p = Page(file, page);
        Require(p[0] == kPageTableDef, "definição de tabela em página de outro tipo");
        joined.insert(joined.end(), p.begin() + (n == 0 ? 0 : 8), p.end());
        page = U32(p, 4);
        if (page == 0) {
            return joined;
        }
    }
    throw Damaged("definição de tabela longa demais");
}

// Deleted fields leave gaps in the column numbers and variable-column slots; both stay below
// the counts the definition keeps for them.
TableDef ReadTableDef(const std::vector<std::uint8_t>& file, std::uint32_t page) {
    const std::vector<std::uint8_t> joined = JoinedDefinition(file, page);
    Bytes d(joined);
    TableDef t{U16(d, 41), U16(d, 43), U32(d, 55), {}};
    const std::size_t columnCount = U16(d, 45);
    const std::size_t indexes = U32(d, 47);
    const std::size_t realIndexes = U32(d, 51);
    Require(columnCount > 0 && columnCount <= t.maxColumns && t.maxColumns <= kMaxColumns &&
                t.varCount <= t.maxColumns,
            "contagens de colunas inválidas");
    Require(indexes < 256 && realIndexes < 256, "contagens de índices inválidas");
    std::size_t pos = 63 + realIndexes * 12;
    for (std::size_t i = 0; i < columnCount; ++i, pos += 25) {
        Require(pos + 25 <= d.size(), "colunas além das suas páginas");
        Column c{d[pos], d[pos + 5], U16(d, pos + 7), (d[pos + 15] & 0x01) != 0};
        Require(c.number < t.maxColumns && (c.fixed || c.varIndex < t.varCount), "coluna inválida");
        t.columns.push_back(c);
    }
    std::stable_sort(t.columns.begin(), t.columns.end(),
                     [](const Column& a, const Column& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < columnCount; ++i) {
        pos += 2 + U16(d, pos);
    }
    pos += realIndexes * 52 + indexes * 28;
    for (std::size_t i = 0; i < indexes; ++i) {
        pos += 2 + U16(d, pos);
    }
    Require(pos <= d.size(), "definição de tabela além das suas páginas");
    return t;
}

// Every page a bitmap of `bits` starting at page `first` marks must be in the file: the engine
// stops reading a table at the first page it cannot read, leaving the rest of its rows out.
void CheckMapBits(const std::vector<std::uint8_t>& file, std::uint32_t first, Bytes bits) {
    const std::size_t pages = file.size() / kPageSize;
    for (std::size_t i = 0; i < 8 * bits.size(); ++i) {
        Require((bits[i / 8] >> (i % 8) & 1) == 0 || first + i < pages,
                "mapa de uso aponta além do fim do arquivo");
    }
}

// Type 0 maps hold a bitmap of pages from a start page; type 1 maps name pages of bitmap, each
// covering its own run of pages.
void CheckUsageMap(const std::vector<std::uint8_t>& file, std::uint32_t pointer) {
    Bytes map = PageRow(file, pointer);
    Require(map.size() >= 5 && map[0] <= 1, "mapa de uso inválido");
    if (map[0] == 0) {
        CheckMapBits(file, U32(map, 1), map.subspan(5));
        return;
    }
    constexpr std::size_t kMapPageHeader = 4;
    constexpr std::size_t kPagesPerMapPage = (kPageSize - kMapPageHeader) * 8;
    for (std::size_t at = 1; at + 4 <= map.size(); at += 4) {
        const std::uint32_t page = U32(map, at);
        if (page != 0) {
            Bytes bitmap = Page(file, page);
            Require(bitmap[0] == kPageUsageMap, "página de mapa de uso inválida");
            CheckMapBits(file, static_cast<std::uint32_t>((at - 1) / 4 * kPagesPerMapPage),
                         bitmap.subspan(kMapPageHeader));
        }
    }
}

// A long value as the engine assembles it: kept in its row after the header, in one row
// elsewhere, or in a chain of rows each naming the next.
std::vector<std::uint8_t> LongValue(const std::vector<std::uint8_t>& file, Bytes value) {
    const std::uint32_t flags = U32(value, 0) >> 24;
    std::uint32_t pointer = U32(value, 4);
    if ((flags & 0x80) != 0) {
        return {value.begin() + kLongValueHeader, value.end()};
    }
    Require(flags == 0x40 || flags == 0, "valor longo com marcas inválidas");
    if (flags == 0x40) {
        const Bytes row = PageRow(file, pointer);
        return {row.begin(), row.end()};
    }
    std::vector<std::uint8_t> joined;
    std::set<std::uint32_t> seen;
    while (pointer != 0) {
        Require(seen.insert(pointer).second, "valor longo em ciclo");
        const Bytes part = PageRow(file, pointer);
        Require(part.size() > 4, "parte vazia de valor longo");
        joined.insert(joined.end(), part.begin() + 4, part.end());
        pointer = U32(part, 0);
    }
    return joined;
}

// A chunk of property names: each a length and its text.
std::size_t PropertyNameCount(Bytes chunk) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < chunk.size(); ++count) {
        pos += 2 + U16(chunk, pos);
        Require(pos <= chunk.size(), "nome de propriedade além do seu bloco");
    }
    return count;
}

// A chunk of property values: a name, then values that the engine reads until one names no
// known property or runs past the chunk. It reads money, decimal and replication-id values at
// their offset in the chunk but from its page buffer, and steps by each value's own length.
void CheckPropertyValues(Bytes chunk, std::size_t names) {
    constexpr std::size_t kMostFixedValue = 17;
    std::size_t pos = 6 + U16(chunk, 4);
    Require(pos <= chunk.size(), "nome de bloco de propriedades além do bloco");
    while (pos < chunk.size()) {
        Require(pos + 8 <= chunk.size(), "propriedade além do seu bloco");
        const std::size_t length = U16(chunk, pos);
        const std::uint8_t type = chunk[pos + 3];
        if (U16(chunk, pos + 4) >= names || pos + 8 + U16(chunk, pos + 6) > chunk.size()) {
            return;
        }
        const bool fromPageBuffer =
            type == kTypeMoney || type == kTypeNumeric || type == kTypeReplicationId;
        Require(!fromPageBuffer || pos + 8 + kMostFixedValue <= kPageSize,
                "propriedade fora do alcance do motor");
        Require(length > 0, "propriedade de comprimento zero");
        pos += length;
    }
}

// The engine parses a catalog object's properties from its long value when that starts with
// one of two signatures: chunks of names and of values, each read by lengths it trusts, in a
// buffer of 1 MiB that it reads up to 16 bytes past a value.
void CheckProperties(Bytes blob) {
    constexpr std::size_t kEngineBuffer = 1 << 20;
    constexpr std::size_t kChunkHeader = 6;
    static const std::string kkd("KKD\0", 4);
    static const std::string mr2("MR2\0", 4);
    if (blob.size() <= 4 || (!std::equal(kkd.begin(), kkd.end(), blob.begin()) &&
                             !std::equal(mr2.begin(), mr2.end(), blob.begin()))) {
        return;
    }
    Require(blob.size() + 16 <= kEngineBuffer, "propriedades longas demais");
    std::optional<std::size_t> names;
    for (std::size_t pos = 4; pos < blob.size();) {
        const std::size_t length = U32(blob, pos);
        Require(length >= kChunkHeader && length <= blob.size() - pos,
                "bloco de propriedades além do seu fim");
        const std::uint16_t type = U16(blob, pos + 4);
        const Bytes chunk = blob.subspan(pos + kChunkHeader, length - kChunkHeader);
        if (type == 0x80) {
            names = PropertyNameCount(chunk);
        } else if (type <= 2 && names) {
            CheckPropertyValues(chunk, *names);
        }
        pos += length;
    }
}

// A row as the engine cracks it: its own column count and variable count, which differ from
// the table's in rows written before a field was added or deleted; the start of each variable
// slot and the end of their data. Unlike the engine, every part is bounded by the row itself.
struct RowLayout {
    std::size_t columns;
    std::size_t maskSize;
    std::vector<std::size_t> varOffsets; // one per slot the row holds, then the end of the data
};

RowLayout CrackRow(const TableDef& t, Bytes row) {
    RowLayout r{U16(row, 0), 0, {}};
    r.maskSize = (r.columns + 7) / 8;
    Require(r.columns <= t.maxColumns && row.size() >= 2 + r.maskSize,
            "linha não corresponde à sua tabela");
    const std::size_t maskAt = row.size() - r.maskSize;
    if (t.varCount == 0) { // the engine then reads no variable slots at all
        r.varOffsets.push_back(maskAt);
        return r;
    }
    Require(maskAt >= 4, "linha curta demais");
    const std::size_t slots = U16(row, maskAt - 2);
    Require(slots <= r.columns && maskAt >= 6 + 2 * slots, "linha não corresponde à sua tabela");
    const std::size_t table = maskAt - 4 - 2 * slots; // where the offsets end
    for (std::size_t i = 0; i <= slots; ++i) {
        const std::size_t offset = U16(row, maskAt - 4 - 2 * i);
        Require(offset >= 2 && offset <= table && (i == 0 || r.varOffsets.back() <= offset),
                "deslocamentos de colunas variáveis inválidos");
        r.varOffsets.push_back(offset);
    }
    return r;
}

void CheckRow(const std::vector<std::uint8_t>& file, const TableDef& t, Bytes row, bool catalog) {
    // The engine reads catalog names into 256-byte buffers; 128 bytes of UCS-2 (or of its
    // compressed form) always fit once converted to UTF-8.
    const std::size_t maxText = catalog ? 128 : 0x1FFF;
    const RowLayout r = CrackRow(t, row);
    const std::size_t slots = r.varOffsets.size() - 1;
    for (const Column& c : t.columns) {
        // A variable column whose slot the row lacks is null; fixed columns take no reading
        // past the row beyond what the engine itself bounds.
        if (c.fixed || c.varIndex >= slots) {
            continue;
        }
        const std::size_t start = r.varOffsets[c.varIndex];
        const std::size_t size = r.varOffsets[c.varIndex + 1] - start;
        Require(c.type != kTypeText || size <= maxText, "texto longo demais");
        // The engine reads a null bit past a short row's mask; the check takes it as set.
        const std::size_t maskByte = row.size() - r.maskSize + c.number / 8;
        const bool null = c.number / 8 < r.maskSize && (row[maskByte] >> (c.number % 8) & 1) == 0;
        if (null || (c.type != kTypeMemo && c.type != kTypeOle)) {
            continue;
        }
        // The engine takes the 12 bytes where an OLE value starts as its header, however short
        // the value.
        Require(c.type != kTypeOle || size >= kLongValueHeader, "valor longo curto demais");
        if (size >= kLongValueHeader) {
            const std::vector<std::uint8_t> value = LongValue(file, row.subspan(start, size));
            if (catalog && c.type == kTypeOle) {
                CheckProperties(value);
            }
        }
    }
}

// Calls `visit` with every row the engine reads for the table: on every page it could take for
// the table's data, by map or by scanning, each row neither deleted nor moved away. A moved row
// is read where it now lies, where the engine reaches it in its scan.
template <typename Visit>
void ForEachReadRow(const std::vector<std::uint8_t>& file, std::uint32_t definitionPage,
                    Visit visit) {
    for (std::uint32_t p = 1; p < file.size() / kPageSize; ++p) {
        Bytes page = Page(file, p);
        if (page[0] != kPageData || U32(page, 4) != definitionPage) {
            continue;
        }
        const std::size_t rows = RowCount(page);
        for (std::size_t r = 0; r < rows; ++r) {
            if ((RowEntry(page, r) & kSkippedRow) == 0) {
                visit(Row(page, r));
            }
        }
    }
}

} // namespace

void CheckHeader(const std::vector<std::uint8_t>& file) {
    static const std::string magic("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24);
    Require(!file.empty() && file.size() % kPageSize == 0 &&
                std::equal(magic.begin(), magic.end(), file.begin()),
            "não é um arquivo do Access 2000");
}

void CheckTable(const std::vector<std::uint8_t>& file, std::uint32_t definitionPage) {
    const TableDef t = ReadTableDef(file, definitionPage);
    CheckUsageMap(file, t.usedMap);
    CheckUsageMap(file, U32(Page(file, definitionPage), 59));
    ForEachReadRow(file, definitionPage,
                   [&](Bytes row) { CheckRow(file, t, row, definitionPage == kCatalogPage); });
}

void CheckRowsHoldColumns(const std::vector<std::uint8_t>& file, std::uint32_t definitionPage,
                          std::size_t count) {
    ForEachReadRow(file, definitionPage, [&](Bytes row) {
        Require(U16(row, 0) >= count, "linha sem o campo da condição");
    });
}

} // namespace ui::jet
