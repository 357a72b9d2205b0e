#pragma once
// A grid of shared cell records as the stores hand it out: row to column to the store's own record.
#include <cstdint>
#include <map>
#include <memory>

namespace zarvoroot {

template <class Record>
using BeanGrid = std::map<int64_t, std::map<int64_t, std::shared_ptr<Record>>>;

template <class Record>
using BeanGridPtr = std::shared_ptr<BeanGrid<Record>>;

}  // namespace zarvoroot
