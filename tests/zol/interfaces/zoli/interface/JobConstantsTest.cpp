// The job vocabulary read by qualified name from the dynamic symbol table, and the
// statuses of category 11, both compared with the tables they were derived from.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"
#include "zol/core/StatusCodes.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace errors = zol::interfaces::zoli::errors;

TEST(JobConstants, EveryConstantByName)
{
    std::map<std::string, int> perNamespace;
    for (const auto& row :
         vexra::test::readTsv("tests/zol/interfaces/zoli/interface/fixtures/job_vocabulary.tsv")) {
        const std::string& name = row[1];
        // The prefix has 22 characters and ends in a single colon, so names in the nested
        // namespaces pass and rows of other namespaces are skipped.
        if (name.compare(0, 22, "zol::interfaces::zoli:") != 0) {
            continue;
        }
        // The address found is cast to std::string with no type check, so a row that passes the
        // prefix test must name a std::string variable. The null check has to come before the cast
        // is read.
        const void* symbol = vexra::test::ownSymbol(vexra::test::mangledStringVariable(name));
        ASSERT_NE(nullptr, symbol) << name;
        EXPECT_EQ(row[2], *static_cast<const std::string*>(symbol)) << name;
        // Cuts the name at the last double colon: zol::interfaces::zoli::jobs::IEEE1667 counts for
        // zol::interfaces::zoli::jobs.
        ++perNamespace[name.substr(0, name.rfind("::"))];
    }
    // The totals catch a fixture that lost rows, which the loop alone wouldn't notice.
    EXPECT_EQ(55, perNamespace["zol::interfaces::zoli::jobs"]);
    EXPECT_EQ(4, perNamespace["zol::interfaces::zoli::xml::tags::types"]);
    EXPECT_EQ(1, perNamespace["zol::interfaces::zoli::xml::tags::names"]);
    // Identifier and text can differ: NVMeGetLog holds NVMeLog.
    EXPECT_EQ("NVMeLog", zol::interfaces::zoli::jobs::NVMeGetLog);
    EXPECT_EQ("EnableEdrive", zol::interfaces::zoli::jobs::IEEE1667);
}

TEST(JobConstants, InterfaceStatuses)
{
    const std::map<std::string, std::function<zol::core::Status()>> factories = {
        {"invalidJobIdentifier", errors::invalidJobIdentifier},
        {"noInputXml", errors::noInputXml},
        {"invalidJobName", errors::invalidJobName},
        {"jobNotFound", errors::jobNotFound},
        {"invalidMethodType", errors::invalidMethodType},
        {"invalidInput", errors::invalidInput},
        {"notInitialized", errors::notInitialized},
        {"invalidBufferSize", errors::invalidBufferSize},
        {"blockedByRunningJob", errors::blockedByRunningJob},
        {"invalidDriveIdentifier", errors::invalidDriveIdentifier},
    };
    const auto rows = vexra::test::readTsv("tests/zol/interfaces/zoli/interface/fixtures/job_errors.tsv");
    // The loop starts from the rows, so without equal sizes a factory that has no row would go
    // unnoticed.
    ASSERT_EQ(factories.size(), rows.size());
    for (const auto& row : rows) {
        const auto factory = factories.find(row[1]);
        ASSERT_NE(factories.end(), factory) << row[1];
        const zol::core::Status status = factory->second();
        EXPECT_EQ(11, status.getCategory()) << row[1];
        EXPECT_EQ(std::stoi(row[0]), status.getCode()) << row[1];
        EXPECT_EQ(row[2], status.getMessage()) << row[1];
    }

    const zol::core::Status bufferTooSmall = errors::invalidBufferSize();
    // Equality looks at category and code but not at the text: 11 and 8 match with another
    // message, while category 0 with code 8 does not.
    EXPECT_EQ(zol::core::Status(11, 8, "other text"), bufferTooSmall);
    EXPECT_NE(zol::core::Status(0, 8, "Invalid buffer size"), bufferTooSmall);
}
