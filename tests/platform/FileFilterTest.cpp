// The file dialogs' "description|pattern" filter in Qt's form.
#include "platform/FileFilter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zeto {
namespace {

// A filter string in the dialogs' form, and the list of Qt name filters it should give, one per
// description and pattern pair.
struct FilterCase {
    const char* filter;
    QStringList expected;
};

// Prints only the input string, so gtest names a failing parameter by its filter.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << '"' << c.filter << '"';
}

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, GivesQtNameFilters) {
    EXPECT_EQ(NameFilters(QString::fromUtf8(GetParam().filter)), GetParam().expected);
}

// A description that already shows its pattern still gets the pattern appended, semicolons between
// patterns become spaces, and an empty filter or a description with no pattern gives no filters.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    ::testing::Values(FilterCase{"ZETO設定ファイル(*.dat)|*.dat",
                                 {QStringLiteral("ZETO設定ファイル(*.dat) (*.dat)")}},
                      FilterCase{"Texts|*.txt|All|*.*",
                                 {QStringLiteral("Texts (*.txt)"), QStringLiteral("All (*.*)")}},
                      FilterCase{"Pictures|*.bmp;*.png",
                                 {QStringLiteral("Pictures (*.bmp *.png)")}},
                      FilterCase{"", {}}, FilterCase{"Description only", {}}));

}  // namespace
}  // namespace zeto
