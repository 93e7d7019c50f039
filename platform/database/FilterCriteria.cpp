/*
 * Turns a criteria text into a tree of comparison nodes once, so each row test only walks the
 * tree. The constructor first splits the whole text into tokens that end with an End token. A
 * recursive descent (OR over AND over parenthesised factors over single comparisons) then consumes
 * them through m_next and appends nodes to m_nodes, each child before its parent. Matches
 * evaluates from m_root against one row, indexing the row by each comparison's field position.
 * Every reading error raises through Refuse.
 */
#include "platform/database/FilterCriteria.h"

#include "platform/database/ErrorInfo.h"

#include <QDateTime>
#include <cmath>

namespace {

const QString kSource = QStringLiteral("Recordset");

// A field of one of these types is tried as a number first in Compare, before falling back to
// text.
bool IsNumeric(VARTYPE type)
{
    switch (type) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BOOL: case VT_I1:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT:
        return true;
    default:
        return false;
    }
}

// A value as a number, when it has one.
bool NumberOf(const Variant& value, double& number)
{
    Variant copy = value;
    // A date's stored value is used as the number directly, without ChangeType.
    if (copy.vt == VT_DATE) {
        number = copy.date;
        return true;
    }
    // Works on a copy because ChangeType converts the Variant it is called on; any result other
    // than S_OK means the value has no number.
    if (copy.ChangeType(VT_R8) != S_OK)
        return false;
    number = copy.dblVal;
    return true;
}

QString TextOf(const Variant& value)
{
    Variant copy = value;
    return copy.ChangeType(VT_BSTR) == S_OK ? copy.bstrVal : QString();
}

