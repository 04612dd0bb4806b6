// Question databases laid out as Access leaves them after a content author's edits, built with
// the project's own writer: deleted rows, deleted and added fields, moved rows, a Yes/No field,
// the blank Access 2002-2003 database's catalog.
#pragma once

#include "JetWriter.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct EditedDatabase {
    std::string name;
    std::vector<std::string> fields; // the table's fields, in column-number order
    std::vector<std::uint8_t> bytes;
};

inline void PrintTo(const EditedDatabase& db, std::ostream* os) {
    *os << db.name;
}

// Page numbers in every database the writer lays out.
constexpr std::size_t kJetPage = mdbwrite::kPageSize;
constexpr std::size_t kQuestionsDefPage = 3;
constexpr std::size_t kCatalogDataPage = 4;
constexpr std::size_t kFirstQuestionsPage = 5;

inline mdbwrite::Question EditedQuestion(int level, int i) {
    const std::string tag = std::to_string(level) + "." + std::to_string(i);
    mdbwrite::Question q;
    q.level = level;
    q.code = static_cast<std::int16_t>(level * 100 + i);
    q.texts = {mdbwrite::Utf8ToUcs2("Questão " + tag + "?"), mdbwrite::Utf8ToUcs2("certa " + tag),
               mdbwrite::Utf8ToUcs2("errada A " + tag), mdbwrite::Utf8ToUcs2("errada B " + tag),
               mdbwrite::Utf8ToUcs2("errada C " + tag)};
    return q;
}

// 12 questions a level, in level order.
inline std::vector<mdbwrite::Question> EditedQuestions() {
    std::vector<mdbwrite::Question> out;
    for (int level = 1; level <= 3; ++level) {
        for (int i = 0; i < 12; ++i) {
            out.push_back(EditedQuestion(level, i));
        }
    }
    return out;
}

inline std::vector<std::string> FieldNames(const mdbwrite::TableDef& table) {
    std::vector<const mdbwrite::Column*> byNumber;
    for (const mdbwrite::Column& c : table.columns) {
        byNumber.push_back(&c);
    }
    std::sort(byNumber.begin(), byNumber.end(),
              [](const auto* a, const auto* b) { return a->number < b->number; });
    std::vector<std::string> names;
    for (const mdbwrite::Column* c : byNumber) {
        names.emplace_back(c->name.begin(), c->name.end()); // ASCII names
    }
    return names;
}

inline EditedDatabase Edited(std::string name, const mdbwrite::Layout& layout) {
    return {std::move(name), FieldNames(layout.dados), mdbwrite::BuildDatabase(layout)};
}

inline mdbwrite::StoredRow LiveRow(const mdbwrite::TableDef& table,
                                   const std::vector<mdbwrite::Field>& values) {
    return {mdbwrite::StoredRow::Kind::Live, mdbwrite::EncodeRow(table, values)};
}

inline std::vector<EditedDatabase> EditedDatabases() {
    using namespace mdbwrite;
    const std::vector<Question> questions = EditedQuestions();
    std::vector<EditedDatabase> out;

    // Every third question deleted in place; two objects once in the catalog deleted too.
    Layout deleted{QuestionTable(), {}, 2, false};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        deleted.rows.push_back(i % 3 == 1 ? StoredRow{StoredRow::Kind::Deleted, {}}
                                          : LiveRow(deleted.dados, QuestionFields(questions[i])));
    }
    out.push_back(Edited("deleted rows", deleted));

    // A fixed and a variable field deleted after half the rows were written: gaps in the column
    // numbers (0, 3) and the variable slots (0), the level's field after one; every row still
    // carries the old counts.
    const TableDef full = Numbered({{u"antigo", kTypeLong, 4, true},
                                    {u"nivel", kTypeLong, 4, true},
                                    {u"cod", kTypeInt, 2, true},
                                    {u"dica", kTypeText, 510, false},
                                    {u"pergunta", kTypeText, 510, false},
                                    {u"resp1", kTypeText, 510, false},
                                    {u"resp2", kTypeText, 510, false},
                                    {u"resp3", kTypeText, 510, false},
                                    {u"resp4", kTypeText, 510, false}});
    Layout deletedFields{WithoutField(WithoutField(full, u"antigo"), u"dica"), {}, 0, false};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        std::vector<Field> values = QuestionFields(questions[i]);
        if (i % 2 == 0) {
            values.insert(values.begin() + 2, TextField(u"dica velha"));
            values.insert(values.begin(), Int32Field(7));
            deletedFields.rows.push_back(LiveRow(full, values));
        } else {
            deletedFields.rows.push_back(LiveRow(deletedFields.dados, values));
        }
    }
    out.push_back(Edited("deleted fields", deletedFields));

    // A variable and a fixed field added after half the rows were written: the older rows hold
    // fewer columns and slots than the table.
    const TableDef before = QuestionTable();
    Layout added{WithField(WithField(before, {u"dica", kTypeText, 510, false}),
                           {u"pontos", kTypeLong, 4, true}),
                 {},
                 0,
                 false};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        std::vector<Field> values = QuestionFields(questions[i]);
        if (i < questions.size() / 2) {
            added.rows.push_back(LiveRow(before, values));
        } else {
            values.push_back(TextField(u"dica nova"));
            values.push_back(Int32Field(static_cast<std::int32_t>(i)));
            added.rows.push_back(LiveRow(added.dados, values));
        }
    }
    out.push_back(Edited("added fields", added));

    // Rows that grew past their page when a field added later was filled in: a pointer row in
    // their place, the row itself, with the table's new counts, on an overflow page.
    Layout moved{WithField(before, {u"dica", kTypeText, 510, false}), {}, 0, false};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        std::vector<Field> values = QuestionFields(questions[i]);
        if (i % 5 == 2) {
            values.push_back(TextField(u"dica acrescentada"));
            moved.rows.push_back({StoredRow::Kind::Moved, EncodeRow(moved.dados, values)});
        } else {
            moved.rows.push_back(LiveRow(before, values));
        }
    }
    out.push_back(Edited("moved rows", moved));

    // A Yes/No field, its values in the null mask.
    Layout yesNo{WithField(QuestionTable(), {u"revisada", kTypeBool, 0, true}), {}, 0, false};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        std::vector<Field> values = QuestionFields(questions[i]);
        values.push_back(BoolField(i % 3 == 0));
        yesNo.rows.push_back(LiveRow(yesNo.dados, values));
    }
    out.push_back(Edited("yes/no field", yesNo));

    // A blank Access 2002-2003 database already holds deleted catalog rows.
    Layout access2003{QuestionTable(), {}, 6, true};
    for (const Question& q : questions) {
        access2003.rows.push_back(LiveRow(access2003.dados, QuestionFields(q)));
    }
    out.push_back(Edited("Access 2002-2003", access2003));
    return out;
}

} // namespace testing_support
