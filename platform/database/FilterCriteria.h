#pragma once
// A recordset's criteria text, "FIELD op value" comparisons joined by AND and
// OR (any case; AND binds tighter; parentheses group), read once and then
// tested against rows. op is =, <>, <, >, <=, >= or LIKE (with * or % for any
// text); a value is a number, a 'text' ('' for a quote), a #date# or NULL.
// Field names may be bracketed and are matched without regard to case.

#include "platform/database/Variant.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

class FilterCriteria {
public:
    // Raises a ComError (ADO_E_INVALIDARGUMENT) for a text it cannot read or
    // a field the rows do not have.
    FilterCriteria(const QString& text, const QStringList& fieldNames);

    // `row` holds one value per field, in the order of the field names.
    bool Matches(const Variant* row) const;
    // How many comparisons the text holds.
    int ComparisonCount() const { return m_comparisons; }

private:
    enum class Op { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like };
    struct Node {
        enum class Kind { Compare, And, Or } kind = Kind::Compare;
        int left = -1, right = -1; // child nodes of And / Or
        int field = -1;
        Op op = Op::Equal;
        Variant value; // VT_NULL, VT_R8, VT_BSTR or VT_DATE
        QRegularExpression pattern; // for LIKE
    };
    struct Token {
        enum class Kind { Name, Number, Text, Date, Operator, Open, Close, End } kind = Kind::End;
        QString text;
    };

    void Tokenize(const QString& text);
    int ParseOr();
    int ParseAnd();
    // Operands joined by the keyword `word`, left to right.
    int ParseJoined(const char* word, int (FilterCriteria::*operand)());
    int ParseFactor();
    int ParseComparison();
    bool IsWord(const char* word) const;
    [[noreturn]] void Refuse(const QString& why) const;
    bool Evaluate(int node, const Variant* row) const;
    static bool Compare(const Node& node, const Variant& value);

    QString m_text;
    QStringList m_fieldNames;
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
    std::vector<Node> m_nodes;
    int m_root = -1;
    int m_comparisons = 0;
};
