/*
 * Holds the process-wide status record and passes values through while setting it.
 */
#include "engine_status.h"

EngineStatusRecord EngineStatus = {StatusOk, 0};

double SetStatus(int32_t code, int32_t member, double value) {
    EngineStatus.code = code;
    EngineStatus.member = member;
    return value;
}
