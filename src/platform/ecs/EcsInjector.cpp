#include "platform/ecs/EcsInjector.h"

#include "platform/core/Log.h"

namespace wb {

void EcsInjector::ReportNoService(const char* typeName) {
    log::Warning("EcsSystems: no registered service fits a field of type {0}", typeName);
}

} // namespace wb
