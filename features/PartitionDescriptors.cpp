/*
 * Builds the two records that describe a partition, one Boolean and one string, independently of
 * each other.
 */
#include "features/PartitionDescriptors.h"

namespace zol::features {

zol::core::Property osProperty()
{
    return zol::core::Property("OS", "OS", zol::core::typeNameBoolean());
}

zol::core::Property pathPropertyForPartition()
{
    return zol::core::Property("Path", "Path", zol::core::typeNameString());
}

} // namespace zol::features
