/*
 * Fills one report row; the overload with a typed extension turns it into JSON and delegates, so
 * both constructors treat null the same way.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfo.h"

namespace zarvoroot {

namespace {
Json objectOrEmpty(const Json& j) {
    return j.is_null() ? json::object() : j;
}
}  // namespace

BeanOpInfo::BeanOpInfo(int64_t transId, double score, const OpData& opDataList, const Json& goodsList,
                       const Json& extraInfo)
    : transid(transId),
      score(score),
      opdata(opDataList),
      goods(objectOrEmpty(goodsList)),
      extra_info(objectOrEmpty(extraInfo)) {}

// toJson returns an object, so on this path only goodsList can still need the null replacement.
BeanOpInfo::BeanOpInfo(int64_t transId, double score, const OpData& opDataList, const Json& goodsList,
                       const BeanOpInfoExtra& extraInfo)
    : BeanOpInfo(transId, score, opDataList, goodsList, extraInfo.toJson()) {}

}  // namespace zarvoroot