template <typename T>
int Order(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

FilterCriteria::FilterCriteria(const QString& text, const QStringList& fieldNames)
    : m_text(text), m_fieldNames(fieldNames)
{
    Tokenize(text);
    m_root = ParseOr();
    // The parse must stop at the End token: "A=1 B=2" parses A=1 and is then refused at "B".
    if (m_tokens[m_next].kind != Token::Kind::End)
        Refuse(QStringLiteral("unexpected \"%1\"").arg(m_tokens[m_next].text));
}

void FilterCriteria::Refuse(const QString& why) const
{
    // Leave also sets the thread's current error object, so the description is found there as well
    // as in the raised ComError.
    throw ErrorInfo::Leave(ADO_E_INVALIDARGUMENT,
                           QStringLiteral("The criteria \"%1\" cannot be used: %2.").arg(m_text.trimmed(), why),
                           kSource);
}

void FilterCriteria::Tokenize(const QString& text)
{
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            m_tokens.push_back({c == QLatin1Char('(') ? Token::Kind::Open : Token::Kind::Close, QString(c)});
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString value;
            int j = i + 1;
            for (;; ++j) {
                if (j >= size)
                    Refuse(QStringLiteral("a text is not closed"));
                // Inside a text a doubled quote stands for one, so 'it''s' gives it's. A lone
                // quote ends the text, and running off the end is refused.
                if (text.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < size && text.at(j + 1) == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                value += text.at(j);
            }
            m_tokens.push_back({Token::Kind::Text, value});
            i = j + 1;
        } else if (c == QLatin1Char('#')) {
            const int end = text.indexOf(QLatin1Char('#'), i + 1);
            if (end < 0)
                Refuse(QStringLiteral("a date is not closed"));
            m_tokens.push_back({Token::Kind::Date, text.mid(i + 1, end - i - 1).trimmed()});
            i = end + 1;
        } else if (c == QLatin1Char('[')) {
            const int end = text.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                Refuse(QStringLiteral("a field name is not closed"));
            m_tokens.push_back({Token::Kind::Name, text.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (QStringLiteral("<>=!").contains(c)) {
            int j = i + 1;
            while (j < size && QStringLiteral("<>=").contains(text.at(j)))
                ++j;
            m_tokens.push_back({Token::Kind::Operator, text.mid(i, j - i)});
            i = j;
        } else if (c.isDigit() || c == QLatin1Char('.')
                   || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < size
                       && (text.at(i + 1).isDigit() || text.at(i + 1) == QLatin1Char('.')))) {
            int j = i + 1;
            while (j < size && (text.at(j).isDigit() || text.at(j) == QLatin1Char('.') || text.at(j) == QLatin1Char('e')
                                || text.at(j) == QLatin1Char('E')
                                || ((text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+'))
                                    && (text.at(j - 1) == QLatin1Char('e') || text.at(j - 1) == QLatin1Char('E')))))
                ++j;
            m_tokens.push_back({Token::Kind::Number, text.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            // A plain name may hold dots, so T.X stays one token and ParseComparison strips its
            // table. AND, OR, LIKE and NULL arrive as names too and are recognised by their
            // position.
            while (j < size && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('_')
                                || text.at(j) == QLatin1Char('.')))
                ++j;
            m_tokens.push_back({Token::Kind::Name, text.mid(i, j - i)});
            i = j;
        } else {
            Refuse(QStringLiteral("\"%1\" is not understood").arg(c));
        }
    }
    // The End token lets the parser read m_tokens[m_next] without bounds checks, since every path
    // refuses before stepping past it.
    m_tokens.push_back({Token::Kind::End, QString()});
}

bool FilterCriteria::IsWord(const char* word) const
{
    const Token& token = m_tokens[m_next];
    return token.kind == Token::Kind::Name && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int FilterCriteria::ParseOr() { return ParseJoined("OR", &FilterCriteria::ParseAnd); }

int FilterCriteria::ParseAnd() { return ParseJoined("AND", &FilterCriteria::ParseFactor); }

int FilterCriteria::ParseJoined(const char* word, int (FilterCriteria::*operand)())
{
    // Builds a left-leaning chain: "A=1 OR B=2 OR C=3" gives Or(Or(A,B),C), with each new node
    // taking the previous result as its left child.
    int left = (this->*operand)();
    while (IsWord(word)) {
        ++m_next;
        Node node;
        node.kind = word[0] == 'O' ? Node::Kind::Or : Node::Kind::And;
        node.left = left;
        node.right = (this->*operand)();
        m_nodes.push_back(std::move(node));
        left = static_cast<int>(m_nodes.size()) - 1;
    }
    return left;
}

int FilterCriteria::ParseFactor()
{
    // A parenthesis restarts at OR level, so brackets can override AND binding tighter, as in (A=1
    // OR B=2) AND C=3.
    if (m_tokens[m_next].kind == Token::Kind::Open) {
        ++m_next;
        const int inner = ParseOr();
        if (m_tokens[m_next].kind != Token::Kind::Close)
            Refuse(QStringLiteral("a bracket is not closed"));
        ++m_next;
        return inner;
    }
    return ParseComparison();
}

int FilterCriteria::ParseComparison()
{
    // The field is resolved to a position once here, so Evaluate only indexes the row. The first
    // name that matches without regard to case wins.
    const Token& name = m_tokens[m_next];
    if (name.kind != Token::Kind::Name)
        Refuse(QStringLiteral("a field name is missing"));
    QString fieldName = name.text;
    // A field written with its table ("T.X") is the field X.
    if (const int dot = fieldName.lastIndexOf(QLatin1Char('.')); dot >= 0 && !fieldName.startsWith(QLatin1Char('[')))
        fieldName = fieldName.mid(dot + 1);
    Node node;
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        if (m_fieldNames.at(i).compare(fieldName, Qt::CaseInsensitive) == 0) {
            node.field = i;
            break;
        }
    }
    if (node.field < 0)
        Refuse(QStringLiteral("there is no field \"%1\"").arg(name.text));
    ++m_next;

    const Token& op = m_tokens[m_next];
    if (op.kind == Token::Kind::Operator) {
        static const QStringList operators = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                              QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        // The position in this list becomes the Op value, so the list must keep the order of the
        // enum's first six members.
        const int index = operators.indexOf(op.text);
        if (index < 0)
            Refuse(QStringLiteral("\"%1\" is not a comparison").arg(op.text));
        node.op = static_cast<Op>(index);
    } else if (IsWord("LIKE")) {
        node.op = Op::Like;
    } else {
        Refuse(QStringLiteral("a comparison is missing after \"%1\"").arg(name.text));
    }
    ++m_next;

    const Token& value = m_tokens[m_next];
    switch (value.kind) {
    case Token::Kind::Number: {
        bool ok = false;
        const double number = value.text.toDouble(&ok);
        if (!ok)
            Refuse(QStringLiteral("\"%1\" is not a number").arg(value.text));
        node.value = Variant(number);
        break;
    }
    case Token::Kind::Text: node.value = Variant(value.text); break;
    case Token::Kind::Date: {
        // A date text is first converted by Variant's own rules; only when that fails is it read
        // as month/day/four-digit year.
        Variant date(value.text);
        if (date.ChangeType(VT_DATE) != S_OK) {
            const QDateTime parsed = QDateTime::fromString(value.text, QStringLiteral("M/d/yyyy"));
            if (!parsed.isValid())
                Refuse(QStringLiteral("\"%1\" is not a date").arg(value.text));
            date = Variant::FromDateTime(parsed);
        }
        node.value = date;
        break;
    }
    case Token::Kind::Name:
        // NULL is a value only with = or <>. With any other comparison, or any other bare name,
        // the value counts as missing.
        if (value.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0
            && (node.op == Op::Equal || node.op == Op::NotEqual)) {
            node.value = Variant::Null();
            break;
        }
        [[fallthrough]];
    default: Refuse(QStringLiteral("a value is missing after \"%1\"").arg(name.text));
    }
    ++m_next;

    if (node.op == Op::Like) {
        if (node.value.vt != VT_BSTR)
            Refuse(QStringLiteral("LIKE needs a text"));
        // The pattern is escaped whole, then the escaped * and % are turned back into .*.
        // Anchoring makes it match the whole text, so 'ab*' matches "ABC" but not "XABC".
        QString pattern = QRegularExpression::escape(node.value.bstrVal);
        pattern.replace(QLatin1String("\\*"), QLatin1String(".*")).replace(QLatin1String("\\%"), QLatin1String(".*"));
        node.pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    }
    ++m_comparisons;
    m_nodes.push_back(std::move(node));
    return static_cast<int>(m_nodes.size()) - 1;
}

bool FilterCriteria::Matches(const Variant* row) const { return Evaluate(m_root, row); }

bool FilterCriteria::Evaluate(int index, const Variant* row) const
{
    const Node& node = m_nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
    // && and || stop early, so the right subtree is not evaluated when the left one already
    // decides.
    case Node::Kind::And: return Evaluate(node.left, row) && Evaluate(node.right, row);
    case Node::Kind::Or: return Evaluate(node.left, row) || Evaluate(node.right, row);
    case Node::Kind::Compare: break;
    }
    return Compare(node, row[node.field]);
}

bool FilterCriteria::Compare(const Node& node, const Variant& value)
{
    // An empty value counts as null too. Against NULL only = and <> exist, so = tests for null and
    // <> for its absence. A null field fails every other comparison, even <>.
    const bool isNull = value.vt == VT_NULL || value.vt == VT_EMPTY;
    if (node.value.vt == VT_NULL)
        return node.op == Op::Equal ? isNull : !isNull;
    if (isNull)
        return false;
    if (node.op == Op::Like)
        return node.pattern.match(TextOf(value)).hasMatch();

    // Examples of the fallbacks: a text field "12" against 12 compares as numbers, 12 with 12. A
    // text field "abc" against 12 has no number, so it compares as text with the number's text. A
    // numeric field against 'x' also ends in the text comparison.
    int order = 0;
    double left = 0, right = 0;
    if (value.vt == VT_I4 && node.value.vt == VT_R8) {
        // The common case, a tube's coordinate against a number, without conversions.
        order = Order(static_cast<double>(value.lVal), node.value.dblVal);
    } else if ((IsNumeric(value.vt) || node.value.vt != VT_BSTR) && NumberOf(value, left)
               && NumberOf(node.value, right)) {
        // Numbers compare as numbers (also a text holding one) ...
        order = Order(left, right);
    } else {
        // ... and texts without regard to case.
        order = QString::compare(TextOf(value), TextOf(node.value), Qt::CaseInsensitive);
    }

    switch (node.op) {
    case Op::Equal: return order == 0;
    case Op::NotEqual: return order != 0;
    case Op::Less: return order < 0;
    case Op::Greater: return order > 0;
    case Op::LessEqual: return order <= 0;
    case Op::GreaterEqual: return order >= 0;
    case Op::Like: break;
    }
    return false;
}
