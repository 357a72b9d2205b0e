#pragma once
// The game's client of its server protocol, reached only through host tasks: level and PK reports,
// the PK push registered on the host's transfer channel and room broadcast under one task id, and the
// reset that takes the push back and tells the host to drop the PK reports it keeps for retrying.
// Completions come back through the main object's task registry.
#include <cstdint>
#include <vector>

#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfo.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

namespace zarvoroot {

class ProtoHelper {
  public:
    // Called with the success flag and the host's result text.
    using Callback = ZarvoMain::TaskCallback;

    ProtoHelper() = default;

    // Report of a level game; `cb` runs once when the host completes the task.
    void reportPassData(const Json& gameId, const BeanOpInfo& datas, Callback cb);
    // Report of a PK game; its task id is kept until the next reset.
    void reportPKData(const Json& gameId, const Json& roomId, const BeanOpInfo& datas, Callback cb);
    // The rows a report carries: a list of exactly one row object.
    static Json adapterReportData(const BeanOpInfo& datas);
    // Registers `cb` for every PK push, on both push channels under one task id that stays registered.
    void vodrePKOpNotify(Callback cb);
    // Unregisters the push and has the host drop the cached PK report tasks.
    void reset();

    int64_t notifyOpId() const { return notifyOpId_; }
    const std::vector<int64_t>& cachedOpIds() const { return cached_opid; }

  private:
    // A task id for `cb` from the main object's registry; 0 without a callback or a main object.
    static int64_t registerTask(Callback cb, bool dwf);

    AppInvoker app_invoker;
    int64_t notifyOpId_ = 0;
    std::vector<int64_t> cached_opid;
};

}  // namespace zarvoroot
