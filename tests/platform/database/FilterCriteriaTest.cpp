/*
 * Parses filter text against a list of field names and tests a row of values given in the same
 * order as those names. The constructor does the parsing and throws ComError on text it cannot
 * read. Matches then evaluates the parsed AND/OR tree over the row, and ComparisonCount counts its
 * leaf comparisons.
 */
#include "platform/database/ComError.h"
#include "platform/database/FilterCriteria.h"

#include <gtest/gtest.h>

namespace {

// The position of each name here is the position of its value in Row().
const QStringList kFields = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("DESCR"),
                             QStringLiteral("NCOLLETTORE"), QStringLiteral("DATA")};

// X = 2, Y = 3, DESCR = "Left set", NCOLLETTORE = NULL, DATA = 2005-05-20.
std::vector<Variant> Row()
{
    return {Variant(2), Variant(3), Variant(QStringLiteral("Left set")), Variant::Null(),
            Variant::FromDateTime(QDateTime(QDate(2005, 5, 20), QTime(0, 0)))};
}

struct Criteria {
    const char* text;
    bool matches;
};

class FilterCriteriaMatch : public ::testing::TestWithParam<Criteria> {};

} // namespace

TEST_P(FilterCriteriaMatch, TestsARow)
{
    // The parse happens here, once per parameter, before Matches sees the row.
    const FilterCriteria criteria(QString::fromUtf8(GetParam().text), kFields);
    EXPECT_EQ(criteria.Matches(Row().data()), GetParam().matches);
}

// Keywords and string comparisons ignore case, [Y] names a field like Y, and '3' compares equal to
// 3. LIKE accepts both * and % as wildcards. The last value must fail X <= -1, so the whole AND is
// false. Dates are read in ISO or month/day/year form between # signs.
INSTANTIATE_TEST_SUITE_P(
    FilterCriteria, FilterCriteriaMatch,
    ::testing::Values(Criteria{"X = 2 AND Y = 3", true}, Criteria{"X = 2 and Y = 4 ", false},
                      Criteria{"x = 2 And y = 3", true}, Criteria{"X = 1 OR Y = 3", true},
                      // AND binds tighter than OR; brackets regroup.
                      Criteria{"X = 1 AND Y = 3 OR X = 2", true}, Criteria{"X = 1 AND (Y = 3 OR X = 2)", false},
                      Criteria{"X <> 2", false}, Criteria{"X >= 2 AND Y < 4 AND Y > 2.5 AND X <= -1", false},
                      Criteria{"[Y] = 3", true}, Criteria{"Y = '3'", true}, Criteria{"X = -2", false},
                      Criteria{"DESCR = 'left SET'", true}, Criteria{"DESCR LIKE 'Left*'", true},
                      Criteria{"DESCR LIKE '%set'", true}, Criteria{"DESCR LIKE 'Right*'", false},
                      Criteria{"DESCR = 'It''s'", false},
                      // NULL matches no comparison but "= NULL".
                      Criteria{"NCOLLETTORE = 0", false}, Criteria{"NCOLLETTORE <> 0", false},
                      Criteria{"NCOLLETTORE = NULL", true}, Criteria{"DESCR <> NULL", true},
                      Criteria{"DATA = #2005-05-20#", true}, Criteria{"DATA > #5/21/2005#", false}));

TEST(FilterCriteria, RefusesWhatItCannotRead)
{
    // Each text fails in a different way: a missing operand, a dangling AND, an unknown field, a
    // missing operator, an open quote, an unbalanced bracket, "==", a non-text LIKE pattern, a bad
    // date or trailing text.
    for (const char* text : {"X = AND Y = 2", "X = 2 AND", "NOSUCH = 1", "X 2", "X = 'open", "(X = 1", "X = 1)",
                             "X == 1", "X LIKE 2", "X = #not a date#", "X = 1 ; DROP"}) {
        EXPECT_THROW(FilterCriteria(QString::fromLatin1(text), kFields), ComError) << text;
    }
}

TEST(FilterCriteria, CountsItsComparisons)
{
    EXPECT_EQ(FilterCriteria(QStringLiteral("X = 1"), kFields).ComparisonCount(), 1);
    // Brackets and AND/OR add nothing to the count; only the three comparisons do.
    EXPECT_EQ(FilterCriteria(QStringLiteral("(X = 1 OR X = 2) AND Y = 3"), kFields).ComparisonCount(), 3);
}
