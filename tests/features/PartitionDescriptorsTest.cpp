/*
 * Calls each partition descriptor twice and changes the first record in between, so that a record
 * shared between calls would show up in the second.
 */
#include <gtest/gtest.h>

#include "features/PartitionDescriptors.h"

TEST(PartitionDescriptors, BuildFreshRecords)
{
    struct Case {
        zol::core::Property (*descriptor)();
        const char* key;
        const char* displayName;
        const char* type;
    };
    const Case cases[] = {
        {&zol::features::osProperty, "OS", "OS", "boolean"},
        {&zol::features::pathPropertyForPartition, "Path", "Path", "string"},
    };
    for (const Case& c : cases) {
        zol::core::Property first = c.descriptor();
        EXPECT_EQ(c.key, first.getKey());
        EXPECT_EQ(c.displayName, first.getDisplayName());
        EXPECT_EQ(c.type, first.getType());
        // Both setters must run before the second call; the empty units and zero size checked
        // below then prove a separate record.
        first.setUnits("units");
        first.setValue(std::string("C:"));
        const zol::core::Property second = c.descriptor();
        EXPECT_EQ("", second.getUnits()) << c.key;
        EXPECT_EQ(0u, second.getValueSize()) << c.key;
    }
}
