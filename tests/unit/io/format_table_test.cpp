// tests/unit/io/format_table_test.cpp - the FORMAT table of a routine holds at most 1024 labels.
#include <gtest/gtest.h>

#include "diag/diag.h"
#include "io/io.h"

TEST(FormatTable, LabelsUpToTheLimit)
{
    format_reset();
    for (long label = 1; label <= MAX_FORMATS; label++) format_ref(label);
    format_ref(MAX_FORMATS);   // a label already in the table takes no new entry
    testing::internal::CaptureStdout();
    EXPECT_THROW(format_ref(MAX_FORMATS + 1), run_end);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("too many formats"), std::string::npos);
    format_reset();
    format_ref(MAX_FORMATS + 1);
    EXPECT_FALSE(format_defined(MAX_FORMATS + 1));
}
